/*
 * Holds the shared half of the battle props: creating them, spending one, and helpers for the
 * derived classes. SetUpBattleProps builds the components from their assets and passes them to the
 * interface. On a cast, the derived class calls the base CastSkill first and applies its effect
 * only if that returns true. The saved count decides whether a prop can be spent, while the
 * cool-down lives on the hero under itemIndex. Damage dealt by a prop comes back through WhenKill
 * as resources.
 */
#include "units/props/ItemSkill.h"

#include <algorithm>
#include <array>

#include "battle/board/Barrier.h"
#include "battle/hud/UIManager.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/events/GameHooks.h"
#include "foundation/records/AssetRef.h"
#include "foundation/records/EnemyConfig.h"
#include "foundation/text/RVLocalization.h"
#include "profile/SaveData.h"
#include "units/hero/Hero.h"
#include "units/props/ItemSkill01.h"
#include "units/props/ItemSkill02.h"
#include "units/props/ItemSkill03.h"
#include "units/props/ItemToucher.h"

namespace {

// One prop of the battle: its class on the controller's object, with its asset as the class reads it.
template <class P>
P* MakeProp(lf::GameObject& owner, const char* name, Hero* hero, int index) {
    // The asset is loaded as the class's own Data type, so that AssetAs can later find the extra
    // fields of a derived asset.
    std::shared_ptr<const ItemSkillData> asset =
        lf::AssetStore::Load<typename P::Data>(ItemSkillData::kBundle, name);
    // Checked before the component is added, so a missing asset leaves nothing on the owner and
    // its slot gets a null pointer.
    if (!asset) {
        lf::Debug::LogError(std::string("The battle prop ") + name + " has no asset");
        return nullptr;
    }
    P* prop = owner.AddComponent<P>();
    // The asset must be set before Init, because an override may read it there, as ItemSkill02
    // does for its bomb template.
    prop->SetAsset(std::move(asset));
    prop->Init(hero, index);
    return prop;
}

}  // namespace

void ItemSkill::SetUpBattleProps(StageManager& stage, bool onlyThird) {
    lf::GameObject& owner = stage.GetGameObject();
    Hero* hero = stage.currHero.Get();
    if (onlyThird) {
        // The slot stays 2 even when this prop is alone, so it uses the same cool-down entry on
        // the hero as in a full set.
        stage.ItemSkill03_ = MakeProp<ItemSkill03>(owner, "ItemSkill03", hero, 2);
        return;
    }
    ItemSkill01* first = MakeProp<ItemSkill01>(owner, "ItemSkill01", hero, 0);
    ItemSkill02* second = MakeProp<ItemSkill02>(owner, "ItemSkill02", hero, 1);
    ItemSkill03* third = MakeProp<ItemSkill03>(owner, "ItemSkill03", hero, 2);
    if (UIManager* ui = UIManager::Instance()) ui->SetItemSkill(first, second, third);
    stage.ItemSkill03_ = third;
}

// ---- ISkill ----

bool ItemSkill::CanCancel() {
    return asset_ && asset_->canCancel;
}

float ItemSkill::GetCoolDown() {
    // The hero's counter may fall below zero, so -0.4 is reported as 0 and 2.5 stays 2.5. Without
    // a hero the prop counts as ready.
    return currHero ? std::max(0.0f, currHero->ItemIsCoolTime(itemIndex)) : 0;
}

void ItemSkill::OnCoolDownCompleted() {}

bool ItemSkill::CastSkill(lf::Vector3 /*upPosition*/) {
    // Only a prop the player holds.
    if (!IsCount()) return false;
    // Read once, so the count is fetched and saved for the same type. IsCount has just found it
    // above zero, so a count of 3 becomes 2 and the last prop leaves 0, never a negative number.
    const PropType type = Type();
    // The new player's milestones.
    SaveData::SavePropUse();
    GameHooks::Get().PropCheck();
    // One prop fewer.
    SaveData::SavePropCount(type, SaveData::GetPropCount(type) - 1);
    // The hero's cool-down for this slot; the button shows it.
    if (currHero) currHero->SetItemCooldown(itemIndex, asset_ ? asset_->coolDown : 0);
    // Told only after the hero's clock is set, so a button that asks GetCoolDown from here on
    // finds the new value.
    if (toucher) toucher->EnterCoolDown();
    // The profile written at once, so a used prop stays used.
    SaveData::Write();
    // The dark background when the prop asks for it.
    if (asset_ && asset_->setBlackground)
        if (StageManager* stage = StageManager::Instance()) stage->PlayBlackGroundAnim(0);
    // Nothing after the count check can fail the cast, so true means the prop has been spent and
    // the derived class should go on with its effect.
    return true;
}

void ItemSkill::CancelSkill(lf::Vector3) {}
void ItemSkill::WhenUIBeginDrag(lf::Vector3) {}
void ItemSkill::WhenUIDrag(lf::Vector3) {}

std::string ItemSkill::GetSkillName() {
    return RVLocalization::GetText(asset_ ? asset_->Name : std::string());
}

std::string ItemSkill::GetMainDescr(int /*level*/) {
    return RVLocalization::GetText(asset_ ? asset_->Descr : std::string());
}

std::string ItemSkill::GetBattleDescr(int level) {
    return GetMainDescr(level);
}

// ---- Virtual operations ----

void ItemSkill::Init(Hero* hero, int index) {
    currHero = hero;
    itemIndex = index;
}

void ItemSkill::SetUI(ItemToucher* button) {
    toucher = button;
}

void ItemSkill::ResetValue() {}

bool ItemSkill::IsCount() {
    // The type is tested first, so a prop without an asset, whose type is None, never reaches the
    // saved counts.
    return Type() != PropType::None && SaveData::GetPropCount(Type()) > 0;
}

void ItemSkill::CreateCastEff(lf::Vector3) {}
void ItemSkill::CreateTakeEff(lf::Transform*) {}

void ItemSkill::WhenKill(lf::Vector3 position, IUnit* unit) {
    StageManager* stage = StageManager::Instance();
    if (!stage || !unit) return;
    // Barriers are handled first and return, so they never also pay out as enemies. Their energy
    // appears at the given position, while an enemy's reward appears at its own hit position.
    if (auto* barrier = dynamic_cast<Barrier*>(unit)) {
        stage->TakeEnegry(static_cast<float>(barrier->GetBarrierEnergy()), 0, true, position, true, false);
        return;
    }
    // A unit without an enemy record gives nothing.
    if (const EnemyConfig* config = unit->GetEnemyConfig())
        stage->TakeResourceWhenEnemyKill(config->energyGet, config->goldGet, config->expGet,
                                         unit->GetHitPosition());
}

// ---- Helpers of the props ----

void ItemSkill::ReportUse() {
    SDKInterface::Instance()->PointItemCost(Type(), "道具使用", 1);
}

// Returns false so that a cast can log and leave in one statement, "return Refuse()". It undoes
// nothing, so it belongs where no prop has been spent.
bool ItemSkill::Refuse() {
    lf::Debug::Log("嘟嘟嘟");
    return false;
}

lf::GameObject* ItemSkill::MakeNamed(const lf::GameObject* prefab, lf::Transform* parent,
                                     lf::Vector3 position) {
    // A missing template gives null instead of an error, so callers test the result before using
    // it.
    if (!prefab) return nullptr;
    lf::GameObject* made = lf::Instantiate(prefab, parent);
    if (!made) return nullptr;
    made->SetName(prefab->Name());
    made->GetTransform().SetPosition(position);
    return made;
}

lf::Transform* ItemSkill::FindBulletParent() {
    // The plain name wins when both objects exist; the battle scene's own path is only the
    // fallback.
    if (lf::GameObject* parent = lf::GameObject::Find("BulletParent")) return &parent->GetTransform();
    if (lf::GameObject* scene = lf::GameObject::Find(BattleScene::kBulletParent))
        return &scene->GetTransform();
    return nullptr;
}

lf::Ref<lf::GameObject> ItemSkill::LoadPropTemplate(const std::string& location) {
    AssetRef ref;
    // A location that cannot be split ends here with an empty Ref, which ItemSkill02 takes as a
    // reason to refuse the cast.
    if (!AssetRef::Split(location, ref)) return {};
    return lf::AssetStore::LoadTemplate(ref.bundle, ref.name);
}
