/*
 * Runs the game once for each language and fails where a label's text had to shrink too far to fit
 * its place. SetUp starts a driver in the language given by the test parameter, the scripts walk
 * from board to board, and the visible labels are measured at each stop. The order of the stops
 * matters, since each script begins on the board where the one before it ended.
 */
#include "engine/ui/canvas.h"
#include "localization/label.h"
#include "localization/language.h"
#include "playtest/script.h"
#include "support/running_game.h"

using namespace engine;

namespace {

/// A label that has to shrink below this share of its size to fit is too small to read at a glance.
constexpr float LeastShare = 0.6f;

class Captions : public test::RunningGame, public testing::WithParamInterface<std::string_view> {
 protected:
  void SetUp() override {
    test::WriteSave(folder);
    options.dataDir = folder.Path();
    options.language = std::string(GetParam());
    options.now = Now;
    driver.emplace(options);
    driver->Wait(1.5);
  }

  void Play(const std::string& script) { playtest::RunScript(*driver, script); }

  static void ExpectReadableLabels(const std::string& where) {
    for (ui::Graphic* graphic : ui::Canvas::VisibleGraphics()) {
      // The cast gives null for graphics that are not labels, and these are passed over.
      auto* label = dynamic_cast<Halvory::UI::Label*>(graphic);
      if (!label || label->String().empty()) continue;
      // The size the layout settled on is compared with the label's own default, so a default of
      // 50 may go down to about 30.
      EXPECT_GE(label->Layout().Size(), label->DefaultFontSize() * LeastShare)
          << where << ": \"" << label->String() << "\" on " << label->Object().Name() << " under "
          << label->Object().Parent()->Name();
    }
  }
};

INSTANTIATE_TEST_SUITE_P(, Captions, testing::ValuesIn([] {
                           std::vector<std::string_view> names;
                           for (const auto& [name, culture] : Halvory::Localization::Language::CultureInfos) {
                             // These are views and not copies, so the storage behind the names has
                             // to outlive the tests.
                             names.push_back(name);
                           }
                           return names;
                         }()),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(Captions, StayReadableInEveryLanguage) {
  Play("tap Settings\nwait 1");
  ExpectReadableLabels("settings");
  Play("tap Settings\nwait 0.5\ntap Cars\nwait 1.2");
  ExpectReadableLabels("cars");
  Play("back\nwait 1\ntap Levels\nwait 1.2");
  ExpectReadableLabels("levels");
  Play("back\nwait 1\ntap LiveOps\nuntil control ClearLines 5\nwait 1");
  ExpectReadableLabels("live-ops menu");
  Play(
      "tap Back\nuntil control Start 5\nwait 1\ntap Start\npress 0.5 0.5\nuntil launched 20\nrelease\n"
      "until control Get 60\nwait 4");
  ExpectReadableLabels("results");
}

}  // namespace
