/*
 * Checks which of SDL's built-in video drivers are tried under given environment variables, and in
 * what order. The variables come from a map through a lookup function, so the process's own
 * environment plays no part.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/sdl/video_driver.h"

namespace {

using Drivers = std::vector<std::string>;

Drivers Chosen(const std::map<std::string, std::string>& variables) {
  const Drivers built{"x11", "wayland", "KMSDRM", "offscreen", "dummy", "evdev"};
  // As with getenv, a missing name gives nullptr and an empty value gives an empty string; the
  // cases expect both to count as no display.
  return platform::sdl::VideoDrivers(built, [&variables](const char* name) -> const char* {
    auto it = variables.find(name);
    return it == variables.end() ? nullptr : it->second.c_str();
  });
}

TEST(SdlVideoDriver, OnlyDriversThatShowAWindowAreTried) {
  struct Case {
    std::map<std::string, std::string> Variables;
    Drivers Tried;
  };
  // A Wayland name needs XDG_RUNTIME_DIR unless it is an absolute path.
  const Case cases[] = {
      {{}, {"KMSDRM"}},
      {{{"DISPLAY", ":0"}}, {"x11", "KMSDRM"}},
      {{{"DISPLAY", ""}}, {"KMSDRM"}},
      {{{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/run/user/7"}},
       {"wayland", "KMSDRM"}},
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, {"KMSDRM"}},  // no folder to find it in
      {{{"WAYLAND_DISPLAY", "/tmp/w-1"}}, {"wayland", "KMSDRM"}},
      {{{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/run/user/7"}},
       {"x11", "wayland", "KMSDRM"}},
  };
  for (const Case& c : cases) {
    std::string given;
    for (const auto& [name, value] : c.Variables) given += name + "=" + value + " ";
    EXPECT_EQ(Chosen(c.Variables), c.Tried) << given;
  }
}

}  // namespace
