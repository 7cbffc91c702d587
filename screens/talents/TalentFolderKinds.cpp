/*
 * Gives each folder kind its texts, its order and its catalogue source on top of the shared tile
 * handling. A kind's Awake finds its parts and then runs the base one, which hooks the clicks;
 * InitLock sets the lock state and titles. For unlocked talents, Init keeps the wall's list in
 * givenList, and every sort starts again from it, so the original order is never lost. The ordered
 * result goes to the base Init, which fills the tiles and calls back into InitOther for the count.
 */
#include "screens/talents/TalentFolderKinds.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/log/LogHelper.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "towers/talents/TowerTalentCollection.h"

using Parts = TemplateParts;

namespace {

// A label that was not found is skipped, so a template may leave it out.
void SetTitle(lf::Text* text, const char* key) {
    if (text) RVLocalization::SetText(text, RVLocalization::GetText(key));
}

}  // namespace

// ---- unlocked ----

void UnLockTalent::Awake() {
    // The parts are looked up before the base Awake because that calls RegisterClickEvents, which
    // needs btnSort.
    lf::Transform& root = GetTransform();
    if (!txtUnlockCount) txtUnlockCount = Parts::Find<lf::Text>(root, "txtUnlockCount");
    if (!btnSort) btnSort = Parts::Find<lf::Button>(root, "btnSort");
    if (!txtSortType) txtSortType = Parts::Find<lf::Text>(root, "btnSort/txtSortType");
    TalentClassFolder::Awake();
}

void UnLockTalent::InitLock(bool isLock) {
    TalentClassFolder::InitLock(isLock);
    // A closed wall's sort button does nothing; opened again (the guides done since), it sorts again.
    if (btnSort) btnSort->OnClick().RemoveAllListeners();
    // Awake has already added a listener, so the removal above leaves exactly one after this call.
    // With two, one tap would flip the order twice and end where it began.
    if (!isLock) RegisterClickEvents();
    SetTitle(txtUnlockCount.Get(), CountKey());
    SetTitle(txtSortType.Get(), "UI_UINewTalentText_LEVEL_UP_SORT");
}

void UnLockTalent::RegisterClickEvents() {
    if (btnSort) btnSort->OnClick().AddListener(*this, [this] { Resort(); });
}

TalentAssets UnLockTalent::GetSortTalents() const {
    // Sorts givenList rather than talentList: QualitySort returns its input unchanged, so fed with
    // the level-up order it could not bring the catalogue order back.
    return isSortByQuality ? QualitySort().Sort(givenList) : LevelUpSort().Sort(givenList);
}

void UnLockTalent::Init(const std::vector<std::string>* ids) {
    // Returning here leaves the earlier talents, tiles and active state as they were.
    if (!ids || ids->empty()) {
        LogHelper::LogError("天赋列表为空");
        return;
    }
    GetGameObject().SetActive(true);
    givenList = AssetsOf(*ids);
    sortByCanLevelUp = LevelUpSort().Sort(givenList);
    // The qualified call picks the base overload for assets, which stores the ordered list and
    // runs InitOther.
    TalentClassFolder::Init(GetSortTalents());
}

void UnLockTalent::InitOther() {
    // The first number counts the talents actually found, so an unknown id lowers it: 12 found of
    // 40 in the catalogue reads "12/40". Without a catalogue the total is 0.
    if (txtUnlockCount) {
        std::shared_ptr<const TowerTalentCollection> catalogue = TowerTalentCollection::TCol();
        const int total = catalogue ? catalogue->GetAllTalentNum() : 0;
        RVLocalization::SetText(txtUnlockCount.Get(), RVLocalization::GetText(CountKey()) + "：" +
                                                          std::to_string(talentList.size()) + "/" +
                                                          std::to_string(total));
    }
    SetText();
}

void UnLockTalent::SetText() {
    SetTitle(txtSortType.Get(),
             isSortByQuality ? "UI_UINewTalentText_LEVEL_UP_SORT" : "UI_UINewTalentText_QUALITY_SORT");
}

void UnLockTalent::LoadTalent(TalentAssets& talents, std::vector<int>& levels) {
    TowerTalentCollection::GetAllUnlockTalent(talents, levels);
}

// LevelUpSort checks the pieces again on each run, so switching back to that order reflects pieces
// gained or spent since.
void UnLockTalent::Resort() {
    Helper::SoundCommonDown();
    isSortByQuality = !isSortByQuality;
    TalentClassFolder::Init(GetSortTalents());
    SetText();
}

void UnlockTalentStrategyVersion::Init(const std::vector<std::string>* ids) {
    if (!ids || ids->empty()) {
        LogHelper::LogError("天赋列表为空");
        return;
    }
    GetGameObject().SetActive(true);
    givenList = AssetsOf(*ids);
    // The cast gives both branches one type; pointers to the two different strategies have no
    // common type by themselves. The strategy must be set before Sort reads it.
    SetSortStrategy(isSortByQuality ? std::shared_ptr<SortStrategy>(std::make_shared<QualitySort>())
                                    : std::make_shared<LevelUpSort>());
    TalentClassFolder::Init(Sort());
}

TalentAssets UnlockTalentStrategyVersion::Sort() const {
    // Without a strategy the given order stands, the same result as the quality order.
    return sortStrategy ? sortStrategy->Sort(givenList) : givenList;
}

void UnlockTalentStrategyVersion::Resort() {
    Helper::SoundCommonDown();
    isSortByQuality = !isSortByQuality;
    SetSortStrategy(isSortByQuality ? std::shared_ptr<SortStrategy>(std::make_shared<QualitySort>())
                                    : std::make_shared<LevelUpSort>());
    TalentClassFolder::Init(Sort());
    SetText();
}

// ---- collected but locked, locked ----

void CollectButLockTalent::Awake() {
    if (!txtTitle) txtTitle = Parts::Find<lf::Text>(GetTransform(), "txtTitle");
    TalentClassFolder::Awake();
}

void CollectButLockTalent::InitLock(bool isLock) {
    TalentClassFolder::InitLock(isLock);
    SetTitle(txtTitle.Get(), "UI_UINewTalentText_PREPARE_UNLOCK_TALENT");
}

void CollectButLockTalent::InitOther() {
    SetTitle(txtTitle.Get(), "UI_UINewTalentText_PREPARE_UNLOCK_TALENT");
}

void LockedTalent::Awake() {
    if (!txtTitle) txtTitle = Parts::Find<lf::Text>(GetTransform(), "txtTitle");
    TalentClassFolder::Awake();
}

void LockedTalent::InitLock(bool isLock) {
    TalentClassFolder::InitLock(isLock);
    // This is the only place where this kind writes its title, as it keeps the base's empty
    // InitOther; filling the folder alone leaves the title untouched.
    SetTitle(txtTitle.Get(), "UIAlly_LockedAlly");
}

void LockedTalent::LoadTalent(TalentAssets& talents, std::vector<int>& levels) {
    // Without a catalogue both lists stay as the caller passed them, whereas the base version
    // clears them.
    if (std::shared_ptr<const TowerTalentCollection> catalogue = TowerTalentCollection::TCol())
        catalogue->GetAllLockedTalent(talents, levels);
}

// ---- the catalogue by reach ----

void SuperPowerTalent::LoadTalent(TalentAssets& talents, std::vector<int>& levels) {
    // The largest int is passed as the stage limit here and in the two kinds below.
    if (std::shared_ptr<const TowerTalentCollection> catalogue = TowerTalentCollection::TCol())
        catalogue->GetAllSpTalnetAsset(talents, levels, kAllStages);
}

void ClassTalent::LoadTalent(TalentAssets& talents, std::vector<int>& levels) {
    if (std::shared_ptr<const TowerTalentCollection> catalogue = TowerTalentCollection::TCol())
        catalogue->GetAllClassTalentListAsset(talents, levels, kAllStages);
}

void CommonTalent::LoadTalent(TalentAssets& talents, std::vector<int>& levels) {
    if (std::shared_ptr<const TowerTalentCollection> catalogue = TowerTalentCollection::TCol())
        catalogue->GetGeneralTalentListAsset(talents, levels, kAllStages);
}
