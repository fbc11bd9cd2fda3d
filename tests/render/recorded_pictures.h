#pragma once
// The pixel guard's record: one line per scene in a text file beside the
// test, "<hash in 16 hex digits> <scene name>", the hash taken over the
// 640 x 480 colour numbers of the scene as it was last checked by eye.
//
// A scene that draws differently fails and leaves its picture as an indexed
// PNG in the build's tests/pictures/ folder.  With TARCHART_ACCEPT_PICTURES=1
// (scripts/accept-pictures sets it) the new hash is written into the record
// instead, and the picture is left for review all the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "platform/png_writer.h"
#include "platform/screen_image.h"

namespace pictures {

// FNV-1a, 64 bits, over the colour numbers of the graphics screen.
inline uint64_t ScreenHash() {
  uint64_t h = 0xCBF29CE484222325ULL;
  for (uint8_t p : platform::TheMachine().Graphics.Pixels) {
    h ^= p;
    h *= 0x100000001B3ULL;
  }
  return h;
}

inline std::string Hex(uint64_t h) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(h));
  return text;
}

struct Entry {
  std::string Name;
  uint64_t Hash;
};

class Record {
 public:
  explicit Record(std::filesystem::path file) : file_(std::move(file)) {
    std::ifstream in(file_);
    std::string line;
    while (std::getline(in, line)) {
      if (line.size() < 18 || line[16] != ' ') continue;
      entries_.push_back({line.substr(17), std::stoull(line.substr(0, 16), nullptr, 16)});
    }
  }

  const Entry* Find(std::string_view name) const {
    for (const Entry& e : entries_)
      if (e.Name == name) return &e;
    return nullptr;
  }

  // Records the hash of a scene, in place or as a new last line, and writes
  // the file again.
  void Accept(std::string_view name, uint64_t hash) {
    auto same = [name](const Entry& e) { return e.Name == name; };
    if (auto e = std::find_if(entries_.begin(), entries_.end(), same); e != entries_.end())
      e->Hash = hash;
    else
      entries_.push_back({std::string(name), hash});
    std::ostringstream text;
    for (const Entry& e : entries_) text << Hex(e.Hash) << ' ' << e.Name << '\n';
    const std::filesystem::path temporary = file_.string() + ".new";
    std::ofstream(temporary) << text.str();
    std::filesystem::rename(temporary, file_);
  }

 private:
  std::filesystem::path file_;
  std::vector<Entry> entries_;
};

inline bool Accepting() {
  const char* accept = std::getenv("TARCHART_ACCEPT_PICTURES");
  return accept && std::string_view(accept) == "1";
}

// Where the picture of a scene goes: its name in lower case, each run of
// other characters one dash.
inline std::filesystem::path PicturePath(std::string_view name) {
  std::string file;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u))
      file += static_cast<char>(std::tolower(u));
    else if (!file.empty() && file.back() != '-')
      file += '-';
  }
  return std::filesystem::path(TARCHART_PICTURE_DIR) / (file + ".png");
}

// Compares the graphics screen with the recorded hash of the named scene.
inline void Check(Record& record, std::string_view name) {
  const uint64_t drawn = ScreenHash();
  const Entry* recorded = record.Find(name);
  const std::filesystem::path picture = PicturePath(name);
  std::error_code ignored;
  if (recorded && recorded->Hash == drawn) {
    std::filesystem::remove(picture, ignored);  // a picture of an earlier failure
    return;
  }
  const platform::FrameBuffer& fb = platform::TheMachine().Graphics;
  platform::IndexedImage image{
      fb.Width, fb.Height, {fb.Pixels.begin(), fb.Pixels.end()}, platform::PaletteRgb(fb.Palette)};
  for (uint8_t& p : image.Pixels) p &= 0x0F;
  std::filesystem::create_directories(picture.parent_path(), ignored);
  const bool written = platform::WritePng(picture.string(), image);
  const std::string shown = written ? picture.string() : "(could not be written)";
  if (Accepting()) {
    record.Accept(name, drawn);
    std::printf("accepted %s: %s, picture %s\n", Hex(drawn).c_str(), std::string(name).c_str(),
                shown.c_str());
    return;
  }
  ADD_FAILURE() << name << ": drawn " << Hex(drawn) << ", recorded "
                << (recorded ? Hex(recorded->Hash) : "nothing") << "\n  picture: " << shown
                << "\n  a deliberate change is accepted with scripts/accept-pictures";
}

}  // namespace pictures
