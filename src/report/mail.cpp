#include "report/mail.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>

#include "platform/sha256.h"
#include "report/base64.h"

namespace report {

namespace {

// The code point starting at text[i] and its length, or nothing for a byte
// that does not start a well-formed UTF-8 sequence.
std::optional<std::pair<char32_t, std::size_t>> NextCodePoint(std::string_view text,
                                                              std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) return std::pair{char32_t{c}, std::size_t{1}};
  std::size_t length;
  char32_t cp;
  // C0 and C1 could start only overlong forms, and F5 and above only values past U+10FFFF, so they
  // fall through to nullopt, as do stray continuation bytes 80..BF.
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2, cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3, cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4, cp = c & 0x07;
  } else {
    return std::nullopt;
  }
  if (i + length > text.size()) return std::nullopt;
  for (std::size_t k = 1; k < length; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return std::nullopt;
    cp = cp << 6 | (b(i + k) & 0x3F);
  }
  // Overlong forms, surrogates and code points past Unicode.
  constexpr std::array<char32_t, 5> least{0, 0, 0x80, 0x800, 0x10000};
  // E0 80 80 decodes to 0, below the least 0x800 for three bytes; ED A0 80 gives the surrogate
  // D800; F4 90 80 80 gives 110000.
  if (cp < least[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return std::nullopt;
  return std::pair{cp, length};
}

bool Printable(char32_t c) {
  return c >= 0x20 && !(c >= 0x7F && c <= 0x9F) && c != 0x2028 && c != 0x2029;
}

bool PlainAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) return false;
  return true;
}

std::string Crlf(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::span<const uint8_t> Bytes(std::string_view s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

}  // namespace

// Counts code points, not bytes: "Zug ü" is 5 towards maxChars though it takes 6 bytes. An empty
// text passes.
bool PrintableText(std::string_view utf8, std::size_t maxChars) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto next = NextCodePoint(utf8, i);
    if (!next || !Printable(next->first) || ++chars > maxChars) return false;
    i += next->second;
  }
  return true;
}

std::string PrintableOrReplaced(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto next = NextCodePoint(text, i);
    if (next && Printable(next->first)) {
      out.append(text.substr(i, next->second));
      i += next->second;
    } else {
      out += "\uFFFD";
      i += next ? next->second : 1;
    }
  }
  return out;
}

bool ValidAddress(std::string_view address) {
  const std::size_t at = address.find('@');
  if (at == std::string_view::npos || at == 0 || at > 64 || address.size() > 254) return false;
  const std::string_view local = address.substr(0, at), domain = address.substr(at + 1);
  constexpr std::string_view signs = "!#$%&'*+/=?^_`{|}~-.";
  auto alnum = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  };
  for (char c : local)
    if (!alnum(c) && signs.find(c) == std::string_view::npos) return false;
  if (local.front() == '.' || local.back() == '.' || local.find("..") != std::string_view::npos)
    return false;
  if (domain.empty()) return false;
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = domain.find('.', start);
    // For the last label dot is npos; substr cuts the huge count down to what is left.
    const std::string_view label = domain.substr(start, dot - start);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
      return false;
    for (char c : label)
      if (!alnum(c) && c != '-') return false;
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}

namespace {

// RFC 5322 keeps a header line to 78 characters; RFC 2047 a line that holds
// an encoded word to 76, and the word itself to 75.
constexpr std::size_t LineLimit = 78, EncodedLineLimit = 76, WordLimit = 75;
// "=?UTF-8?B?" and "?=".
constexpr std::size_t WordFrame = 12;

bool IsEncodedWord(std::string_view piece) {
  return piece.starts_with("=?");
}

// Text as encoded words (UTF-8, base64), whole characters in each: the
// first at most firstRoom characters long (one character at least), the
// others short enough for a folded line.
std::vector<std::string> EncodedWords(std::string_view utf8, std::size_t firstRoom) {
  auto bytesFor = [](std::size_t room) {
    return room > WordFrame ? (room - WordFrame) / 4 * 3 : 0;
  };
  const std::size_t otherBytes = bytesFor(std::min(WordLimit, EncodedLineLimit - 1));
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t limit = words.empty() ? bytesFor(std::min(firstRoom, WordLimit)) : otherBytes;
    std::size_t end = i;
    while (end < utf8.size()) {
      const auto next = NextCodePoint(utf8, end);
      const std::size_t length = next ? next->second : 1;
      if (end + length - i > limit && end > i) break;
      end += length;
    }
    words.push_back("=?UTF-8?B?" + Base64(Bytes(utf8.substr(i, end - i))) + "?=");
    i = end;
  }
  return words;
}

// The pieces of a header's value after a name of nameLength characters and
// ": ", each on the line so far when it fits, else on a folded line.
std::string Folded(std::size_t nameLength, const std::vector<std::string>& pieces) {
  std::string out;
  std::size_t line = nameLength + 2;
  bool encodedLine = false;
  for (const std::string& piece : pieces) {
    const bool encoded = IsEncodedWord(piece);
    const std::size_t limit = encodedLine || encoded ? EncodedLineLimit : LineLimit;
    if (out.empty()) {
      out = piece;
      line += piece.size();
      encodedLine = encoded;
    } else if (line + 1 + piece.size() > limit) {
      out += "\r\n " + piece;
      line = 1 + piece.size();
      encodedLine = encoded;
    } else {
      out += " " + piece;
      line += 1 + piece.size();
      encodedLine = encodedLine || encoded;
    }
  }
  return out;
}

// Plain ASCII that no mail reader takes for an encoded word.
bool PlainPhrase(std::string_view text) {
  return PlainAscii(text) && text.find("=?") == std::string_view::npos;
}

}  // namespace

std::string EncodeHeaderText(std::string_view utf8, std::size_t nameLength) {
  if (PlainPhrase(utf8) && nameLength + 2 + utf8.size() <= LineLimit) return std::string(utf8);
  return Folded(nameLength, EncodedWords(utf8, EncodedLineLimit - (nameLength + 2)));
}

std::string Mailbox(std::string_view name, std::string_view address, std::size_t nameLength) {
  if (name.empty()) return std::string(address);
  // Appended, not added to a literal: GCC 12 warns falsely of the latter.
  std::string angle = "<";
  angle.append(address).append(">");
  std::vector<std::string> pieces;
  std::string quoted = "\"";
  for (char c : name) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  // A quoted name is not folded inside: one that leaves no room on the
  // first line is encoded instead.
  if (PlainPhrase(name) && nameLength + 2 + quoted.size() <= LineLimit)
    pieces.push_back(quoted);
  else
    pieces = EncodedWords(name, EncodedLineLimit - (nameLength + 2));
  pieces.push_back(angle);
  return Folded(nameLength, pieces);
}

std::string MessageId(std::string_view game, int turn, char empire, std::string_view digest,
                      std::string_view fromAddress) {
  const std::string basis = std::string(game) + "\n" + std::to_string(turn) + "\n" +
                            std::string(1, empire) + "\n" + std::string(digest);
  const std::size_t at = fromAddress.rfind('@');
  const std::string domain(at == std::string_view::npos ? fromAddress : fromAddress.substr(at + 1));
  return "<tarchart." + std::to_string(turn) + "." + std::string(1, empire) + "." +
         platform::Sha256Hex(Bytes(basis)).substr(0, 32) + "@" + domain + ">";
}

std::string MailDate(int64_t t) {
  static constexpr const char* Days[] = {"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"};
  static constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  int64_t days = t >= 0 ? t / 86400 : (t - 86399) / 86400;
  const int64_t seconds = t - days * 86400;
  const char* weekday = Days[((days % 7) + 7) % 7];
  // Civil date from days since 1970-01-01 (proleptic Gregorian).
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t doe = days - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t day = doy - (153 * mp + 2) / 5 + 1;
  const int64_t month = mp < 10 ? mp + 3 : mp - 9;
  const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  // Appended piece by piece: a string put in front of another draws GCC
  // 12's false -Wrestrict (GCC bug 105329).
  std::string date(weekday);
  auto two = [&date](int64_t v) {
    if (v < 10) date += '0';
    date += std::to_string(v);
  };
  date += ", ";
  date += std::to_string(day);
  date += ' ';
  date += Months[month - 1];
  date += ' ';
  date += std::to_string(year);
  date += ' ';
  two(seconds / 3600);
  date += ':';
  two(seconds / 60 % 60);
  date += ':';
  two(seconds % 60);
  date += " +0000";
  return date;
}

std::string MailText(const MailMessage& m) {
  // A boundary that base64 text cannot hold ("=_" never stands in it), made
  // from the message so that the same message gives the same bytes.
  std::string boundary = "=_tarchart_";
  {
    std::string seed = m.ToAddress + m.Subject;
    for (const Attachment& a : m.Attachments) seed += a.FileName;
    boundary += platform::Sha256Hex(Bytes(seed)).substr(0, 24);
  }
  std::string head, out;
  head += "From: " + Mailbox(m.FromName, m.FromAddress, 4) + "\r\n";
  head += "To: " + Mailbox(m.ToName, m.ToAddress, 2) + "\r\n";
  head += "Subject: " + EncodeHeaderText(m.Subject, 7) + "\r\n";
  head += "Date: " + m.Date + "\r\n";
  out += "MIME-Version: 1.0\r\n";
  out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n";
  out += "\r\nThis is a message in MIME format.\r\n";
  out += "\r\n--" + boundary + "\r\n";
  out += "Content-Type: text/plain; charset=utf-8\r\n";
  out += "Content-Transfer-Encoding: base64\r\n\r\n";
  out += Base64Lines(Bytes(Crlf(m.Text)));
  for (const Attachment& a : m.Attachments) {
    out += "\r\n--" + boundary + "\r\n";
    out += "Content-Type: " + a.ContentType + "; name=\"" + a.FileName + "\"\r\n";
    out += "Content-Disposition: attachment; filename=\"" + a.FileName + "\"\r\n";
    out += "Content-Transfer-Encoding: base64\r\n\r\n";
    out += Base64Lines(a.Bytes);
  }
  out += "\r\n--" + boundary + "--\r\n";
  // The id names the message by what it says: the same message, the same id.
  const std::string digest = platform::Sha256Hex(Bytes(head + out));
  return head + "Message-ID: " + MessageId(m.Game, m.Turn, m.Empire, digest, m.FromAddress) +
         "\r\n" + out;
}

}  // namespace report
