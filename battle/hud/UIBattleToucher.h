#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

class UIBattleResTips;

// The press-and-hold explanation of a counter of the top bar: while the counter is pressed its bubble
// shows what the counter means ("BgEnergy": the energy, "BgWave": the waves; under another name the
// bubble shows as it stands), and the release hides it.
class UIBattleToucher : public lf::Component, public lf::IPointerDownHandler, public lf::IPointerUpHandler {
  public:
    UIBattleToucher() = default;
    UIBattleToucher(const UIBattleToucher& other)
        : lf::Component(other), uiBattleResTips(other.uiBattleResTips) {}

    lf::Ref<UIBattleResTips> uiBattleResTips;

    void ShowDes();
    void HideDes();
    void OnPointerDown(lf::PointerEventData& e) override;
    void OnPointerUp(lf::PointerEventData& e) override;
};
