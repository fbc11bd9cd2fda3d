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
// anything but printable ASCII, else as it is; folded so that no line of
// the header, starting with a name of nameLength + 2 characters, passes 78.
std::string EncodeHeaderText(std::string_view utf8, std::size_t nameLength);

// A mailbox: "Name <address>", the name quoted or encoded as it needs; the
// bare address when the name is empty.
std::string Mailbox(std::string_view name, std::string_view address);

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
};

// "Fri, 25 Dec 2026 17:30:00 +0000" for seconds since 1970 (UTC).
std::string MailDate(int64_t secondsSince1970);

// The whole message: headers, a text part and the attachments, each base64,
// lines ended by CR LF.
std::string MailText(const MailMessage& m);

}  // namespace report
