#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/board/Barrier.h"
#include "battle/board/BarrierKind.h"
#include "battle/results/BattleRewardGold.h"
#include "battle/results/BattleWindowHost.h"
#include "battle/results/ResultChoice.h"
#include "battle/stage/StageSteps.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Vector3Int.h"
#include "engine/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/events/GameEvent.h"
#include "foundation/events/IMsgReceiver.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/Award.h"
#include "foundation/records/HeroClass.h"
#include "foundation/records/MapConfig.h"
#include "foundation/records/MapPoint.h"
#include "towers/core/IUnit.h"

namespace lf {
class Camera;
class GameObject;
class Grid;
class SpriteAtlas;
class SpriteRenderer;
class Sprite;
class Tilemap;
class Transform;
struct Tile;
}  // namespace lf
class Barrier;
class EnemySkillBehaviour;
class GlobalConfig;
class Hero;
class HeroSkillBehaviour;
class PathTrail;
class ItemSkill03;
class StageConfig;
class TowerTalent;

// The controller of one battle scene ("NormalStage", "ChallengeStage", "ClimbStage", "DailyStage"): it
// loads the stage, fits the cameras, builds the battle (board, hero, props, roster, spawner, guide), runs
// the rounds, keeps the battle energy and the base HP, and settles the end of the battle. It is a
// component of the scene's controller object; Instance() is set when it wakes and cleared when it goes,
// so two battles share nothing. The modes subclass it and override its virtual operations.
//
// Clocks: the set-up and the rounds run on game time; the boss display, the overlay and the seat fades
// run on real time; the seat fades' delays on game time.
class StageManager : public lf::Component, public IMsgReceiver, public BattleWindowHost {
  public:
    // How the battle ended; the first end settled is the only one.
    enum class BattleEnd { None, Win, Defeat, Revive };

    // The controller of the running battle; none outside a battle.
    static StageManager* Instance();

    StageManager() = default;
    StageManager(const StageManager& other);
    ~StageManager() override;

    // ---- Scene objects (found when the object wakes) ----
    lf::Ref<lf::Grid> tileGrid;
    lf::Ref<lf::Tilemap> mapSeat;
    lf::Ref<lf::Tilemap> map;

    // ---- Stage ----
    std::shared_ptr<const StageConfig> currConfig;
    const GlobalConfig* globalConfig = nullptr;
    // This battle's copy of the stage's map: the hidden-tower draw marks it, never the shared asset.
    MapConfig currMap;

    // ---- Board ----
    lf::Ref<lf::Transform> seatParent;
    lf::Ref<lf::Transform> barrierParent;
    std::vector<lf::Ref<Barrier>> barrierList;
    lf::Vector3Int item102Position;
    lf::Vector3Int cavePositoin;

    // ---- Rounds ----
    int round = 0;
    GameEvent<int> OnRoundChange{"StageManager.OnRoundChange"};
    GameEvent<int> OnRoundChange1017{"StageManager.OnRoundChange1017"};
    GameEvent<float> OnEnegryChange{"StageManager.OnEnegryChange"};
    bool autoNextRound = true;
    bool inFirst = true;
    GameEvent<> acForFirstPauseCompleted{"StageManager.acForFirstPauseCompleted"};

    // The path trail on the controller's object, handed to the spawner.
    lf::Ref<PathTrail> pathTrail;

    // ---- Hero, camera, overlay ----
    lf::Ref<Hero> currHero;
    lf::Ref<lf::Transform> cameraTr;
    lf::Vector3 cameraOri;
    float gameBeginTime = 0;
    lf::Ref<lf::SpriteRenderer> blackgroundSP;
    lf::TweenHandle bgTween;
    lf::AnimationCurve bgCurve;
    lf::Color ColorBegin{0, 0, 0, 0.6f};
    lf::Color ColorEnd{0, 0, 0, 0};
    float duration = 1.5f;

    // ---- Battle end ----
    bool AllBarrierClear = false;
    bool isResurgenced = false;
    int reviveCount = 0;
    bool closeAD = false;
    float useHiddenDiff = 1;

    // ---- Atlases and templates ----
    std::shared_ptr<const lf::SpriteAtlas> GeneralAtlas;
    std::shared_ptr<const lf::SpriteAtlas> ThemeAtlas;
    std::shared_ptr<const lf::SpriteAtlas> SkillAtlas;
    std::shared_ptr<const lf::SpriteAtlas> TowerAtlas;
    lf::TweenHandle mapSeatTweener;
    lf::Ref<lf::GameObject> barrierSglePrefab;
    lf::Ref<lf::GameObject> barrierHorPrefab;
    lf::Ref<lf::GameObject> barrierVerPrefab;
    lf::Ref<lf::GameObject> barrierQuaPrefab;

    // ---- Energy and base HP ----
    float getGold = 0;
    float getExp = 0;
    float barrierEnegryBuff = 0;
    int Shield = 0;
    bool hpProtect = false;

    // ---- Registers of per-battle state on shared assets ----
    // Talents are shared assets; the live enemy and hero skills are components of this battle.
    std::vector<std::shared_ptr<TowerTalent>> talentList;
    std::vector<lf::Ref<EnemySkillBehaviour>> skillList;
    std::vector<lf::Ref<HeroSkillBehaviour>> hSkillList;

    // The third battle prop (a live component of this battle), kept for its free cast at a revive.
    lf::Ref<ItemSkill03> ItemSkill03_;

    // The guide that runs in this battle.
    std::string gDataName;

    // ---- Test mode ----
    int winInt = 0;

    // The calls into the interface, the input, the guide, the roster, the spawner and the hero. Those
    // whose class is in the battle are filled when the controller wakes (WireSteps); a test may put its
    // own in their place before the set-up runs.
    StageSteps steps;

    // ---- Operations other parts call ----
    virtual void LoadStageConfig();
    virtual void SetResolution();
    void RoundPrepare();
    void RoundStart();
    virtual void EnterNextRound();
    virtual void DisplayBossArrived();
    void RegisterTalent(std::shared_ptr<TowerTalent> talent);
    void RegisterSkill(lf::Ref<EnemySkillBehaviour> skill);
    void RegisterHSkill(lf::Ref<HeroSkillBehaviour> skill);
    void ResetAll();
    void CameraShake(float seconds);
    lf::Routine GetYieldTimeWithoutTimeScale(float time);
    void PlayBlackGroundAnim(float d);
    void SetBlackGround(lf::Color color);
    void SetBossArriveText();
    void StartWinCor();

    // ---- Energy and base HP ----
    float Energy() const { return _energy; }
    void SetInitEnergy();
    float CheckEnergyCost(float energy, float off) const;
    void EnegryCost(float energy, float off);
    float CheckEnergyAdd(float energy, float buff, bool isBarrier) const;
    void TakeEnegry(float energy, float buff, bool showFollowUI, lf::Vector3 worldPosition, bool isBarrier,
                    bool isChest);
    void TakeResourceWhenEnemyKill(float energy, float gold, float exp, lf::Vector3 worldPosition);
    void SetHp(int setValue) { _hp = setValue; }
    void SetHpChange(int changeValue);
    int GetHp() const { return _hp; }
    virtual int GetUseHpMax();
    virtual int GetOriHpMax();
    virtual void InitHiddenDiff();
    virtual float GetUseEnemyHpValue();
    virtual float GetUseBarrierHpValue(int mapFive);

    // ---- Board (map build, seats, towers, hero) ----
    virtual void LoadAtlas();
    virtual std::vector<std::shared_ptr<const lf::Sprite>> SearchTowerIcon(
        const std::vector<std::string>& ids);
    virtual std::vector<std::string> SearchTowerDes(const std::vector<std::string>& ids);
    virtual void CreateMap(const std::string& abName, const std::string& roadName, MapPoint& heroMapPoint,
                           lf::Vector3Int& heroPoint);
    virtual void RegisterSeat(lf::Vector3Int point, bool set);
    virtual void CreatSeatWhenBarrierBreak(lf::Vector3Int cell);
    virtual void CreatTowerWhatever(const std::string& targetID, lf::Vector3Int cell, int lv);
    virtual void CreatTowerWhatever(int targetI, lf::Vector3Int cell, int lv);
    virtual void CreateTP(int sub, lf::Vector3Int position, std::shared_ptr<const lf::Sprite> sp);
    // The hero's skills may add tower ids to `useTowerList`, which the roster and the build ring get after.
    virtual void CreatHero(const MapPoint& point, lf::Vector3Int cell, HeroClass useClass, int skinID,
                           bool disableHeroSkill, std::vector<std::string>& useTowerList);
    virtual lf::Ref<lf::GameObject> GetHeroPrefab(HeroClass useClass);
    lf::Routine DisplayMapSeat(float endvalue, float durantion, float changeDuration, float beginValue);
    void SetSeatAlphaLoop();
    virtual lf::Routine FixBug();

    // ---- Barriers ----
    virtual void RandomTowerInBarrier();
    virtual void CreatBarrier(int pointThree, int sub, lf::Vector3Int cell, const MapPoint& point);
    virtual void CreatBarrier(int pointThree, int sub, lf::Vector3Int cell,
                              const std::vector<MapPoint>& points, std::shared_ptr<const lf::Sprite> sp);
    void CreatBarrierTreasure(lf::Vector3Int cell, const MapPoint& point);
    lf::GameObject* CreatBarrierSpecial(lf::Vector3Int cell, const MapPoint& point);
    virtual void OnBarrierBreakSingle(Barrier* barr, const MapPoint& point, BarrierKind kind,
                                      lf::Vector3Int cell);
    virtual void OnBarrierBreak(Barrier* barr, const std::vector<MapPoint>& points, BarrierKind kind,
                                lf::Vector3Int cell);
    virtual void CheckAllBarrierBreak();
    virtual lf::Ref<lf::GameObject> GetBarrierPrefab(int sub);
    std::shared_ptr<const lf::Tile> BarrierTile(const std::string& pattern, int three);
    std::shared_ptr<const lf::Sprite> BarrierSprite(const std::string& pattern, int three) const;
    virtual void SendDamageToAllBarrier(float damage, KillAction beKillAc);

    // ---- Props and guides ----
    virtual void ItemSkillInit();
    virtual void KeepItemSkill3();
    struct StartGuideFlags {
        bool need = false;
        bool guideControlRound = false;
        bool disableReturnBtn = false;
        bool disableHeroSkill = false;
        bool disableItemSkill = false;
        bool disableBtnSpeed = false;
    };
    virtual StartGuideFlags NeedStartGuide();
    virtual void CreateGuide(lf::Transform* parent);
    virtual void StartGuide();
    virtual void PointGameStart(float hiddenDiff);

    // ---- The end of the battle ----
    // The end settled for this battle (None while it goes on). The first end wins: a second lethal hit,
    // or a victory racing a defeat in the same frame, starts nothing more. A revive offer is settled as
    // Revive; a revive taken makes the battle go on (None again), a revive refused turns into the defeat.
    BattleEnd SettledEnd() const { return settledEnd_; }
    // The revive offer at 0 HP: a real second, then the offer window while a video is ready, else the
    // defeat. 1 (video watched to its reward) and 2 (paid) revive; any other answer is the defeat.
    virtual lf::Routine DeadWaitPlayerChoose();
    // The revive: back to the full base HP, the third prop cast for free, losses ignored for 11 s of
    // real time.
    virtual lf::Routine Resurgence();
    virtual lf::Routine Defeat();
    virtual lf::Routine Win();
    // The ways out; each sets the battle pool's end flag, clears the time-scale requests and loads a
    // scene. Next stage (the menu after a chapter's last stage or the first chapter's first half).
    virtual void NextGame();
    // The same stage again; no defeat is counted.
    void Restart() override;
    // Back to the menu ("UIScene").
    virtual void ExitWhenEnd();
    // Leaving from the settings window: a defeat is counted after more than 60 s of game time.
    void ExitWhenPause() override;
    // Under a minute of game time since the battle began.
    bool IsInOneMinute() override;
    // No round started yet.
    bool InFirst() override;
    // The battle interface's toast and reward tip, for the battle's windows.
    void ShowCommonMsg(const std::string& msg) override;
    void ShowPropTips(lf::Vector3 pos, AwardType awardType, const std::string& rewardThing) override;
    // Stars 0 .. 3 from the base HP against its ceiling.
    virtual int GetStageValue();
    // The chapter's run of defeats: 1 victory (back to 0), 0 leaving (counted after a minute), else +1.
    virtual void CollectionProcess(int endType);
    // Pays the battle's gold (and the clear gold) into the profile, doubled by the ad buff and with the
    // chapter pass's 20 % of the base; not written here.
    virtual void CollectionResource(bool hasStageClear, bool isDoubleGold, int& goldBefore, int& goldNow,
                                    int& goldBase);
    virtual void CollectionResourceWhenAdDouble(int goldBase);
    // The end-of-battle analytics point.
    virtual void PointGameEnd(float duration, bool isPassed, float hiddenDiff);
    struct EndGuideFlags {
        bool need = false;
        bool disableReturnBtn = false;
        bool disableContinueBtn = false;
        bool disableTalentBtn = false;
    };
    virtual EndGuideFlags NeedEndGuide(bool isWin);
    // The end guide under the interface's end canvas.
    void ShowGuideEnd();
    // The profile holds a cleared result (more than 0 stars) of the running stage.
    bool IsPassed() const;
    // Saves a victory's result (the better of the old and the new) and raises the stage-end events.
    void SaveProcess();
    // The victory's gold, doubled while the profile's ad buff is under an hour old.
    BattleRewardGold GetBattleReward();
    // The four clear awards: the stage's random draw, or its guide awards at the first clear.
    std::array<Award, 4> GetSettlementReward(bool passed);
    // Asks the native side for a video and an interstitial when none is ready (unless ads are off).
    void CheckAD();
    // Shows a ready interstitial to a player past the first five stages who has never paid.
    void ShowInterstitialAD();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The set-up routine, started before the first frame.
    lf::Routine SetUp();
    // The boss arrival display.
    virtual lf::Routine YieldDisplayBoss();
    void GameStart(const QMsgDispatcher::ParamList& params);
    void GamePause(const QMsgDispatcher::ParamList& params);
    void GameResume(const QMsgDispatcher::ParamList& params);
    // Settles the battle's end once: false (and nothing changes) when an end is already settled.
    bool SettleEnd(BattleEnd end);
    // Waits frame by frame until `choice` is answered.
    static lf::Routine WaitForChoice(ResultChoice choice);
    // The way out a result window's answer names: 1 the next battle (with `again`, this battle again),
    // anything else the menu.
    void TakeWayOut(const ResultChoice& choice, bool again);
    // The running scene loaded again (Restart) or the menu (ExitWhenEnd), after the end flag is set.
    void LoadSceneAfterEnd(const std::string& sceneName);
    void WireSteps();
    // Fills the scene's roster's calls into the rings, the input and the talent panels.
    void WireRoster();
    // The key of the boss display's time-scale requests, apart from the controller's own.
    int BossDisplayKey() const;
    void OpenTestMode();
    void OnTestWinClick();
    void OnTestQuickClick();
    // A stage that cannot be built (no configuration, no map, no theme) goes back to the menu.
    bool CheckStageAssets();

    float _energy = 0;
    int _hp = 0;
    bool configLoaded_ = false;

    // The tile of a picture, made once per battle (drawn as a shape when the picture is missing).
    std::shared_ptr<const lf::Tile> TileOf(const std::string& bundle, const std::string& name);
    void CreateMapBarrier(int x, int y, lf::Vector3Int cell, const MapPoint& point);
    // The stand-in of a road cell while the road's picture has no art: a shape labelled by its sub kind.
    std::shared_ptr<const lf::Tile> RoadCellTile(int sub);
    void DecorateEntry(lf::SpriteRenderer* entry, const std::string& theme, const MapPoint& point);
    // Barrier HP from the cell's HP level: 1 for a level without a positive entry in the tuning list.
    float BarrierHitPoints(const MapPoint& point);
    Barrier* TakeBarrierObject(int sub, lf::Vector3Int cell);
    Barrier::SingleBreak SingleBreakAction();
    void MarkMapCell(const Barrier& barrier, size_t index);
    void RemoveBarrier(Barrier* barr);
    void OpenBrokenCell(lf::Vector3Int cell, const MapPoint& point);
    // Scratch list of the damage to every barrier.
    std::vector<lf::Ref<Barrier>> tempList;

  private:
    std::map<std::string, std::shared_ptr<const lf::Tile>> tiles_;
    lf::Ref<lf::GameObject> tpPrefab_;
    lf::Ref<lf::GameObject> boardRoot_;
    BattleEnd settledEnd_ = BattleEnd::None;
    // A wave's end that came while the revive was offered, taken up by the revive.
    bool roundEndHeld_ = false;
    // The revive's protection effect, hidden when the protection ends.
    lf::Ref<lf::GameObject> reviveEffect_;
    bool messagesRegistered_ = false;
};
