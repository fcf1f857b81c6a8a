/*
 * Runs a screen's showing, closing and jumping as chained coroutines, so a transition can continue
 * after Show or Close has returned. Opening ends in AfterShow; closing shows the son or else the
 * parent, and a jump shows its target, before the screen hides itself. The links to other dialogs
 * are shared by these paths: Show clears the son and the pop-up list, so both have to be filled
 * after it.
 */
#include "game/ui/UIDialog.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/tween/TweenAnimation.h"
#include "game/ui/CurrentTopDialog.h"
#include "game/ui/UIFloatDialog.h"

std::function<bool()> UIDialog::backKeyDown = [] { return engine::Input::GetBackKeyDown(); };

// --- Relations -----------------------------------------------------------------------------------

void UIDialog::SignInFloatSonDialog(UIFloatDialog* floatSon) {
    // Null and the dialog itself are refused; signing in twice renews the parent link but leaves
    // one entry.
    if (!floatSon || floatSon == this) return;
    floatSon->floatParentDialog = this;
    if (std::find(floatSonDialog.begin(), floatSonDialog.end(), floatSon) == floatSonDialog.end()) {
        floatSonDialog.push_back(floatSon);
    }
}

void UIDialog::SignOutFloatSonDialog(UIFloatDialog* floatSon) { std::erase(floatSonDialog, floatSon); }

void UIDialog::MakeRelationship() {
    if (CurrentTopDialog* top = CurrentTopDialog::Instance()) top->mCurrentTopDialog = this;
}

void UIDialog::SetParentDialog(UIDialog* parent) { parentDialog = parent; }

void UIDialog::SetSonDialog(UIDialog* son) {
    // Null clears the son here but leaves the former son's parentDialog pointing at this dialog.
    sonDialog = son;
    if (son) son->parentDialog = this;
}

void UIDialog::ClearFloatSonDialog() {
    engine::Debug::Log("Clear!!!");
    floatSonDialog.clear();
}

bool UIDialog::GetDialogActiveSelf() const { return gameObject()->activeSelf(); }

bool UIDialog::IsShow() const { return gameObject()->activeSelf(); }

// --- Set-up --------------------------------------------------------------------------------------

void UIDialog::InitWidgets() { gameObject()->SetActive(false); }

void UIDialog::AdaptiveScreen() {
    if (isAdaptive) return;
    const float w = static_cast<float>(engine::Screen::width);
    const float h = static_cast<float>(engine::Screen::height);
    // Avoids dividing by zero; isAdaptive stays false, so the next show tries again.
    if (w <= 0 || h <= 0) {
        engine::Debug::LogWarning("AdaptiveScreen: the screen has no size yet; the dialog keeps its anchors");
        return;
    }
    const engine::Rect safe = engine::Screen::safeArea;
    // Anchors are fractions of the screen: at 1000 by 2000, a safe area at (0, 100) sized 1000 by
    // 1800 gives (0, 0.05) to (1, 0.95).
    transform()->SetAnchors({safe.x / w, safe.y / h}, {(safe.x + safe.width) / w, (safe.y + safe.height) / h});
    isAdaptive = true;
}

// --- Show ----------------------------------------------------------------------------------------

void UIDialog::Show(bool playAnim) {
    gameObject()->SetActive(true);
    AdaptiveScreen();
    // A son set before Show is lost here. The parent link is kept, so a close without a new son
    // returns there.
    sonDialog = nullptr;
    floatSonDialog.clear();
    MakeRelationship();
    StartBeforeShowSequence();
    if (playAnim && !anims.empty()) {
        // All entries are rewound before the first plays; the chain starts them one at a time, and
        // a later one could otherwise stand at its end until its turn.
        RewindAnims();
        StartShowChain(0);
    } else {
        // Shown without its opening: the authored animations stand at their ends, so a screen whose
        // close faded it out is seen again at once.
        for (engine::TweenAnimation* anim : anims) {
            if (anim) anim->DOComplete();
        }
        StartAfterShowSequence();
    }
}

void UIDialog::RewindAnims() {
    for (engine::TweenAnimation* anim : anims) {
        if (anim) anim->DORewind();
    }
}

void UIDialog::StartBeforeShowSequence() { StartCoroutine(BeforeShowSequence()); }

void UIDialog::StartShowChain(int from) { StartCoroutine(ShowChain(from)); }

void UIDialog::StartAfterShowSequence() { StartCoroutine(AfterShowSequence()); }

engine::Routine UIDialog::BeforeShowSequence() {
    // The hook runs inside the Show call, the callback a frame later. Without an opening
    // animation, AfterShow also runs before Show returns.
    BeforeShow();
    co_await engine::NextFrame{};
    RunOnce(beforeShowCallback);
}

engine::Routine UIDialog::ShowChain(int from) {
    // With three entries and the middle one empty, this plays 0, then 2, then gets -1 and stops.
    // If all are empty, the after-show step follows at once.
    for (int i = NextEntryFrom(from); i >= 0; i = NextEntryFrom(i + 1)) {
        co_await engine::NextFrame{};
        engine::TweenAnimation* anim = anims[static_cast<std::size_t>(i)];
        anim->DOPlayForward();
        co_await engine::WaitForSeconds{anim->Duration()};
    }
    StartAfterShowSequence();
}

engine::Routine UIDialog::AfterShowSequence() {
    AfterShow();
    co_await engine::NextFrame{};
    RunOnce(afterShowCallback);
}

// --- Close ---------------------------------------------------------------------------------------

void UIDialog::Close(bool playAnim) {
    DoBeforeClose();
    if (playAnim && !anims.empty()) {
        StartCloseChain(false);
    } else {
        DoAfterClose();
    }
}

void UIDialog::DoBeforeClose() { RunOnce(beforeCloseCallback); }

void UIDialog::StartCloseChain(bool toJump) { StartCoroutine(CloseChain(static_cast<int>(anims.size()) - 1, toJump)); }

engine::Routine UIDialog::CloseChain(int from, bool toJump) {
    for (int i = PreviousEntryFrom(from); i >= 0; i = PreviousEntryFrom(i - 1)) {
        co_await engine::NextFrame{};
        engine::TweenAnimation* anim = anims[static_cast<std::size_t>(i)];
        anim->DOPlayBackwards();
        co_await engine::WaitForSeconds{anim->Duration()};
    }
    if (toJump) {
        DoCloseToJump();
    } else {
        DoAfterClose();
    }
}

void UIDialog::DoAfterClose() {
    // The next screen is shown before this one hides, so the two overlap instead of leaving a gap.
    // Without son or parent, this one just hides.
    if (UIDialog* son = sonDialog.Get()) {
        son->Show(true);
    } else if (UIDialog* parent = parentDialog.Get()) {
        parent->Show(true);
    }
    RunOnce(afterCloseCallback);
    AfterClose();
    gameObject()->SetActive(false);
}

void UIDialog::DoClose() {
    // A pop-up still in the list blocks the back key, so it has to sign out when it closes.
    if (floatSonDialog.empty()) OnBackKey();
}

void UIDialog::Update() {
    if (backKeyDown && backKeyDown()) DoClose();
}

// --- Jump ----------------------------------------------------------------------------------------

void UIDialog::JumpTo(UIDialog* target) { DoJumpTo(target); }

void UIDialog::DoJumpTo(UIDialog* target) {
    engine::Ref<UIDialog> to(target);
    // The Ref allows the target to be destroyed during the closing animation: this screen still
    // closes, and nothing is opened.
    JumpToCallback = [to] {
        if (UIDialog* dialog = to.Get()) dialog->Show(true);
    };
    CloseToJump(true);
}

void UIDialog::CloseToJump(bool playAnim) {
    // A jump does not run the before-close callback, though DoCloseToJump runs the after-close
    // one.
    if (playAnim && !anims.empty()) {
        StartCloseChain(true);
    } else {
        DoCloseToJump();
    }
}

void UIDialog::DoCloseToJump() {
    RunOnce(JumpToCallback);
    RunOnce(afterJumpToCallback);
    RunOnce(afterCloseCallback);
    AfterClose();
    gameObject()->SetActive(false);
}

// --- Clip playback -------------------------------------------------------------------------------

void UIDialog::PlayAnimation(engine::TweenAnimation* clip, Callback afterPlay) {
    if (!clip) {
        if (afterPlay) afterPlay();
        return;
    }
    clip->DORestart();
    StartCoroutine(PlayAnimationRoutine(clip->Duration(), std::move(afterPlay)));
}

engine::Routine UIDialog::PlayAnimationRoutine(float seconds, Callback afterPlay) {
    // Timed by the clip's duration, not by a signal from the clip, so stopping the clip does not
    // hold back afterPlay.
    co_await engine::WaitForSeconds{seconds};
    if (afterPlay) afterPlay();
}

// --- Helpers -------------------------------------------------------------------------------------

void UIDialog::RunOnce(Callback& callback) {
    if (!callback) return;
    // Emptied before the call, so a callback set during the run is kept for next time. A
    // moved-from callback is not sure to be empty, hence the explicit null.
    Callback run = std::move(callback);
    callback = nullptr;
    run();
}

int UIDialog::NextEntryFrom(int from) const {
    for (int i = std::max(from, 0); i < static_cast<int>(anims.size()); ++i) {
        if (anims[static_cast<std::size_t>(i)]) return i;
    }
    return -1;
}

int UIDialog::PreviousEntryFrom(int from) const {
    // For an empty list the start becomes -1, so the loop is skipped and the chain ends.
    for (int i = std::min(from, static_cast<int>(anims.size()) - 1); i >= 0; --i) {
        if (anims[static_cast<std::size_t>(i)]) return i;
    }
    return -1;
}

engine::GameObject* UIDialog::InstantiateTemplate(engine::Transform* parent, const std::string& name) {
    engine::GameObject* object = engine::InstantiateFilling("Prefabs/" + name, parent);
    if (!object) engine::Debug::LogError("UIDialog::Create: no dialog template \"Prefabs/" + name + "\"");
    return object;
}

void UIDialog::Discard(engine::GameObject* object, const std::string& name) {
    engine::Debug::LogError("UIDialog::Create: the template \"Prefabs/" + name +
                            "\" holds no dialog of the asked type");
    // The object already sits under the parent and would otherwise stay in the scene.
    engine::Destroy(object);
}

std::string UIDialog::TypeName(const std::type_info& type) {
    const std::string name = engine::TypeName(type);
    const std::size_t colon = name.rfind("::");
    // In "game::UIPause" the last "::" is at 4, so the result starts at 6: "UIPause".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
