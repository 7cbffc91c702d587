/*
 * Carries the shared part of each hero skill: reading values by level, starting the cool-down,
 * showing effects, writing texts and crediting kills. SetAsset supplies the record that the
 * lookups read, and Init then loads the effect templates and stores level, hero and slot.
 * CastSkill uses all of these: it puts the cool-down into the hero's clock, tells the button and
 * shows the cast effect. Most steps quietly do nothing when the asset, hero, button or stage is
 * absent, so a partly set-up skill can still be called.
 */
#include "units/hero_skills/HeroSkillBehaviour.h"

#include <utility>

#include "battle/board/Barrier.h"
#include "battle/hud/Toucher.h"
#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/TextFormat.h"
#include "foundation/audio/AudioController.h"
#include "foundation/events/GameHooks.h"
#include "foundation/records/EnemyConfig.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/text/RVLocalization.h"
#include "units/hero/Hero.h"
#include "units/hero_skills/SkillPrefabs.h"

namespace {

// Id returns a reference, so the case without an asset needs a string that outlives the call.
const std::string kNoId;

// The template's name as its copies are found under an owner.
std::string EffectName(const lf::GameObject& prefab) {
    std::string name = prefab.Name();
    // Cuts the 7 characters of "(Clone)": "Blast(Clone)" becomes "Blast", and a name without the
    // suffix stays as it is.
    if (const size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone, 7);
    return name;
}

}  // namespace

// Only the asset is carried over from this class's members. Level, hero, slot, button and effect
// templates start at their defaults, so a copy needs its own Init.
HeroSkillBehaviour::HeroSkillBehaviour(const HeroSkillBehaviour& other)
    : lf::Component(other), ISkill(other), asset_(other.asset_) {}

// ---- The asset ----

void HeroSkillBehaviour::SetAsset(std::shared_ptr<const HeroSkill> asset) {
    asset_ = std::move(asset);
    // A starting level only; Init overwrites it with the level the hero passes.
    if (asset_) sklLv = asset_->sklLv;
}

const std::string& HeroSkillBehaviour::Id() const {
    return asset_ ? asset_->Id : kNoId;
}

SkillType HeroSkillBehaviour::Type() const {
    return asset_ ? asset_->type : SkillType::None;
}

float HeroSkillBehaviour::Entry(const std::vector<float>& list, int index, std::string_view listName) const {
    // Tested first, since front and back on an empty vector are undefined.
    if (list.empty()) {
        lf::Debug::LogError("HeroSkill " + Id() + ": " + std::string(listName) + " is empty");
        return 0;
    }
    // A level of 0 or below has no entry of its own: the first serves, never the one before it.
    if (index < 0) {
        lf::Debug::LogWarning("HeroSkill " + Id() + ": " + std::string(listName) + " read at level " +
                              std::to_string(index + 1) + ", the first entry serves");
        return list.front();
    }
    // With three entries, level 5 comes in as index 4 and reads the third.
    if (index >= static_cast<int>(list.size())) return list.back();
    return list[static_cast<size_t>(index)];
}

// This and the lookups below take level - 1. Without an asset they give 0 and log nothing, unlike
// an empty list, which logs an error.
float HeroSkillBehaviour::GetRadius(int index) const {
    return asset_ ? Entry(asset_->RadiusList, index, "RadiusList") : 0;
}

float HeroSkillBehaviour::GetCoolDown(int index) const {
    return asset_ ? Entry(asset_->CoolDownList, index, "CoolDownList") : 0;
}

float HeroSkillBehaviour::GetValue1(int index) const {
    return asset_ ? Entry(asset_->value1List, index, "value1List") : 0;
}

float HeroSkillBehaviour::GetValue2(int index) const {
    return asset_ ? Entry(asset_->value2List, index, "value2List") : 0;
}

float HeroSkillBehaviour::GetValue3(int index) const {
    return asset_ ? Entry(asset_->value3List, index, "value3List") : 0;
}

// ---- Set-up and end ----

void HeroSkillBehaviour::Init(Hero* h, int level, std::vector<std::string>& /*useTowerList*/, int slot) {
    // Virtual, so a kind's override runs here, before level, hero and slot are stored; it must not
    // rely on them. The asset must already be set, because the effect set is looked up by Id.
    GetPrefab();
    RegisterWithBattle();
    sklLv = level;
    currHero = h;
    sklIndex = slot;
}

void HeroSkillBehaviour::GetPrefab() {
    skillPrefab = GameHooks::Get().GetSkillMsg(Id());
    // Without an effect set the templates become null, and FindOrCreate and HideUnder then do
    // nothing.
    holdEffPrefab = skillPrefab ? skillPrefab->holdEffPrefab : nullptr;
    castEffectPrefab = skillPrefab ? skillPrefab->castEffectPrefab : nullptr;
    takeEffectPrefab = skillPrefab ? skillPrefab->takeEffectPrefab : nullptr;
}

void HeroSkillBehaviour::SetUI(Toucher* button) {
    SetButton(button);
}

void HeroSkillBehaviour::ResetValue() {
    isCoolDown = true;
    toucher = nullptr;
}

// ---- The button's side ----

float HeroSkillBehaviour::GetCoolDown() {
    // The time left according to the hero's clock, not to be mixed up with GetCoolDown(int), which
    // reads the configured length from the asset.
    if (!currHero) return 0;
    const float left = currHero->SkillIsCoolTime(sklIndex);
    return left > 0 ? left : 0;
}

void HeroSkillBehaviour::OnCoolDownCompleted() {
    isCoolDown = true;
}

bool HeroSkillBehaviour::CastSkill(lf::Vector3 /*upPosition*/) {
    // The cool-down starts at the skill's level.
    isCoolDown = false;
    // The clock is started before the button is told, so a button that asks for the time left gets
    // the new one.
    if (currHero) currHero->SetSkillCooldown(sklIndex, GetCoolDown(sklLv - 1));
    // The button shows its cool-down.
    ButtonEnterCoolDown();
    // The cast effect, and the dark background when the skill asks for it.
    CreateCastEff();
    if (asset_ && asset_->setBlackground)
        if (StageManager* stage = StageManager::Instance()) stage->PlayBlackGroundAnim(0);
    // The base never refuses. A kind that can refuse has to decide before calling it, as the
    // cool-down has already started by now.
    return true;
}

void HeroSkillBehaviour::CancelSkill(lf::Vector3 /*upPosition*/) {}

bool HeroSkillBehaviour::CanCancel() {
    return asset_ && asset_->canCancel;
}

void HeroSkillBehaviour::WhenUIBeginDrag(lf::Vector3 /*position*/) {}

void HeroSkillBehaviour::WhenUIDrag(lf::Vector3 /*position*/) {}

// ---- Effects ----

lf::GameObject* HeroSkillBehaviour::FindOrCreate(lf::Transform& owner,
                                                 const lf::Ref<lf::GameObject>& prefab) {
    // The owner's child named after the template, or a new copy under it; none without a template.
    if (!prefab) return nullptr;
    const std::string name = EffectName(*prefab);
    lf::GameObject* eff = nullptr;
    // Matching by name among direct children keeps one copy per template and owner, so repeated
    // casts reuse it.
    for (lf::Transform* child : owner.Children())
        if (child->GetGameObject().Name() == name) {
            eff = &child->GetGameObject();
            break;
        }
    if (!eff) {
        eff = lf::Instantiate(prefab.Get(), &owner);
        if (!eff) return nullptr;
        // Without this the copy could keep a "(Clone)" suffix, the next search would miss it and
        // copies would pile up.
        eff->SetName(name);
    }
    // Shown, whether found or new.
    eff->SetActive(true);
    return eff;
}

void HeroSkillBehaviour::RenameClone(lf::GameObject& copy, const std::string& with) {
    std::string name = copy.Name();
    // "Shot(Clone)" with "_1" becomes "Shot_1"; only the first occurrence is replaced.
    if (const size_t clone = name.find("(Clone)"); clone != std::string::npos) name.replace(clone, 7, with);
    copy.SetName(name);
}

void HeroSkillBehaviour::HideUnder(lf::Transform& owner, const lf::Ref<lf::GameObject>& prefab) {
    if (!prefab) return;
    const std::string name = EffectName(*prefab);
    // Goes through all direct children without stopping at the first match, and makes nothing when
    // there is none.
    for (lf::Transform* child : owner.Children())
        if (child->GetGameObject().Name() == name) child->GetGameObject().SetActive(false);
}

void HeroSkillBehaviour::HoldSkill() {
    if (currHero) FindOrCreate(currHero->GetTransform(), holdEffPrefab);
}

void HeroSkillBehaviour::StopHold() {
    if (currHero) HideUnder(currHero->GetTransform(), holdEffPrefab);
}

lf::GameObject* HeroSkillBehaviour::CreateCastEff() {
    return currHero ? FindOrCreate(currHero->GetTransform(), castEffectPrefab) : nullptr;
}

void HeroSkillBehaviour::CreateTakeEff(lf::Transform& taker, bool resetParticle) {
    lf::GameObject* eff = FindOrCreate(taker, takeEffectPrefab);
    if (!eff || !resetParticle) return;
    // An effect found already showing would otherwise carry on from where it was, so each of its
    // particle systems is emptied and started again.
    for (lf::ParticleSystem* ps : eff->GetComponentsInChildren<lf::ParticleSystem>()) {
        ps->Clear(false);
        ps->Play(false);
    }
}

// ---- Helpers of the kinds ----

int HeroSkillBehaviour::Round() {
    StageManager* stage = StageManager::Instance();
    return stage ? stage->round : 0;
}

float HeroSkillBehaviour::RoundGrowth(float growth) {
    // With growth 0.1, round 1 gives 1 and round 11 gives 2. Without a stage Round is 0, and the
    // result is 0.9.
    return growth * static_cast<float>(Round() - 1) + 1;
}

void HeroSkillBehaviour::PlaySound(AudioName name, lf::GameObject* at) const {
    if (AudioController* audio = AudioController::Instance())
        audio->SoundPlay(name, at ? at : (currHero ? &currHero->GetGameObject() : nullptr), false, 0, false,
                         1);
}

// ---- Texts ----

std::string HeroSkillBehaviour::GetSkillName() {
    return asset_ ? RVLocalization::GetText(asset_->SkillName) : std::string();
}

std::string HeroSkillBehaviour::GetMainDescr(int level) {
    return Describe(level, {});
}

std::string HeroSkillBehaviour::Describe(int level, const DescriptionForm& form) const {
    if (!asset_) return {};
    std::string text = lf::TextFormat::Format(RVLocalization::GetText(asset_->MainDescr),
                                              lf::TextFormat::ToText(GetValue1(level - 1), form.value1),
                                              lf::TextFormat::ToText(GetValue2(level - 1), form.value2),
                                              lf::TextFormat::ToText(GetValue3(level - 1), form.value3));
    if (form.breakLines)
        for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
            text.replace(at, 2, "\n");
    return text;
}

std::string HeroSkillBehaviour::GetBattleDescr(int level) {
    // Goes through the virtual GetMainDescr, so a kind's own number format shows up in battle too.
    return GetMainDescr(level);
}

// ---- The battle's registers and the button ----

void HeroSkillBehaviour::RegisterWithBattle() {
    if (StageManager* stage = StageManager::Instance()) stage->RegisterHSkill(this);
}

void HeroSkillBehaviour::SetButton(Toucher* button) {
    toucher = button;
}

void HeroSkillBehaviour::ButtonEnterCoolDown() {
    if (toucher) toucher->EnterCoolDown();
}

// ---- Kill credit ----

void HeroSkillBehaviour::EnemyBeKill(lf::Vector3 position, IUnit* unit) {
    // Barriers give no reward, and neither does a unit without an enemy config.
    if (!unit || dynamic_cast<Barrier*>(unit)) return;
    const EnemyConfig* config = unit->GetEnemyConfig();
    StageManager* stage = StageManager::Instance();
    if (!config || !stage) return;
    stage->TakeResourceWhenEnemyKill(config->energyGet, config->goldGet, config->expGet, position);
}
