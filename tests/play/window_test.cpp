#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/data/data.h"
#include "engine/data/files.h"
#include "engine/platform/screen.h"
#include "engine/ui/control.h"
#include "playtest/controls.h"
#include "playtest/script.h"
#include "support/save.h"
#include "support/virtual_display.h"

namespace {

using namespace std::chrono_literals;
using engine::IVec2;
using test::Program;

constexpr IVec2 WindowSize{270, 480};
const std::string SizeText = std::to_string(WindowSize.x) + "x" + std::to_string(WindowSize.y);

/// Where the results board's Get button is, in pixels from the top left: found in a rehearsal without a window.
IVec2 FindGetButton() {
  const test::TempFolder folder;
  test::WriteSave(folder);
  playtest::Options options;
  options.dataDir = folder.Path();
  options.size = WindowSize;
  playtest::Driver driver(options);
  playtest::RunScript(driver,
                      "wait 1\ntap Start\npress 0.5 0.5\nuntil launched 20\nrelease\nuntil control Get 60\nwait 2");
  for (const engine::ui::Control* control : playtest::ReachableControls()) {
    const IVec2 pixel = *playtest::PressablePixel(*control);
    if (control->Object().Name() == "Get") return {pixel.x, WindowSize.y - pixel.y};
  }
  throw std::runtime_error("The results board has no Get button");
}

TEST(Window, ARunIsPlayedAndPaidWithARealMouse) {
  const IVec2 getButton = FindGetButton();

  const test::VirtualDisplay display(WindowSize);
  const auto moveTo = [&](IVec2 pixel) {
    display.Mouse({"mousemove", std::to_string(pixel.x), std::to_string(pixel.y)});
  };

  const test::TempFolder folder;
  test::WriteSave(folder, {{"hqEnabled", 0}});
  // SDL unloads the display's libraries at the end, and what they still held then reads as leaked. The game's own
  // memory is checked by every other play-through.
  std::vector<std::string> environment = display.Environment();
  environment.emplace_back("LSAN_OPTIONS=detect_leaks=0");
  Program game("hangtime", {"--data-dir", folder.Path(), "--size", SizeText}, environment);
  /// Repeats the action until the game has stored at least that value.
  const auto untilStored = [&](const char* key, int value, const std::function<void()>& action) {
    for (const auto end = std::chrono::steady_clock::now() + 240s; std::chrono::steady_clock::now() < end;) {
      if (engine::Data::Parse(folder.Read("settings.json"), "save").Get(key, 0) >= value) return true;
      action();
      std::this_thread::sleep_for(300ms);
    }
    return false;
  };

  moveTo({WindowSize.x / 10, WindowSize.y / 2});
  ASSERT_TRUE(untilStored("attemptsCounter", 2, [&] {
    display.Mouse({"mouseup", "1", "mousedown", "1"});
  })) << game.Errors();
  // A run ends only after the finger is lifted, and a slow machine may need more than one go to reach the ramp.
  const auto holdAndLetGo = [&] { display.Mouse({"mousedown", "1", "sleep", "6", "mouseup", "1", "sleep", "4"}); };
  ASSERT_TRUE(untilStored("bestScore", 10, holdAndLetGo)) << game.Errors();
  moveTo(getButton);
  EXPECT_TRUE(untilStored("coinsValue", 1, [&] { display.Mouse({"click", "1"}); })) << game.Errors();
  // Played offline, the game has not opened the network's library, nor that of downloaded bundles.
  const std::string maps = engine::ReadFile("/proc/" + std::to_string(game.Id()) + "/maps").value_or("");
  EXPECT_EQ(maps.find("libcurl"), std::string::npos);
  EXPECT_EQ(maps.find("libzip"), std::string::npos);

  game.Signal(SIGTERM);
  EXPECT_EQ(game.Finish(), 0) << game.Errors();
  EXPECT_EQ(game.Errors().find("Exception"), std::string::npos) << game.Errors();
}

}  // namespace
