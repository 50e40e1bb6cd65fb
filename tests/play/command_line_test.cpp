/*
 * Starts the game and the playtest driver as separate programs and looks at how they fail. The
 * game must exit with a nonzero status and one line naming the reason; the driver must stop at the
 * bad line of its script and name it.
 */
#include <gmock/gmock.h>

#include "support/player.h"

namespace {

using test::Program;
using testing::HasSubstr;

void ExpectOneLineRefusal(Program&& program, const std::string& reason) {
  EXPECT_NE(program.Finish(), 0);
  const std::string errors = program.Errors();
  EXPECT_THAT(errors, HasSubstr(reason));
  EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
}

TEST(CommandLine, MistakesGetOneClearLineAndAFailingStatus) {
  const test::TempFolder folder;
  ExpectOneLineRefusal({"hangtime", {"--turbo"}}, "--turbo");
  ExpectOneLineRefusal({"hangtime", {"--size", "540"}}, "540x960");
  ExpectOneLineRefusal({"hangtime", {"--ads", "some"}}, "--ads");
  ExpectOneLineRefusal({"hangtime", {"--data-dir", folder.Write("file", "")}}, "Cannot write to the data folder");
  // Without these variables neither an X11 nor a Wayland display can be found.
  ExpectOneLineRefusal({"hangtime",
                        {"--data-dir", folder.Path()},
                        {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "XDG_RUNTIME_DIR", "-u", "SDL_VIDEODRIVER"}},
                       "Cannot open a window");

  // This player holds the data folder until the test ends, so the next start has to be refused.
  const test::Player first(folder);
  ExpectOneLineRefusal({"hangtime", {"--data-dir", folder.Path()}}, "already running");
}

TEST(CommandLine, AFailingScriptLineEndsTheDriverWithItsNumber) {
  for (const char* line : {"fly 3", "wait soon", "tap Nothing", "until launched 1", "back twice"}) {
    const test::TempFolder folder;
    Program driver("hangtime-playtest", {"--data-dir", folder.Path(), "-"});
    driver.Write(std::string("# a comment\nwait 0.1\n") + line + "\nstate\n");
    EXPECT_EQ(driver.ReadLine(), std::nullopt);
    EXPECT_EQ(driver.Finish(), 1);
    EXPECT_THAT(driver.Errors(), HasSubstr("line 3 (" + std::string(line)));
  }
}

}  // namespace
