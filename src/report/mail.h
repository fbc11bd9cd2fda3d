#pragma once
// Mail messages as files (RFC 5322 with MIME), ready for any mail program:
// `sendmail -t < A.eml`.  Nothing here sends anything.  Every header text
// is checked or encoded so that no text can add a header or a line.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace report {

// True for valid UTF-8 of at most maxChars characters with no control
// character (below U+0020, U+007F..U+009F, the line separators).
bool PrintableText(std::string_view utf8, std::size_t maxChars);

// Text from outside (a file name given on the command line) as a text the
// program writes may hold it: each byte that is not UTF-8 and each control
// character PrintableText refuses becomes U+FFFD, the replacement
// character.
std::string PrintableOrReplaced(std::string_view text);

// A plain address "local@domain": ASCII letters, digits and the few signs
// RFC 5322 allows in an unquoted local part; a domain of dot-separated
// labels of letters, digits and hyphens.
bool ValidAddress(std::string_view address);

// A header value as RFC 2047 encoded words (UTF-8, base64) when it holds
// anything but printable ASCII or looks like an encoded word itself, else as
// it is; folded after a header name of nameLength characters and ": " so
// that no line passes 78 characters, none with an encoded word 76, and no
// encoded word 75.
std::string EncodeHeaderText(std::string_view utf8, std::size_t nameLength);

// A mailbox: "Name <address>", the name quoted or encoded as it needs (a
// name that looks like an encoded word is encoded, so that every reader
// shows it as it is), folded as EncodeHeaderText folds; the bare address
// when the name is empty.
std::string Mailbox(std::string_view name, std::string_view address, std::size_t nameLength);

// "<tarchart.TURN.L.HEX@DOMAIN>": HEX from the game, the turn, the empire and
// the message's digest, DOMAIN that of the sender's address.
std::string MessageId(std::string_view game, int turn, char empire, std::string_view digest,
                      std::string_view fromAddress);

struct Attachment {
  std::string FileName;     // plain ASCII
  std::string ContentType;  // "text/html; charset=utf-8"
  std::vector<uint8_t> Bytes;
};

struct MailMessage {
  std::string FromName, FromAddress, ToName, ToAddress;  // checked by the caller
  std::string Subject;                                   // UTF-8
  std::string Date;                                      // RFC 5322 date-time
  std::string Text;                                      // UTF-8, lines ended by \n
  std::vector<Attachment> Attachments;
  // What the Message-ID names besides the message itself.
  std::string Game;  // UTF-8
  int Turn = 0;
  char Empire = ' ';
};

// "Fri, 25 Dec 2026 17:30:00 +0000" for seconds since 1970 (UTC).
std::string MailDate(int64_t secondsSince1970);

// The whole message: headers (a Message-ID made from the rest), a text part
// and the attachments, each base64, lines ended by CR LF.
std::string MailText(const MailMessage& m);

}  // namespace report
