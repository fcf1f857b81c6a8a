// The base of the pop-ups: dialogs made from a template when wanted and destroyed when they close.
// A pop-up registers with the current top dialog when it shows (so pop-ups nest), is drawn above
// every other screen, signs out of the dialog beneath it the moment it starts closing, and a jump
// started on it closes all pop-ups over the same dialog before handing the jump to that dialog.
#pragma once

#include "game/ui/UIDialog.h"

class UIFloatDialog : public UIDialog {
public:
    // The dialog (full or pop-up) this pop-up was opened over.
    engine::Ref<UIDialog> floatParentDialog;

    // Pop-ups are not fitted to the safe area.
    void AdaptiveScreen() override {}
    // Registers with the current top dialog, then becomes the top dialog.
    void MakeRelationship() override;
    void Show(bool playAnim) override;
    void Close(bool playAnim) override;
    // Runs the after-close callback and hook, then destroys the pop-up; no son or parent is shown.
    void DoAfterClose() override;
    void DoJumpTo(UIDialog* target) override;
    void DoCloseToJump() override;

    // A jump from this pop-up: the other pop-ups over the same parent close at once, this one
    // animates out, then the parent jumps to target. Nothing happens without a float parent.
    void CloseFloatBrotherDialogToJump(UIDialog* target);

    // A pop-up destroyed while still registered leaves its parent's list, so the list never holds a
    // dead pop-up.
    void OnDestroy() override;
};
