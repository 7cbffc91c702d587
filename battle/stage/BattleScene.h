#pragma once

#include <functional>

#include "battle/board/BattleLayers.h"

class StageManager;
namespace lf {
class GameObject;
}

// The four battle scenes ("NormalStage", "ChallengeStage", "ClimbStage", "DailyStage") share one set of
// objects, built here: the tile grid with the seat and ground maps, the board's pictures, the cave's
// marker, the parents of seats, barriers, towers, projectiles, effects and the hero, the camera rig with
// its two cameras, the interface canvases and roots, the battle pool, the battle's window manager, and
// last the controller object. The names and paths below are the ones the battle finds them by.
class BattleScene {
  public:
    // Objects and paths.
    static constexpr const char* kGrid = "Grid";
    static constexpr const char* kSeatTilemap = "SeatTilemap";
    static constexpr const char* kTilemap = "Tilemap";
    // Road cells shown while the road's picture has no art.
    static constexpr const char* kRoadTilemap = "RoadTilemap";
    static constexpr const char* kBackground = "Background";
    static constexpr const char* kRoad = "Road";
    static constexpr const char* kBlackground = "Blackground";
    static constexpr const char* kEntry = "Entry";
    static constexpr const char* kSceneObj = "SceneObj";
    static constexpr const char* kSeatParent = "SceneObj/SeatParent";
    static constexpr const char* kBarrierParent = "SceneObj/BarrierParent";
    static constexpr const char* kTowerParent = "SceneObj/TowerParent";
    static constexpr const char* kBulletParent = "SceneObj/BulletParent";
    static constexpr const char* kEffectParent = "SceneObj/EffectParent";
    static constexpr const char* kHeroParent = "HeroParent";
    static constexpr const char* kCanvasParent = "CanvasParent";
    static constexpr const char* kCameraParent = "CanvasParent/CameraParent";
    static constexpr const char* kMainCamera = "CanvasParent/CameraParent/Main Camera";
    static constexpr const char* kAboveCamera = "CanvasParent/CameraParent/Above Camera";
    static constexpr const char* kCanvas = "CanvasParent/Canvas";
    static constexpr const char* kCanvasTop = "CanvasParent/Canvas/Top";
    static constexpr const char* kBtnWin = "CanvasParent/Canvas/Top/BtnWin";
    static constexpr const char* kBtnQuick = "CanvasParent/Canvas/Top/BtnQuick";
    static constexpr const char* kArriveText = "CanvasParent/Canvas/BossArrived/imgArriveText";
    static constexpr const char* kAboveCanvas = "CanvasParent/AboveCanvas";
    static constexpr const char* kUnitInfoParent = "CanvasParent/AboveCanvas/UnitInfoParent";
    static constexpr const char* kEndCanvas = "CanvasParent/EndCanvas";
    static constexpr const char* kController = "StageManager";

    // Where the top bar of the interface sits (reference pixels above the centre).
    static constexpr float kTopY = 560;
    // Half the height the cameras show unless the screen's shape asks for another.
    static constexpr float kCameraSize = 7.5f;

    // Physics layers and tags of the battle.
    static constexpr int kLayerIUnit = BattleLayers::IUnit;
    static constexpr int kLayerTower = BattleLayers::Tower;
    static constexpr int kLayerSeat = BattleLayers::Seat;
    static constexpr int kLayerHero = BattleLayers::Hero;
    static constexpr int kLayerBullet = BattleLayers::Bullet;
    static constexpr const char* kTagBarrier = "Barrier";
    static constexpr const char* kTagEnemy = "Enemy";
    static constexpr const char* kTagSeat = "Seat";
    static constexpr const char* kTagHero = "Hero";

    // Names the layers "IUnit", "Tower", "Seat", "Hero" and "Bullet" (again after an engine reset).
    static void DefineLayers();

    // Builds the shared objects into the active scene and adds the controller made by `controller` to
    // the controller object, last, so that it finds everything when it wakes.
    static StageManager* Build(const std::function<StageManager*(lf::GameObject&)>& controller);
};

namespace lanternfield {

// Registers the four battle scenes and the battle's templates (the barrier shapes of
// "ABPrefab/Barrier/Common", the teleport marker "TP" of "ABPrefab/Common/General"). Scene and template
// registrations end with an engine reset; the program calls this once at start-up, before the
// foundation's scenes, which leave names already registered alone.
void RegisterBattleScenes();

}  // namespace lanternfield
