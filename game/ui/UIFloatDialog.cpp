/*
 * Opens, nests and closes pop-ups as a chain in which each one knows the dialog beneath it. Show
 * links the pop-up to the current top dialog before any show step runs, and Close undoes that link
 * before any close step runs. A jump takes another way out: the pop-ups over the same parent go
 * through CloseToJump, and DoCloseToJump ends each one. Both ways finish by destroying the game
 * object, so nothing may rely on a pop-up after its callbacks have run.
 */
#include "game/ui/UIFloatDialog.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/ui/CurrentTopDialog.h"

void UIFloatDialog::MakeRelationship() {
    CurrentTopDialog* top = CurrentTopDialog::Instance();
    if (!top) return;  // the scene is shutting down
    UIDialog* current = top->mCurrentTopDialog.Get();
    // A dialog that is already on top must not sign in to itself, or it would become its own son.
    if (current && current != this) {
        engine::Debug::Log("CurrentTopDialog = " + current->name());
        current->SignInFloatSonDialog(this);
    }
    top->mCurrentTopDialog = this;
}

void UIFloatDialog::Show(bool playAnim) {
    gameObject()->SetActive(true);
    AdaptiveScreen();
    transform()->SetAsLastSibling();
    // Sons left from an earlier show are dropped before the pop-up registers and can receive new
    // ones.
    sonDialog = nullptr;
    floatSonDialog.clear();
    MakeRelationship();
    StartBeforeShowSequence();
    // A pop-up is fresh from its template: its animations already stand at their start.
    if (playAnim && !anims.empty()) {
        StartShowChain(0);
    } else {
        StartAfterShowSequence();
    }
}

void UIFloatDialog::Close(bool playAnim) {
    DoBeforeClose();
    // The dialog beneath learns at once, before the close animation, that this pop-up is gone.
    if (UIDialog* parent = floatParentDialog.Get()) {
        if (CurrentTopDialog* top = CurrentTopDialog::Instance()) top->mCurrentTopDialog = parent;
        parent->SignOutFloatSonDialog(this);
    }
    if (playAnim && !anims.empty()) {
        StartCloseChain(false);
    } else {
        DoAfterClose();
    }
}

void UIFloatDialog::DoAfterClose() {
    RunOnce(afterCloseCallback);
    AfterClose();
    engine::Destroy(gameObject());
}

void UIFloatDialog::DoJumpTo(UIDialog* target) { CloseFloatBrotherDialogToJump(target); }

void UIFloatDialog::CloseFloatBrotherDialogToJump(UIDialog* target) {
    UIDialog* parent = floatParentDialog.Get();
    if (!parent) return;
    engine::Ref<UIDialog> parentRef(parent);
    engine::Ref<UIDialog> to(target);
    // Both dialogs are held as Refs and looked up again when the callback runs, since either may
    // be gone by the end of the close animation.
    JumpToCallback = [parentRef, to] {
        if (UIDialog* p = parentRef.Get()) p->DoJumpTo(to.Get());
    };
    // A copy: every pop-up that closes signs out of this very list.
    const std::vector<UIFloatDialog*> brothers = parent->floatSonDialog;
    for (auto it = brothers.rbegin(); it != brothers.rend(); ++it) {
        UIFloatDialog* brother = *it;
        // True goes only to the pop-up that started the jump. It alone was given JumpToCallback
        // here, so the parent jumps once however many brothers close.
        brother->CloseToJump(brother == this);
    }
}

void UIFloatDialog::DoCloseToJump() {
    if (UIDialog* parent = floatParentDialog.Get()) parent->SignOutFloatSonDialog(this);
    // The jump comes first, so afterJumpToCallback already finds the target dialog being opened.
    RunOnce(JumpToCallback);
    RunOnce(afterJumpToCallback);
    RunOnce(afterCloseCallback);
    AfterClose();
    engine::Destroy(gameObject());
}

void UIFloatDialog::OnDestroy() {
    if (UIDialog* parent = floatParentDialog.Get()) std::erase(parent->floatSonDialog, this);
}
