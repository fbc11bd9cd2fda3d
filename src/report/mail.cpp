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
    const std::string_view label = domain.substr(start, dot - start);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
      return false;
    for (char c : label)
      if (!alnum(c) && c != '-') return false;
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}

std::string EncodeHeaderText(std::string_view utf8, std::size_t nameLength) {
  if (PlainAscii(utf8) && utf8.find("=?") == std::string_view::npos &&
      nameLength + 2 + utf8.size() <= 78)
    return std::string(utf8);
  // Encoded words of at most 75 characters: 12 for "=?UTF-8?B?" and "?=",
  // so at most 63 of base64, 45 bytes, whole characters only.  The first
  // shares its line with the header's name, so it takes fewer where that
  // line would pass 78; a folded line starts with one blank.
  constexpr std::size_t LineLimit = 78, WordFrame = 12, WordBytes = 45;
  const std::size_t firstRoom = LineLimit - std::min(LineLimit, nameLength + 2 + WordFrame);
  const std::size_t firstBytes = std::clamp<std::size_t>(firstRoom / 4 * 3, 3, WordBytes);
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t limit = out.empty() ? firstBytes : WordBytes;
    std::size_t end = i;
    while (end < utf8.size()) {
      const auto next = NextCodePoint(utf8, end);
      const std::size_t length = next ? next->second : 1;
      if (end + length - i > limit && end > i) break;
      end += length;
    }
    if (!out.empty()) out += "\r\n ";
    out += "=?UTF-8?B?" + Base64(Bytes(utf8.substr(i, end - i))) + "?=";
    i = end;
  }
  return out;
}

std::string Mailbox(std::string_view name, std::string_view address) {
  if (name.empty()) return std::string(address);
  std::string phrase;
  if (PlainAscii(name)) {
    phrase = "\"";
    for (char c : name) {
      if (c == '"' || c == '\\') phrase += '\\';
      phrase += c;
    }
    phrase += '"';
  } else {
    phrase = EncodeHeaderText(name, 0);
  }
  return phrase + " <" + std::string(address) + ">";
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
  std::string out;
  out += "From: " + Mailbox(m.FromName, m.FromAddress) + "\r\n";
  out += "To: " + Mailbox(m.ToName, m.ToAddress) + "\r\n";
  out += "Subject: " + EncodeHeaderText(m.Subject, 7) + "\r\n";
  out += "Date: " + m.Date + "\r\n";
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
  return out;
}

}  // namespace report
