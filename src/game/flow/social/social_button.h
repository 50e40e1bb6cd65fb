#pragma once

#include "engine/ui/button.h"
#include "game/flow/social/social_controller.h"

namespace Utils::Socials {

/// Makes the button on its object open one network's page.
class SocialButton : public engine::Component {
 public:
  SocialTypeEnum socialType = SocialTypeEnum::NONE;

  void ButtonClicked() { SocialController::Instance()->ShowSocial(socialType); }

 private:
  void OnStart() override { Get<engine::ui::Button>()->Clicked.Add(this, &SocialButton::ButtonClicked); }
};

}  // namespace Utils::Socials
