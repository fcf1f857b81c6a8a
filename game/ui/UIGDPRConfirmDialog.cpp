#include "game/ui/UIGDPRConfirmDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/DataGDPRConfirm.h"

void UIGDPRConfirmDialog::Awake() {
    if (mScrollRect) mScrollRect->SetEnabled(false);
    if (mAgreeBtn) mAgreeBtn->onClick.AddListener([this] { Agree(); });
    if (mDisagreeBtn) mDisagreeBtn->onClick.AddListener([this] { Disagree(); });
}

void UIGDPRConfirmDialog::AfterShow() {
    if (mScrollRect) mScrollRect->SetEnabled(true);
}

void UIGDPRConfirmDialog::Agree() { Answer(true); }

void UIGDPRConfirmDialog::Disagree() { Answer(false); }

// Marked as asked only once answered: a game left with the question open asks it again.
void UIGDPRConfirmDialog::Answer(bool agree) {
    if (!DataGDPRConfirm::Instance()->GetGDPRFirstShow()) return;  // a second press
    DataGDPRConfirm::Instance()->SetGDPRAgreeState(agree);
    DataGDPRConfirm::Instance()->SetGDPRFirstShow(false);
    Close(true);
    if (Callback then = std::move(answered)) then();
}
