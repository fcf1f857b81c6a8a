/*
 * Fills the texts, stores the actions and opens the pop-up, in two forms that differ in the cancel
 * button. Awake binds the buttons once, and the handlers look up the stored callbacks at click
 * time, so a later Show can replace the actions without binding again.
 */
#include "game/ui/UICommonMsgDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void UICommonMsgDialog::Awake() {
    if (uiConfirm) uiConfirm->onClick.AddListener([this] { OnConfirmClick(); });
    if (uiCancel) uiCancel->onClick.AddListener([this] { OnCancelClick(); });
}

void UICommonMsgDialog::SetTexts(const std::string& title, const std::string& content) {
    if (uiTitle) uiTitle->text = title;
    if (uiContent) uiContent->text = content;
}

void UICommonMsgDialog::Show(const std::string& title, const std::string& content, Callback confirm, Callback cancel) {
    SetTexts(title, content);
    confirmCallback = std::move(confirm);
    cancelCallback = std::move(cancel);
    // Switched on explicitly because the confirm-only form may have hidden it on an earlier
    // showing.
    if (uiCancel) uiCancel->gameObject()->SetActive(true);
    Show(true);
}

void UICommonMsgDialog::Show(const std::string& title, const std::string& content, Callback confirm) {
    SetTexts(title, content);
    confirmCallback = std::move(confirm);
    if (uiCancel) uiCancel->gameObject()->SetActive(false);
    Show(true);
}

void UICommonMsgDialog::OnConfirmClick() {
    // The action runs before the close and must leave this dialog alive, since Close still uses
    // it.
    if (confirmCallback) confirmCallback();
    Close(true);
}

void UICommonMsgDialog::OnCancelClick() {
    if (cancelCallback) cancelCallback();
    Close(true);
}
