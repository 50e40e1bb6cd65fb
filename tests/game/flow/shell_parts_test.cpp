/*
 * Tests the small services around the game one by one, in scenes built by hand instead of a
 * launched game. The back-key fixture makes buttons that write their names into one string, and
 * PressAfter waits, presses the key and returns what was clicked. The popup and the loaders answer
 * through callbacks, so their tests collect the answers in a string and run frames to see when
 * each arrives. Links, device data and console are replaced or captured, which keeps the results
 * independent of the machine.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/links.h"
#include "engine/platform/platform.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/flow/animation/gui_rect_anim.h"
#include "game/flow/board_anim.h"
#include "game/flow/feedback/sfx_manager.h"
#include "game/flow/graphics/quality_manager.h"
#include "game/flow/loading/prefab_loader.h"
#include "game/flow/loading/scene_loader.h"
#include "game/flow/shell/application_pause_helper.h"
#include "game/flow/shell/back_button_handler.h"
#include "game/flow/shell/question_popup.h"
#include "game/flow/social/social_controller.h"
#include "game/flow/utility/extensions.h"
#include "support/console_capture.h"
#include "support/frames.h"

namespace {

using namespace engine;
using namespace game;
using GameCore::Utils::PrefabLoader;
using GameCore::Utils::SceneLoader;
using test::RunFrames;
using test::RunSeconds;

class BackKey : public testing::Test {
 protected:
  // Builds a button whose click appends its name, with a handler that passes the back key on to
  // it. The name is captured by value because the listener outlives this call, while mains is
  // needed just during Instantiate.
  BackButtonHandler& Handler(const std::string& name, std::vector<Ref<BackButtonHandler>> mains = {},
                             SceneObject* parent = nullptr) {
    return *SceneObject::Instantiate(
                [&](SceneObject& object) {
                  object.Add<ui::Button>().Clicked.AddPermanent([this, name] { clicked += name; });
                  object.Add<BackButtonHandler>().itsAlternativeFor = mains;
                },
                parent)
                .Get<BackButtonHandler>();
  }
  std::string PressAfter(double seconds) {
    RunSeconds(seconds);
    // Press and release are both reported before the frame runs, so a single frame has to make one
    // click out of them.
    Input::ReportKey(Key::Back, true);
    Input::ReportKey(Key::Back, false);
    RunFrames();
    // Hands out the text and empties it, so a result never includes clicks from an earlier press.
    return std::exchange(clicked, {});
  }

  std::string clicked;
};

TEST_F(BackKey, ClicksTheTopmostButtonOnceAfterAGuardTime) {
  Handler("board");
  Handler("popup");
  // New handlers ignore the key at first, and 0.3 seconds is too soon. The next press comes after
  // 0.6 but meets the waiting screen. Once that is gone, the third works without more delay, so
  // the guard time ran on meanwhile.
  EXPECT_EQ(PressAfter(0.3), "");
  BackButtonHandler::IsWaitingScreen = true;
  EXPECT_EQ(PressAfter(0.3), "");
  BackButtonHandler::IsWaitingScreen = false;
  EXPECT_EQ(PressAfter(0), "popup");
  // The click starts the guard time anew, so this press is swallowed. The following one reaches
  // the board, because the popup's button has had its one click.
  EXPECT_EQ(PressAfter(0.3), "");
  EXPECT_EQ(PressAfter(0.3), "board");
}

TEST_F(BackKey, ReachesAnAlternativeOnlyWhileItsMainIsOnTopAndUnusable) {
  BackButtonHandler& main = Handler("main");
  Handler("alternative", {main});
  main.Get<ui::Button>()->SetInteractable(false);
  Handler("popup");
  // The alternative was created after its main but doesn't compete with the popup. Its turn comes
  // when the popup is used up and the main is on top with a button that can't be pressed.
  EXPECT_EQ(PressAfter(1), "popup");
  EXPECT_EQ(PressAfter(1), "alternative");
}

TEST_F(BackKey, ABoardShownAgainLeavesItsSwitchedOffButtonsOutOfTheWay) {
  auto& board = SceneObject::Create("board").Add<BoardAnim>();
  Handler("close", {}, &board.Object());
  BackButtonHandler& folded = Handler("folded", {}, &board.Object());
  folded.SetEnabled(false);
  board.Show();
  EXPECT_EQ(PressAfter(1), "close");
  // Showing the board again makes the used button clickable once more. It must not revive the
  // folded handler, which was switched off on purpose and would otherwise be the topmost.
  board.Show();
  EXPECT_EQ(PressAfter(1), "close");
}

TEST(Popup, ShowsCancelOnlyToAListenerAndTakesNoMessageFromItsOwnAnswer) {
  SceneObject::Create("sounds").Add<SfxManager>();
  SceneObject& canvas = ui::Canvas::Create("canvas").Object();
  QuestionPopup* const popup =
      SceneObject::Instantiate(
          [](SceneObject& root) {
            auto& built = root.Add<QuestionPopup>();
            SceneObject& slide = ui::AnchoredRect::Create("slide", root).Object();
            built.guiRectAnims = {slide.Add<GuiRectAnim>()};
            const auto text = [&](const char* name) -> ui::Text& {
              return ui::AnchoredRect::Create(name, slide).Object().Add<ui::Text>();
            };
            built.titleText = text("title");
            built.messageText = text("message");
            built.okText = text("ok");
            built.cancelText = text("cancel");
            // The text object itself serves as the content to show or hide, and the real button
            // hangs below it, where press looks for it.
            built.buttonOkContent = built.okText->Object();
            built.buttonCancelContent = built.cancelText->Object();
            for (SceneObject* content : {built.buttonOkContent.Get(), built.buttonCancelContent.Get()})
              ui::AnchoredRect::Create("button", *content).Object().Add<ui::Button>();
          },
          &canvas)
          .Get<QuestionPopup>();
  // Raises the click directly, past input and layout, so it works without a real touch.
  const auto press = [&](SceneObject& content) { content.GetInChildren<ui::Button>()->Clicked.Raise(); };

  // A label for Cancel is given but no listener, and it is the listener that decides whether the
  // button appears.
  popup->ShowPopup("title", "message", "ok", "cancel");
  RunFrames(3);
  EXPECT_TRUE(popup->IsShowed() && popup->Object().ActiveSelf());
  EXPECT_FALSE(popup->buttonCancelContent->ActiveSelf()) << "no one listens for Cancel";
  press(*popup->buttonOkContent);
  // Time for the popup to slide out, after which its object is switched off.
  RunSeconds(3);
  EXPECT_FALSE(popup->Object().ActiveSelf());

  std::string answers;
  popup->ShowPopup("title", "message", "ok", "cancel", {}, [&] {
    answers += "cancel";
    // Asks for a new message from inside the answer to the old one. The request is dropped: the
    // popup is closed afterwards and the answer has come once.
    popup->ShowPopup("again", "message", "ok");
  });
  EXPECT_TRUE(popup->buttonCancelContent->ActiveSelf());
  press(*popup->buttonCancelContent);
  EXPECT_EQ(answers, "cancel");
  EXPECT_FALSE(popup->IsShowed());
}

TEST(Loaders, ASceneIsReportedAFrameLaterAndAnEmptyOneFails) {
  const test::ConsoleCapture console;
  Scenes::Register("Level", [] { SceneObject::Create("ground"); });
  // A scene that creates no object is treated like an unknown one, so the success callback can
  // count on roots[0].
  Scenes::Register("Empty", [] {});
  for (const auto& [name, expected] : {std::pair{"Level", "ground"}, {"Empty", "failed"}, {"Unknown", "failed"}}) {
    std::string outcome;
    SceneLoader::Instance()->LoadScene(
        name, [&](const auto& roots) { outcome += roots[0]->Name(); }, [&] { outcome += "failed"; }, true);
    // Neither callback runs inside LoadScene itself, so a caller can finish its own work first.
    EXPECT_EQ(outcome, "");
    RunFrames(2);
    EXPECT_EQ(outcome, expected);
  }
  // The last load failed, so no scene name remains from the earlier success.
  EXPECT_EQ(SceneLoader::Instance()->LoadedScene(), "");
}

TEST(Loaders, ATemplateIsReportedOnceOnTheFrameAfterItWasBuilt) {
  const test::ConsoleCapture console;
  Templates::Register("Cars/van", [](SceneObject&) {});
  auto& loader = SceneObject::Create("garage").Add<PrefabLoader>();
  std::string outcome;
  const auto load = [&](const char* path) {
    loader.SetPrefabPath(path);
    loader.Load([&](SceneObject&) { outcome += "loaded "; }, [&] { outcome += "failed "; });
  };
  // An empty path and an unregistered one fail separately, and each failure is reported.
  load("");
  load("Cars/tank");
  RunFrames(2);
  load("Cars/van");
  // The second request for the same path adds neither a second object nor a second report.
  load("Cars/van");
  // After one frame the object exists, yet the outcome still holds the two failures. The success
  // follows a frame later.
  RunFrames();
  EXPECT_TRUE(loader.LoadedObject());
  EXPECT_EQ(outcome, "failed failed ");
  RunFrames(3);
  EXPECT_EQ(outcome, "failed failed loaded ");
  loader.Unload();
  RunFrames();
  // The loaded object was a child of the loader, so an empty list proves that Unload removed it.
  EXPECT_TRUE(loader.Object().Children().empty());
}

TEST(SocialLinks, FallBackOnTheWebPageUnlessAnAppTakesOver) {
  struct Browser : Links {
    bool Open(const std::string& url) override {
      // Keeps the scheme with its colon, so a web address is recorded as "https:". Returning true
      // tells the caller that the link was opened.
      schemes += url.substr(0, url.find(':') + 1);
      return true;
    }
    std::string schemes;
  };
  using namespace Utils::Socials;
  const auto browser = std::make_shared<Browser>();
  Platform::Install<Links>(browser);
  SceneObject& managers = SceneObject::Create("managers");
  managers.Add<SfxManager>();
  managers.Add<Utils::ApplicationPauseHelper>();
  auto& social = managers.Add<SocialController>();
  RunFrames();

  social.ShowSocial(SocialTypeEnum::FACEBOOK);
  social.ShowSocial(SocialTypeEnum::YOUTUBE);
  RunSeconds(1);
  // Two requests in a row open one app link and one web page between them.
  EXPECT_EQ(std::exchange(browser->schemes, {}), "fb:https:");
  social.ShowSocial(SocialTypeEnum::FACEBOOK);
  // Losing focus means that an app has taken over, so the web page must not follow, even after a
  // second.
  Engine::SetFocus(false);
  RunSeconds(1);
  EXPECT_EQ(browser->schemes, "fb:");
}

TEST(Quality, DefaultsToHighOnlyOnARecentSystemWithMemoryToSpare) {
  const test::ConsoleCapture console;
  Device::Current().operatingSystem = "Android OS 9 / API-28 (PQ3A)";
  Device::Current().systemMemoryMB = 3072;
  // The limit is strict: 3072 MB still gives the low level, and one more is needed for the high
  // one.
  EXPECT_EQ(QualityManager::DefaultQualityLevel(), 0);
  Device::Current().systemMemoryMB = 3073;
  std::vector<int> levels;
  // The listener is there before the manager. Creation and two calls yield two events, so one of
  // these three steps is silent.
  QualityManager::QualityLevelChangeEvent.AddPermanent([&](int level) { levels.push_back(level); });
  auto& quality = SceneObject::Create("quality").Add<QualityManager>();
  quality.SetHqEnabled(true);
  quality.SetHqEnabled(false);
  EXPECT_EQ(levels, (std::vector{1, 0}));
  EXPECT_EQ(console.Count("Android API: 28"), 1);
}

TEST(ShortNumbers, RoundWithinTheirUnit) {
  // Shortening starts at 10000 and keeps about four digits: 12.34K, but 123.456 becomes 123.5K.
  // The unit is chosen before rounding, so 999999 turns into 1000K and not 1M. Negative numbers
  // are written out in full.
  const std::pair<int, const char*> cases[] = {{9999, "9,999"},       {10000, "10K"},     {12340, "12.34K"},
                                               {123456, "123.5K"},    {999999, "1000K"},  {2500000, "2.5M"},
                                               {123456789, "123.5M"}, {-20000, "-20,000"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(Extensions::KiloFormat(number), text);
}

}  // namespace
