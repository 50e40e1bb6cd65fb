#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/flow/scene_singleton.h"

namespace engine::ui {
class Text;
}

namespace game {

class GuiImageAnim;
class GuiRectAnim;

/// A message with an OK button, and a Cancel button when something listens for it. Its object is off between messages.
class QuestionPopup : public Utils::SceneSingleton<QuestionPopup> {
 public:
  using Action = std::function<void()>;

  /// Ignored while a message is shown, so also from inside its callbacks.
  void ShowPopup(const std::string& title, const std::string& message, const std::string& ok,
                 const std::string& cancel = {}, Action onOk = {}, Action onCancel = {});
  void HidePopup();
  bool IsShowed() const { return isShowed; }

  std::vector<engine::Ref<GuiRectAnim>> guiRectAnims;
  std::vector<engine::Ref<GuiImageAnim>> guiImageAnims;
  bool useUpperCase = false;
  engine::Ref<engine::ui::Text> titleText, messageText, okText, cancelText;
  /// Each holds its button.
  engine::Ref<engine::SceneObject> buttonOkContent, buttonCancelContent;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void Answer(Action action);
  void Sleep();

  bool isShowed = false;
  Action OnOkAction, OnCancelAction;
};

}  // namespace game
