/*
 * Makes each start-up pop-up from its template, hands it its actions and opens it. When no dialog
 * can be made, the call returns without running any action, so the caller gets no answer.
 */
#include "game/ui/ShellStartUpDialogs.h"

#include <utility>

#include "game/ui/UICommonMsgDialog.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIGDPRConfirmDialog.h"

ShellStartUpDialogs& ShellStartUpDialogs::Get() {
    static ShellStartUpDialogs dialogs;
    return dialogs;
}

void ShellStartUpDialogs::ShowMessage(engine::Transform* canvas, const std::string& title, const std::string& content,
                                      Callback confirm, bool withCancel, Callback cancel) {
    UICommonMsgDialog* dialog = UIDialog::Create<UICommonMsgDialog>(canvas, "UICommonMsgDialog");
    if (!dialog) return;
    if (withCancel) {
        dialog->Show(title, content, std::move(confirm), std::move(cancel));
    } else {
        // Without a cancel button the cancel action is dropped.
        dialog->Show(title, content, std::move(confirm));
    }
}

void ShellStartUpDialogs::ShowConsent(engine::Transform* canvas, Callback answered) {
    if (UIGDPRConfirmDialog* dialog = UIDialog::Create<UIGDPRConfirmDialog>(canvas, "UIGDPRConfirmDialog")) {
        // The answer action and the control's uiConsent are set before Show, so both are in place
        // by the time the player can respond.
        dialog->answered = std::move(answered);
        if (UIControl* control = UIControl::gUIControl) control->uiConsent = dialog;
        dialog->Show(true);
    }
}
