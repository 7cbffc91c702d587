/*
 * Attach readies one reusable button for each draw: it finds or adds the component, restores its
 * look and hands the reward to the base, whose video flow later calls ProvidePrize.
 */
#include "monetisation/ads/ADButtonGetAllCard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/bridge/SDKInterface.h"

bool ADButtonGetAllCard::Attach(lf::GameObject& button, bool isFirstPass, std::function<void()> reward) {
    ADButtonGetAllCard* ad = button.GetComponent<ADButtonGetAllCard>();
    if (!ad) ad = button.AddComponent<ADButtonGetAllCard>();
    // Must be set before Init, which may report the button as shown at once with the placement
    // this flag selects.
    ad->isFirstPass = isFirstPass;
    // A new draw offers the video again, whatever the last draw on this button did.
    ad->FindParts();
    // Init reports only a usable button, so the grey left by an earlier draw has to go first.
    ad->SetNormal();
    ad->Init(std::move(reward));
    return true;
}

void ADButtonGetAllCard::Start() {
    if (auto* rect = dynamic_cast<lf::RectTransform*>(&GetTransform())) rect->SetSizeDelta({400, 100});
    if (auto* image = dynamic_cast<lf::RectTransform*>(GetTransform().Find("btnImage")))
        image->SetSizeDelta({400, 133.4f});
}

void ADButtonGetAllCard::PointADButtonShow() {
    SDKInterface* sdk = SDKInterface::Instance();
    sdk->PointADButtonShow(Position(), kPositionType);
    sdk->OnAdjustADShow(AdjustPoint::GameEndGetAllCard);
}

void ADButtonGetAllCard::PointADButtonClick() {
    SDKInterface* sdk = SDKInterface::Instance();
    sdk->PointADButtonClick(Position(), kPositionType);
    sdk->OnAdjustADClick(AdjustPoint::GameEndGetAllCard);
}

void ADButtonGetAllCard::ProvidePrize() {
    // Undoes the base's re-enabling just before this call; the next Attach lifts the grey.
    SetGrey();
}
