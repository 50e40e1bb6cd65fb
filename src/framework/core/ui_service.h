#pragma once

#include <functional>
#include <vector>

namespace Halvory::UI {

namespace PredefinedWindows {
struct MessageDialogContent;
}

class IWindow {
 public:
  virtual ~IWindow() = default;
};

/// The predefined dialog: a title, a text and a button for each label.
class IMessageDialogWindow : public IWindow {
 public:
  /// Calls back once, with the index of the pressed button or the content's choice for a dialog hidden without a press.
  virtual void Show(const PredefinedWindows::MessageDialogContent& content,
                    std::function<void(int button)> callback) = 0;
};

/// The framework's windows. An optional service: the game ships none.
class IUIService {
 public:
  virtual ~IUIService() = default;

  /// The first window that is a T, or null.
  template <class T>
  T* GetWindow() {
    for (IWindow* window : Windows()) {
      if (T* found = dynamic_cast<T*>(window)) return found;
    }
    return nullptr;
  }

  virtual void RequestBack() {}

 protected:
  virtual std::vector<IWindow*> Windows() = 0;
};

}  // namespace Halvory::UI
