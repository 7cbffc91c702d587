/*
 * Turns one spent prop into battle energy, with a leaves effect, a sound and flying icons. Init
 * finds the effect parent, and CastSkill lets the base class spend before anything is shown. The
 * effect object and the icon controller are kept after first use.
 */
#include "units/props/ItemSkill01.h"

#include "battle/hud/EnergyAnimControler.h"
#include "battle/hud/UIManager.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/audio/AudioController.h"

void ItemSkill01::Init(Hero* hero, int index) {
    ItemSkill::Init(hero, index);
    if (lf::GameObject* parent = lf::GameObject::Find(BattleScene::kEffectParent))
        effParent = &parent->GetTransform();
}

void ItemSkill01::CreateCastEff(lf::Vector3 position) {
    if (!appearEffect) {
        lf::Ref<lf::GameObject> prefab =
            lf::AssetStore::LoadTemplate("ABPrefab/Effect/Common", kAppearEffect);
        appearEffect = MakeNamed(prefab.Get(), effParent.Get(), {position.x, position.y, 0});
    }
    if (appearEffect) appearEffect->SetActive(true);
}

bool ItemSkill01::CastSkill(lf::Vector3 upPosition) {
    // If the base refuses, no energy is given and no effect is made.
    if (!ItemSkill::CastSkill(upPosition)) return Refuse();
    CreateCastEff(upPosition);
    AudioController::Instance()->SoundPlay(AudioName::I01_click);
    // The energy shows half a unit above the cast point: a cast at (2, 3) places it at (2, 3.5).
    if (StageManager* stage = StageManager::Instance())
        stage->TakeEnegry(value1(), 0, true, {upPosition.x, upPosition.y + 0.5f, 0}, false, false);
    // The energy icons' flight from the cast point.
    if (!energyAnim)
        if (UIManager* ui = UIManager::Instance()) energyAnim = ui->EnergyAnim();
    // The lookup is repeated on the next cast if the interface was not there, and the energy is
    // given either way.
    if (energyAnim) {
        energyAnim->GetTransform().SetPosition({upPosition.x, upPosition.y, 0});
        energyAnim->Create(nullptr, -1);
    }
    ReportUse();
    return true;
}
