#pragma once

#include "monetisation/buttons/PurchaseButtonBase.h"

// The pack of every hero and skin (NewSkinAndHeroPack), on the skin-pack window.
class PurchaseButtonSkinPack : public PurchaseButtonBase {
  public:
    void SetDefaultPrice() override;
};
