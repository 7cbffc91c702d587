#pragma once

#include <any>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/hud/CritUI.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/events/GameEvent.h"
#include "foundation/records/AwardType.h"
#include "foundation/records/PropType.h"
#include "towers/talents/TalentStatistical.h"
#include "towers/talents/TowerTalentRarity.h"

namespace lf {
class Button;
class Camera;
class Canvas;
class GameObject;
class Image;
class LayoutElement;
class Outline;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace lf
class ChestInfo;
class ClimbBattleResult;
class EnergyAnimControler;
class EnergyFollow;
class HeroSkillBehaviour;
class ItemSkill;
class ItemToucher;
class NormalBattleResult;
class SpeicalTalentFocus;
class StageConfig;
class Toucher;
class UIBase;
class UIBattleShow;
class UICommonMsg;
class UIOperation;
class UIStaticInfo;

// The heads-up display of one battle scene and the entry through which the battle reaches the screen:
// the energy and wave counters, the pause button (whose first press starts the battle), the speed and
// settings buttons, the two hero-skill buttons, the round progress bar with the quick-next-round
// button, the floating texts over the board (energy gains, crits, talent names), toasts, the preview of
// a held tower button, the description panel, the invalid-tap marker, the banners, the rings over a seat
// (`UIOperation`) and the talent statistics panel, and the routing of a finished battle to its result
// window with the blur behind it.
//
// A component of the scene object "CanvasParent"; Instance() is set when it wakes and cleared when it
// goes. Its parts are found by path under its object when it wakes (a test may set them after).
// Clocks: the progress bar and the banner's fade on game time; the invalid-tap marker, toasts and the
// talent names on real time.
class UIManager : public lf::Component {
  public:
    static UIManager* Instance();

    UIManager() = default;
    UIManager(const UIManager& other);
    ~UIManager() override;

    // ---- Fields ----
    lf::Ref<lf::Canvas> aboveCanvas;
    lf::Ref<lf::Canvas> canvas;
    lf::Ref<lf::Canvas> endCanvas;
    lf::Ref<lf::Camera> cameraMain;
    lf::Ref<lf::Camera> cameraAbove;
    lf::Ref<lf::Camera> cameraEnd;
    lf::Ref<lf::Text> txtEnergy;
    lf::Ref<lf::Text> txtWave;
    lf::Ref<lf::Button> btnOperation;
    lf::Ref<lf::Button> btnSpeed;
    lf::Ref<lf::Text> mTxtSpeed;
    lf::Ref<lf::Button> btnPause;
    lf::Ref<lf::Image> imgPause;
    std::array<std::shared_ptr<const lf::Sprite>, 2> speedAndPaueSprite{};
    lf::Ref<lf::Image> imgBarrierAllClear;
    lf::Ref<Toucher> skl01;
    lf::Ref<Toucher> skl02;
    lf::Ref<ItemToucher> item01;
    lf::Ref<ItemToucher> item02;
    lf::Ref<ItemToucher> item03;
    lf::Ref<lf::RectTransform> rectDescrPanel;
    lf::Ref<lf::LayoutElement> rectDescr;
    lf::Ref<lf::Text> txtDescrTitle;
    lf::Ref<lf::Text> txtDescrContent;
    lf::Ref<::UIOperation> UIOperation;
    lf::Ref<lf::GameObject> InvailRegionGo;
    lf::Ref<UIStaticInfo> mStaticInfo;
    lf::Ref<lf::Transform> EUIParent;
    lf::Ref<lf::GameObject> BossArrivedGo;
    bool disableReturnBtn = false;
    // Energy below zero is shown in this colour, with the counter's outlines.
    lf::Color colorRed{1, 0.23137255f, 0.23137255f, 1};
    std::vector<lf::Ref<lf::Outline>> outLines;
    lf::Ref<lf::GameObject> eFollowPrefab;
    std::vector<lf::Ref<EnergyFollow>> eFollowList;
    lf::Ref<lf::GameObject> eFollowBigPrefab;
    std::vector<lf::Ref<EnergyFollow>> eFollowBigList;
    lf::Ref<lf::GameObject> critUIPrefab;
    std::shared_ptr<CritUI::Queue> critUIQueue = std::make_shared<CritUI::Queue>();
    lf::Ref<lf::GameObject> firsrPauseEntryGo;
    lf::Ref<lf::GameObject> bubbleFirstPauseGo;
    float bubbleSizeSpace = 5;
    float bubbleOffest = 10;
    bool gamePause = true;
    float currSpeed = 1;
    bool activeQuickNextRound = false;
    // Listeners of the quick-next-round button.
    GameEvent<> onQuickNextRoundUse{"UIManager.onQuickNextRoundUse"};
    std::shared_ptr<const lf::Sprite> useSp;
    std::shared_ptr<const lf::Sprite> usedSp;
    lf::Ref<lf::GameObject> goQuickNexrRound;
    lf::Ref<lf::Image> ImaQuickNextRound;
    lf::Ref<lf::Button> btnQuickNextRound;
    lf::Ref<lf::GameObject> progressGo;
    lf::Ref<lf::Image> progressFill;
    lf::RoutineHandle progressCor;
    lf::Ref<EnergyAnimControler> energyAnim;
    lf::Ref<lf::Transform> transEnergyTarget;
    lf::Ref<UICommonMsg> uiCommonMsg;
    lf::Ref<UIBattleShow> uiBattleShow;
    lf::Ref<lf::GameObject> talentFocusPrefab;
    std::deque<lf::Ref<SpeicalTalentFocus>> focusList;
    lf::Ref<lf::Transform> UnitInfoParent;
    lf::Vector3 worldEnterPosition;
    lf::RoutineHandle InvailRegionCor;

    // ---- Set-up and counters ----
    void Init(const StageConfig& useConfig, bool disableHeroSkill, bool disableReturnBtn,
              bool disableItemSkill, bool disableBtnSpeed);
    void SetHeroSkill(HeroSkillBehaviour* skl1, HeroSkillBehaviour* skl2);
    void CloseHeroSkill2();
    void SetItemSkill(ItemSkill* i01, ItemSkill* i02, ItemSkill* i03);
    // The prop button of `type` reads its count again (`count` is not used).
    void SetItemCount(PropType type, int count);
    void UpdateEnergyText(float energy);
    void UpdateWaveText(int roundNow, int roundMax);

    // ---- Buttons ----
    void OnPauseClick();
    void OnSpeedClick();
    void OnSettingClick();
    // The fast speed of this battle: the super speed with the setting on and a pass, else the time speed.
    float GetFastSpeed() const;
    void SetSpeed(float speed);
    // The multiplier the speed label shows for `speed`.
    float GetShowSpeed(float speed) const;

    // ---- First pause, progress, quick next round ----
    void StageFirstPause();
    void SetFirstPauseEntry();
    void SetBubbleFirstPause();
    void SetProgressGo(float beginTime, float finalTime);
    void ActiveQuickNextRound(bool set);
    void SetQuickNextRound(bool set);
    void OnQuickNextRoungClick();
    void FlagEnemyBegin(lf::Vector3 worldPosition, int faceTo);

    // ---- Floating over the board ----
    void EnegryUIFollow(lf::Vector3 worldPosition, float energy);
    void EnegryUIFollowBig(lf::Vector3 worldPosition, float energy);
    void DisplayCritDamage(lf::Transform* target, float damage, bool isBarrier);
    void DisplayTalentFocus(const std::vector<std::string>& contentList,
                            const std::vector<TowerTalentRarity>& rarityList, lf::Transform* tower);
    void Keep(SpeicalTalentFocus* focus);
    void DisplayTalentStatisticalPanel(const TalentStatistical& data);
    void CreateEnergyAni(std::function<void()> ac, std::function<void()> frameAC, lf::Transform* trans,
                         int count, lf::GameObject* objPrefab, lf::Transform* targetTrans, int Xnegative);
    EnergyAnimControler* EnergyAnim();

    // ---- Messages, tips, preview, panels, markers, banners ----
    void ShowCommonMsg(std::string_view msg);
    void ShowPropTips(lf::Vector3 pos, AwardType awardType, const std::string& rewardThing);
    void BattleCommonShow(lf::Vector2 bornPos, const std::string& towerID);
    void CloseBattleCommonShow();
    void OpenDescrPanel(const std::string& title, const std::string& content, lf::Vector3 oriPosition);
    void CloseDescrPanel();
    // The marker at a screen point (pixels, y down).
    void ClickInvalidRegion(lf::Vector3 mousePosition);
    void OpenBarrierAllClear();
    void ShowBossArrived(bool show);
    lf::Routine GetYieldTimeWithoutTimeScale(float time);

    // ---- Result routing ----
    void Blur();
    UIBase* NormalModelWin(std::shared_ptr<NormalBattleResult> result);
    UIBase* NormalModelDefeat(std::shared_ptr<NormalBattleResult> result);
    UIBase* ClimbModelWin(std::shared_ptr<ClimbBattleResult> result);
    UIBase* ClimbModelDefeat(std::shared_ptr<ClimbBattleResult> result);
    void OpenWinPineDailyModel(int dailyIndexNow, bool hasNextStage, bool isDiamondChest,
                               const ChestInfo& awardInfo, std::function<void(int)> chooseCallBack);
    void OpenDefeatPineDailyModel(int dailyIndexNow, std::function<void(int)> chooseCallBack);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // Finds the parts under this object and the scene's cameras.
    void FindParts();
    // A world point through `camera` into `rect`'s space.
    static bool WorldToLocal(lf::Camera* camera, lf::Vector3 world, const lf::RectTransform& rect,
                             lf::Vector2& local);
    static bool ScreenToLocal(lf::Vector2 screen, const lf::RectTransform& rect, lf::Vector2& local);
    lf::RectTransform* AboveRect() const;
    // The enemy entry point in `aboveCanvas`'s space.
    lf::Vector2 EntryLocal() const;
    void FollowEnergy(lf::Vector3 worldPosition, float energy, bool big);
    lf::Routine YieldProgress(float beginTime, float finalTime);
    lf::Routine InvalidRegion(float time);
    lf::Routine BarrierAllClearFade();
    void PauseIcon(int sprite);
    // Opens a result window by id with the record as its one argument.
    UIBase* OpenResult(int id, std::any record);
    void ReportButton(int page, int button, const char* name);

    bool clicksBound_ = false;
    bool quickBound_ = false;
    bool firstPauseBound_ = false;
};
