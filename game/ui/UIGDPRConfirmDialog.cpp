/*
 * Holds the text still until the show has ended, then lets either button store its answer and
 * start the animated close.
 */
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
    // Cleared here and not in Awake, so a pop-up that never finished showing does not count as
    // shown.
    DataGDPRConfirm::Instance()->SetGDPRFirstShow(false);
    if (mScrollRect) mScrollRect->SetEnabled(true);
}

void UIGDPRConfirmDialog::Agree() {
    DataGDPRConfirm::Instance()->SetGDPRAgreeState(true);
    Close(true);
}

void UIGDPRConfirmDialog::Disagree() {
    DataGDPRConfirm::Instance()->SetGDPRAgreeState(false);
    Close(true);
}
