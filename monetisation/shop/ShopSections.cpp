/*
 * Fills three lists of offers in the shop page, two with pooled rows and one with copies of a
 * loaded template. In each section Create finds the parent and Init sets up the rows by index. The
 * gold list sets its rows up on every Init, while the two money lists do so once, guarded by
 * haveInit.
 */
#include "monetisation/shop/ShopSections.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/config/PrefabPath.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/shop/DiaToGoldItem.h"
#include "monetisation/shop/MoneyItem.h"
#include "monetisation/shop/ShopTemplates.h"
#include "monetisation/shop/SkinItem.h"

namespace {

// An item of the pool at `path`, parented under `parent` at scale 1 and shown.
template <class T>
T* FromPool(const char* path, lf::Transform* parent) {
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    PrefabBase* item = pools ? pools->GetObjectFromPool(path) : nullptr;
    if (!item) return nullptr;
    if (parent) item->GetTransform().SetParent(parent, false);
    // A pooled item may still carry the scale or hidden state of an earlier use, so both are set
    // anew.
    item->GetTransform().SetLocalScale({1, 1, 1});
    item->GetGameObject().SetActive(true);
    // The cast gives null when the item is not a T, though it is parented and shown by then.
    return dynamic_cast<T*>(item);
}

}  // namespace

void UIShopDiamondToGold::Create() {
    if (!transParent) transParent = GetTransform().Find("transParent");
    // Makes Create repeatable without doubling the rows. A row the pool could not supply is still
    // stored as an empty reference, so position i stays bundle i.
    if (!diaToGoldItems.empty()) return;
    for (int i = 0; i < kRows; ++i)
        diaToGoldItems.emplace_back(FromPool<DiaToGoldItem>(PrefabPath::DiaToGoldItem, transParent.Get()));
}

void UIShopDiamondToGold::Init(std::function<void(lf::Transform*)> action) {
    Create();
    for (int i = 0; i < static_cast<int>(diaToGoldItems.size()); ++i)
        if (DiaToGoldItem* item = diaToGoldItems[static_cast<size_t>(i)].Get()) item->Init(i, action);
}

void UIShopMoneyToDiamond::Create() {
    if (!transMoneyItemParent) transMoneyItemParent = GetTransform().Find("transMoneyItemParent");
    if (!txtDiamond) txtDiamond = TemplateParts::Find<lf::Text>(GetTransform(), "txtDiamond");
    RVLocalization::GetText(txtDiamond.Get(), "UI_UICommonShowText_DIAMONDTITLE", false, false);
}

void UIShopMoneyToDiamond::Init(std::function<void(lf::Transform*)> action) {
    // The flag is set before any work, so a later call returns at once and its action is not taken
    // over.
    if (haveInit) return;
    haveInit = true;
    if (!transMoneyItemParent) Create();
    tempAc = std::move(action);
    const GlobalConfig* config = Global::GetGlobalConfig();
    const int entries = config ? static_cast<int>(config->ShopMoneyToDiamond.size()) : 0;
    for (int i = 0; i < entries; ++i) {
        MoneyItem* item = FromPool<MoneyItem>(PrefabPath::MoneyItem, transMoneyItemParent.Get());
        // Stored even when null, which keeps the position in the list equal to the entry's index.
        moneyToDiamondScript.emplace_back(item);
        if (item) item->Init(i, tempAc);
    }
}

void UIShopMoneyToSkin::Create() {
    if (!transMoneyToSkinParent) transMoneyToSkinParent = GetTransform().Find("transMoneyToSkinParent");
    if (!txtDiamond) txtDiamond = TemplateParts::Find<lf::Text>(GetTransform(), "txtDiamond");
    if (!objPrefab) objPrefab = ABOperation::Load<lf::GameObject>("MoneyToSkinItem", ShopTemplates::kBundle);
    RVLocalization::GetText(txtDiamond.Get(), "UIShop_SkinShop", false, false);
}

void UIShopMoneyToSkin::Init() {
    if (haveInit) return;
    haveInit = true;
    if (!objPrefab) Create();
    if (!objPrefab) return;
    for (size_t i = 0; i < tokens.size(); ++i) {
        lf::GameObject* row = lf::Instantiate(objPrefab.Get(), transMoneyToSkinParent.Get());
        SkinItem* item = row ? row->GetComponent<SkinItem>() : nullptr;
        moneyToSkinScript.emplace_back(item);
        // tokens and skinReward are read in step: index 3 pairs Hero4SkinTwo with "Hero4_2". A new
        // skin needs an entry at the same position in both.
        if (item) item->Init(static_cast<int>(tokens[i]), skinReward[i]);
    }
}
