/*
 * Keeps a grid of pooled tiles in step with a list of talents. Both Init overloads store the list
 * in talentList, start CreateTalentItem to match, fill and measure the tiles, and then call
 * InitOther, where a kind writes its texts from that stored list. The upgrade message touches only
 * the tiles already held, without rebuilding them.
 */
#include "screens/talents/TalentClassFolder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/TemplateParts.h"
#include "screens/talents/UINewSingleTalent.h"
#include "towers/talents/TowerTalentCollection.h"

using Parts = TemplateParts;

void TalentClassFolder::Awake() {
    // This virtual call comes first, so a kind that hooks a button must find it before calling
    // this Awake.
    RegisterClickEvents();
    QMsgDispatcher::RegisterGlobalMsg(this, MsgName::OnNormalTalentUpSuccess,
                                      {this, &TalentClassFolder::RefreshRed});
    lf::Transform& root = GetTransform();
    if (!tranBg) tranBg = dynamic_cast<lf::RectTransform*>(&root);
    if (!layOutGroup) layOutGroup = GetGameObject().GetComponent<lf::GridLayoutGroup>();
    if (!txtLock) txtLock = Parts::Find<lf::Text>(root, "txtLock");
    // The expected nesting is view, content, folder: the parent gives rectContent and the
    // grandparent rectViewPot. References already set are kept.
    if (lf::Transform* up = root.Parent()) {
        if (!rectContent) rectContent = dynamic_cast<lf::RectTransform*>(up);
        if (lf::Transform* view = up->Parent(); view && !rectViewPot)
            rectViewPot = dynamic_cast<lf::RectTransform*>(view);
    }
    talentItem = ABOperation::Load<lf::GameObject>("uiNewSingleTalent", "ABPrefab/UI/UITalent");
    scriptSingleTalent.clear();
}

void TalentClassFolder::OnDestroy() {
    QMsgDispatcher::UnRegisterGlobalMsg(lf::Ref<IMsgReceiver>(this), MsgName::OnNormalTalentUpSuccess);
}

void TalentClassFolder::InitLock(bool isLock) {
    if (!txtLock) return;
    txtLock->GetGameObject().SetActive(isLock);
    RVLocalization::SetText(txtLock.Get(), RVLocalization::GetText("UI_UINewTalentText_UNOPEN"));
}

// Keeps the order and any duplicates; five ids with one unknown give four assets, so the result
// can be shorter than the list.
TalentAssets TalentClassFolder::AssetsOf(const std::vector<std::string>& ids) {
    TalentAssets assets;
    for (const std::string& id : ids)
        if (std::shared_ptr<TowerTalent> talent = TowerTalentCollection::GetAssetFormID(id))
            assets.push_back(std::move(talent));
    return assets;
}

void TalentClassFolder::Init(const std::vector<std::string>* ids) {
    if (!ids || ids->empty()) return;
    GetGameObject().SetActive(true);
    talentList = AssetsOf(*ids);
    StartCoroutine(CreateTalentItem(talentList));
    InitOther();
}

// Unlike the overload for ids, this one accepts an empty list, which sends every tile back, and it
// does not activate the folder; callers do that themselves.
void TalentClassFolder::Init(const TalentAssets& talents) {
    talentList = talents;
    StartCoroutine(CreateTalentItem(talentList));
    InitOther();
}

void TalentClassFolder::LoadTalent(TalentAssets& talents, std::vector<int>& levels) {
    talents.clear();
    levels.clear();
}

// The list is taken by value, so the routine keeps its own copy even if talentList is replaced
// while it is suspended.
lf::Routine TalentClassFolder::CreateTalentItem(TalentAssets talents) {
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    while (scriptSingleTalent.size() < talents.size()) {
        auto* tile = dynamic_cast<UINewSingleTalent*>(pools->GetObjectFromPool(UINewSingleTalent::kPoolPath));
        // Without this exit, a pool that yields no tile would keep the loop running forever. The
        // folder then shows fewer tiles than talents.
        if (!tile) break;
        tile->GetTransform().SetParent(&GetTransform(), false);
        tile->GetTransform().SetLocalScale({1, 1, 1});
        scriptSingleTalent.emplace_back(tile);
    }
    // Surplus tiles leave from the end: six tiles for four talents return the last two, and the
    // first four are refilled below.
    while (scriptSingleTalent.size() > talents.size()) {
        if (UINewSingleTalent* tile = scriptSingleTalent.back().Get()) pools->ReturnObjToPool(tile);
        scriptSingleTalent.pop_back();
    }
    // Bounded by the tiles, not the talents, since a failed pool request may have left fewer
    // tiles.
    for (size_t i = 0; i < scriptSingleTalent.size(); ++i)
        if (UINewSingleTalent* tile = scriptSingleTalent[i].Get()) tile->Init(talents[i], false);
    // Axis 1 is the height. With the wall's grid, six tiles make two rows: 60 + 2 * 190 + 10 + 10
    // = 460. The width stays as it was.
    if (tranBg && layOutGroup) {
        lf::Vector2 size = tranBg->SizeDelta();
        size.y = lf::LayoutUtility::GetPreferredSize(*tranBg, 1);
        tranBg->SetSizeDelta(size);
    }
    co_await lf::NextFrame{};
}

void TalentClassFolder::RefreshRed(const QMsgDispatcher::ParamList&) {
    for (const lf::Ref<UINewSingleTalent>& tile : scriptSingleTalent)
        if (UINewSingleTalent* t = tile.Get()) t->OnGoldChanged();
}
