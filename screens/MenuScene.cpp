#include "screens/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/windows/UIEntry.h"
#include "screens/MenuTemplates.h"
#include "screens/climb/ClimbTemplates.h"
#include "screens/heroes/HeroScreenTemplates.h"
#include "screens/maps/MapsTemplates.h"
#include "screens/prepare/PrepareTemplates.h"
#include "screens/talents/TalentScreenTemplates.h"

namespace lanternfield {

void RegisterMenuScene() {
    MenuTemplates::RegisterAll();
    PrepareTemplates::RegisterAll();
    MapsTemplates::RegisterAll();
    ClimbTemplates::RegisterAll();
    HeroScreenTemplates::RegisterAll();
    TalentScreenTemplates::RegisterAll();
    lf::SceneManager::Register("UIScene", [](lf::Scene&) {
        // The scene holds only its entry; the window manager and the main panel come with the canvas.
        lf::GameObject::Create("UIEntry")->AddComponent<UIEntry>();
    });
}

}  // namespace lanternfield
