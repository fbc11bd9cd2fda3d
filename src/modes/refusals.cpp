/*
 * Words refusals as short German phrases and holds one line for the menu. TellAtMenu and
 * TakeMenuNotice share a single string under a mutex, so a second line told before the first is
 * taken replaces it.
 */
#include "modes/refusals.h"

#include <cerrno>
#include <mutex>
#include <utility>

#include "platform/cp437.h"

namespace modes {

namespace {

// Told by whatever thread gave up, taken by the menu's.
std::mutex NoticeLock;
std::string MenuNotice;

// A row holds 80 characters; the 80th would move the cursor on.
constexpr std::size_t RowWidth = 79;

}  // namespace

void TellAtMenu(std::string line) {
  const std::lock_guard lock(NoticeLock);
  MenuNotice = std::move(line);
}

std::string TakeMenuNotice() {
  const std::lock_guard lock(NoticeLock);
  return std::exchange(MenuNotice, {});
}

std::string Refusal(std::string_view what, std::string_view why) {
  std::string name(what);
  // The 4 counts the two leading blanks and ": ". With a why of 20 characters, a name of 70
  // becomes "..." and its last 52, which makes 79. If why leaves no room for that, the line stays
  // uncut, as the unsigned subtraction would wrap.
  const std::size_t used = 4 + why.size();
  if (used + name.size() > RowWidth && used + 3 < RowWidth)
    name = "..." + name.substr(name.size() - (RowWidth - used - 3));
  return "  " + name + ": " + std::string(why);
}

std::string_view ReadRefusal(platform::ReadResult result) {
  switch (result) {
    case platform::ReadResult::Missing:
      return "Datei nicht gefunden";
    case platform::ReadResult::NotAFile:
      return "keine Datei";
    default:
      return "nicht lesbar";
  }
}

std::string_view WriteRefusal(int error) {
  switch (error) {
    case EISDIR:
      return "ein Ordner";
    case EEXIST:
      return "keine Datei";
    case EACCES:
    case EPERM:
    case EROFS:
      return "schreibgeschützt"_cp;
    default:
      return "nicht beschreibbar";
  }
}

}  // namespace modes
