// The generic message pop-up: a title, a message and a confirm button, with or without a cancel
// button. Either button runs its action, when one was given, and then closes the pop-up.
#pragma once

#include <string>

#include "game/ui/UIFloatDialog.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class UICommonMsgDialog : public UIFloatDialog {
public:
    engine::Text* uiTitle = nullptr;
    engine::Text* uiContent = nullptr;
    engine::Button* uiCancel = nullptr;
    engine::Button* uiConfirm = nullptr;
    Callback confirmCallback;
    Callback cancelCallback;

    // Binds the two buttons.
    void Awake() override;
    // With a cancel button.
    void Show(const std::string& title, const std::string& content, Callback confirm, Callback cancel);
    // Confirm only.
    void Show(const std::string& title, const std::string& content, Callback confirm);
    using UIFloatDialog::Show;

    void OnConfirmClick();
    void OnCancelClick();

private:
    void SetTexts(const std::string& title, const std::string& content);
};
