/*
 * Plays a timed series of bursts as a coroutine and then hides its own object. Init supplies the
 * template and the camera, and must come before CreateEffect. Each CreateEffect restarts the
 * series, drawing on a list of burst objects that is filled up to kBursts and then reused.
 */
#include "units/props/GoldApple.h"

#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "foundation/audio/AudioController.h"

void GoldApple::Init(lf::Ref<lf::GameObject> burstTemplate) {
    prefab = std::move(burstTemplate);
    effList.clear();
    mainCam = lf::Camera::Main();
    if (lf::GameObject* above = lf::GameObject::Find(BattleScene::kAboveCanvas))
        canvas = &above->GetTransform();
}

void GoldApple::CreateEffect(lf::Transform* parent, float flightTime) {
    // An earlier series is stopped first; otherwise its last step would hide the object in the
    // middle of the new one. Nothing in this class shows the object again after a finished flight,
    // so that is left to the caller.
    StopAllCoroutines();
    StartCoroutine(Bursts(parent, flightTime));
}

lf::Routine GoldApple::Bursts(lf::Ref<lf::Transform> parent, float flightTime) {
    for (int i = 0; i < kBursts; ++i) {
        lf::GameObject* burst = nullptr;
        if (static_cast<int>(effList.size()) < kBursts) {
            if (prefab) {
                burst = lf::Instantiate(prefab.Get(), parent.Get());
                if (burst) burst->SetName(prefab->Name());
            }
            // An empty entry is stored when there is no template, so the list still fills up and
            // the sound and shake still run.
            effList.emplace_back(burst);
        } else if (effList[static_cast<size_t>(i)]) {
            burst = effList[static_cast<size_t>(i)].Get();
        }
        if (burst) {
            // The factors keep a fifth of the screen free on each side: at a width of 1000 pixels,
            // x falls between 200 and 800.
            burst->SetActive(true);
            // A random point of the screen's middle, on the board's plane.
            const float x = lf::Random::Range(0.2f, 0.8f) * static_cast<float>(lf::Screen::Width());
            const float y = lf::Random::Range(0.2f, 0.8f) * static_cast<float>(lf::Screen::Height());
            if (mainCam) {
                lf::Vector3 at = mainCam->ScreenToWorldPoint({x, y, 0});
                at.z = 0;
                burst->GetTransform().SetPosition(at);
            }
        }
        AudioController::Instance()->SoundPlay(AudioName::I03_explode);
        if (StageManager* stage = StageManager::Instance()) stage->CameraShake(0.5f);
        // The waits add up to the flight time: a flight of 3 seconds has ten waits of 0.3 seconds,
        // the last one after the tenth burst.
        co_await lf::WaitForSeconds{flightTime / kBursts};
    }
    co_await lf::NextFrame{};
    GetGameObject().SetActive(false);
}
