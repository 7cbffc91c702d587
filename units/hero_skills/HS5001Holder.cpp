#include "units/hero_skills/HS5001Holder.h"

#include <utility>

#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioController.h"
#include "towers/core/TowerManager.h"

void HS5001Holder::Awake() {
    // The template's parts by name, when it has them.
    auto part = [this](const char* name) -> lf::SpriteRenderer* {
        lf::Transform* t = GetTransform().Find(name);
        return t ? t->GetGameObject().GetComponent<lf::SpriteRenderer>() : nullptr;
    };
    if (!spGrey) spGrey = part("Grey");
    if (!spColorMask) spColorMask = part("Color");
    if (!spMask) spMask = part("Mask");
}

void HS5001Holder::Tree(std::shared_ptr<const lf::Sprite> sprite, std::shared_ptr<const lf::Sprite> mask,
                        lf::Vector3Int cell, int energy, float wait, int id,
                        std::function<void(int, lf::Vector3Int)> completed) {
    if (spGrey) spGrey->SetSprite(sprite);
    if (spColorMask) spColorMask->SetSprite(sprite);
    if (spMask) spMask->SetSprite(std::move(mask));
    thisPoint = cell;
    tID = id;
    completedAc = std::move(completed);
    StartCoroutine(Grow(energy, wait));
}

lf::Routine HS5001Holder::Grow(int energy, float wait) {
    // The seat is closed while the tree grows.
    if (StageManager* stage = StageManager::Instance()) stage->RegisterSeat(thisPoint, false);
    // It starts hidden and waits for the first wave.
    float t = 0;
    grown = 0;
    if (spColorMask) {
        lf::Color c = spColorMask->GetColor();
        c.a = 0;
        spColorMask->SetColor(c);
    }
    while (StageManager::Instance() && StageManager::Instance()->inFirst)
        co_await lf::NextFrame{};
    // It grows over the wait, on game time, its mask filling in.
    while (t < wait) {
        co_await lf::NextFrame{};
        t += lf::Time::DeltaTime();
        grown = wait > 0 ? std::min(1.0f, t / wait) : 1;
        if (spColorMask) {
            lf::Color c = spColorMask->GetColor();
            c.a = grown;
            spColorMask->SetColor(c);
        }
    }
    // Grown: its energy paid in at the tree, the seat open again.
    StageManager* stage = StageManager::Instance();
    if (stage) {
        stage->TakeEnegry(static_cast<float>(energy), 0, true, GetTransform().Position(), false, false);
        stage->RegisterSeat(thisPoint, true);
    }
    // The build's effect and sound; the holder goes and its owner hears which tree grew where.
    if (TowerManager* roster = TowerManager::Instance()) roster->EffectBuildAndSale(thisPoint);
    if (AudioController* audio = AudioController::Instance())
        audio->SoundPlay(AudioName::Battle_TowerBuild, &GetGameObject(), false, 0, false, 1);
    const std::function<void(int, lf::Vector3Int)> completed = completedAc;
    const int id = tID;
    const lf::Vector3Int cell = thisPoint;
    lf::Destroy(&GetGameObject());
    if (completed) completed(id, cell);
}
