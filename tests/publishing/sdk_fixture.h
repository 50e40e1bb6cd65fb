#pragma once

#include "app/registry.h"
#include "engine/scene/messages.h"
#include "engine/scene/scenes.h"
#include "engine/support/guard.h"
#include "engine/ui/button.h"
#include "framework/framework.h"
#include "publishing/installation.h"
#include "publishing/sdk/qfsdk.h"
#include "support/frames.h"

namespace test {

/// The SDK over the desktop's stand-ins, without the game.
class SdkFixture : public Installation {
 protected:
  using QFSDK = Tarvel::Quickfire::QFSDK;

  ~SdkFixture() override {
    engine::Engine::Shutdown();
    EXPECT_EQ(engine::CaughtExceptionCount(), 0) << testing::PrintToString(console.Lines());
  }

  /// After this the stand-ins are there to be changed.
  void SetUpHost() {
    platform.emplace(Prepare());
    ChooseStorefront();
    Halvory::RuntimeInitializeBeforeLoad();
    app::RegisterEverything();
  }

  void Start(double seconds = 2) {
    if (!platform) SetUpHost();
    QFSDK::StartQFSDK();
    RunSeconds(seconds);
  }

  /// Delivers a plugin's message.
  static void Send(const std::string& object, const std::string& method, const std::string& text = "") {
    engine::Messages::Post(object, method, text);
    RunFrames();
  }

  /// Lets the test ad run that long, closes it and waits for the outcome.
  static void CloseAdAfter(double seconds) {
    RunSeconds(seconds);
    engine::SceneObject* button = engine::Scenes::FindObject("CloseAd");
    ASSERT_TRUE(button);
    button->Get<engine::ui::Button>()->Clicked.Raise();
    RunSeconds(2);
  }

  std::optional<desktop::DesktopPlatform> platform;
};

}  // namespace test
