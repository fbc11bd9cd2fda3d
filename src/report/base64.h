#pragma once
// Base64 (RFC 4648, with padding): the picture inside a page as a data: URL,
// the attachments of a mail message.

#include <cstdint>
#include <span>
#include <string>

namespace report {

std::string Base64(std::span<const uint8_t> bytes);
// The same broken into lines of at most 76 characters, each ended by CR LF,
// as a MIME body part carries it.
std::string Base64Lines(std::span<const uint8_t> bytes);

}  // namespace report
