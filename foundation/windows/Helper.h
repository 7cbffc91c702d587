#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/SpriteAtlas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/audio/AudioName.h"
#include "foundation/records/Award.h"
#include "foundation/records/AwardType.h"
#include "foundation/records/BoxFrom.h"
#include "foundation/records/ChestInfo.h"
#include "foundation/records/ConsumeType.h"
#include "foundation/records/EndAni.h"
#include "foundation/records/GameSystem.h"
#include "foundation/records/HeroClass.h"
#include "foundation/records/PropType.h"
#include "foundation/records/ResourceType.h"
#include "foundation/records/TalentUpCost.h"
#include "foundation/records/TowerClass.h"
#include "foundation/windows/TipsEnum.h"
#include "foundation/windows/UIOpenOrCloseEnum.h"

namespace lf {
class DateTime;
class Image;
class RectTransform;
class SkeletonData;
class Text;
class TimeSpan;
class Transform;
}  // namespace lf

// The game's shared helpers, all static, main thread only. Helper.cpp holds the interface side: the
// atlas cache and icon lookups, the common window shortcuts and button sounds, window open and close
// animations, the counting number, skeleton asset lookups and small layout helpers. HelperRules.cpp holds
// the game rules: grants of rewards and currencies into the profile (with their game event and analytics),
// day roll-over and server-time tests, feature unlocks, the paying-player and interstitial rules and the
// display numbering of the first chapter. The grants change the profile only through SaveData and never
// write it: each caller writes after its own change.
class Helper {
  public:
    // ---- rewards and currencies (HelperRules.cpp) ----
    // Every amount is signed (negative spends) and every method text names the source for analytics.
    // In order: OnResourceSpend (type, addValue), the new total (current + addValue, held within the int
    // range) saved, the menu's counter refreshed when isUpdate and the menu's manager exists, then a
    // coin-cost event (addValue <= 0) or a coin-gain event with the new total. No check against a
    // negative total: callers test affordability first.
    static void SaveDiamondOrGold(ResourceType type, int addValue, std::string_view method, bool isBuildCost,
                                  bool isUpdate);
    // Talent pieces += addValue; a piece-cost event with -addValue (addValue <= 0), else a piece-gain event.
    static void SaveTalentPiece(const std::string& talentId, std::string_view method, int addValue);
    // Hero pieces += addValue; no analytics.
    static void SaveHeroPiece(HeroClass heroClass, int addValue);
    // Prop count += addValue; an item event.
    static void SaveProp(PropType type, int addValue, std::string_view method);
    // The wall level of talentId := clamp(level + addValue, 0, 5); raises OnTowerTalentLevelUp (also when
    // the level stays at the cap), saves the level (fighting power recomputed) and reports it.
    static void SaveNewTalent(const std::string& talentId, std::string_view rawTalentName, int addValue);
    // Grants one award (amounts truncated toward zero): gold, diamonds, props by digit, talents (a pool
    // code is first drawn into a concrete award, or 500 gold when nothing can be drawn), battle-pass points
    // and hero pieces; any other type is logged "未找到需要保存的资源类型:" and not granted. With isShow the
    // granted award is shown alone in the menu's prize pop-up.
    static void SaveResource(const Award& currAward, std::string_view method, bool isShow);
    // Grants a chest's contents (each non-zero part: diamonds, gold, props 1 to 3, talent pieces, hero
    // pieces, in that order) and appends one award per granted part to `awards`.
    static void SaveResouce(const ChestInfo& info, std::vector<Award>& awards, std::string_view method,
                            bool isBuildCost);
    // The award granted for `award`: a talent award whose key is a pool code (none, "0", "TTW0" to
    // "TTW3") becomes a drawn talent (through GameHooks::GetSingleRandomTalent), or the 500-gold default
    // when nothing can be drawn; any other award is returned as it is.
    static Award ChangeAeward(const Award& award);

    // ---- rules (HelperRules.cpp) ----
    // False while the server time is not known (with the time-not-ready message when isShowMsg); else
    // whether today's date (Global::DateTimeNow) is later than lastTime's.
    static bool IsAnotherDay(const lf::DateTime& lastTime, bool isShowMsg);
    static bool IsTimeReady(bool showMsg);
    // "UI_HelperText_TIME_UNREADY" as the menu's toast in "UIScene", else as the battle's toast.
    static void ShowTimeUNAlready();
    static bool CheckSystemUnlock(GameSystem system);
    // Owns anything bought with money: Hero4 or Hero5, one of the five bought skins, or a chapter pass.
    static bool IsVIP();
    // Past stage 5 of chapter 1.
    static bool IsShowInterstitialAD();
    static bool CheckHaveAnyBattlePass();
    static bool CheckHaveAllPurchaseSkin();
    static bool CheckAllHeroAndPurchaseSkin();
    // The talent is named by its asset name (its pieces' key).
    static bool CheckTalentUp(std::string_view talentName, const TalentUpCost& cost);
    static bool ResourceEnough(const TalentUpCost& cost);
    static bool CheckPieceEnough(std::string_view talentName, const TalentUpCost& cost);

    // ---- the first chapter shown as two (HelperRules.cpp); F0 = GlobalConfig::FirstTwoChapterStages[0] ----
    static void GetShowChapterAndStage(int realChapter, int realStage, int& showChapter, int& showStage);
    static int GetShowChapter(int realChapter, int firstageStatus);
    static int GetSelectShowChapter();
    static bool IsRealFirstChapterThrough();
    // Writes the selected chapter's progress "done/total" into txtStage.
    static void SetTxtStageShow(int currSelectChapter, int firstChapterStatus, lf::Text* txtStage);
    static std::string GetShowChapterName(int chapter);
    // The shown label "chapter-stage" of a real stage ("2-" + (s - F0) for the first chapter's second half).
    static std::string ShowStageLabel(int realChapter, int realStage);
    // The shown label of the next stage to play (Global::GetNextStageConfig's stage).
    static std::string NextStageLabel();
    // Shown chapter n as the carousel and the picker name it: n, "-", the localised name of its key.
    static std::string GetChapterName(int showChapter);
    // Whether the progress is at or past real stage (chapter, stage).
    static bool ProgressReached(int realChapter, int realStage);
    // Whether the chapter (and half of the first one) may be stored as the selected chapter: the first
    // half always, the second once F0 is cleared, chapter c of 2 or more once reached.
    static bool CheckCanSave(int realChapter, int firstChapterStatus);
    // Whether the chapter may be entered: what CheckCanSave allows, and also the chapter right after the
    // furthest one once its stage 50 is cleared; everything in test mode.
    static bool CheckChapterOpen(int realChapter, int firstChapterStatus);
    // The chapter to show after the battle loaded last, from the selected one: on past the first half
    // once F0 is reached, on past stage 50 once that stage is reached; unchanged otherwise (a defeat on
    // the furthest stage does not move on to a locked chapter).
    static void ChooseChapterAfterBattle(int& realChapter, int& firstChapterStatus);
    // An open chapter and half for the picker to store: a chapter beyond the open ones becomes the
    // furthest open one with its own half (0, or the first chapter's furthest open half); a locked second
    // half of the first chapter becomes the first half. Test mode keeps everything.
    static void ClampToOpenChapter(int& realChapter, int& firstChapterStatus);

    // ---- small computations (HelperRules.cpp) ----
    static float CacluteRate(float questDuration, const lf::TimeSpan& elapsed);
    static lf::TimeSpan CacluteTime(float questDuration, const lf::DateTime& start);
    static void GetExpRate(HeroClass heroClass, int& heroLevel, int& heroExp, int& needExp, float& rate);
    static TowerClass RandomPiece() { return TowerClass::None; }
    static PropType RandomProp();
    static bool IsOdd(int num) { return (num & 1) != 0; }

    using SpritePtr = std::shared_ptr<const lf::Sprite>;
    static constexpr const char* atlasFolder = "ABAtlas/";

    // Atlases by name: from the cache, else the asset `atlasName` of the bundle "ABAtlas/" + atlasName,
    // kept when found. A missing atlas is logged, not kept, and gives none.
    static std::shared_ptr<const lf::SpriteAtlas> GetSpriteAtlas(std::string_view atlasName);
    static std::shared_ptr<const lf::SpriteAtlas> GetAtlas(std::string_view atlasName);
    // Empties the atlas cache.
    static void AtlasInit();
    static void UIScenePreLoad();
    static void GameScenePreLoad();
    // Whether the cache holds the atlas.
    static bool AtlasCached(std::string_view atlasName);

    // Icons: the named sprite of one atlas, or none.
    static SpritePtr GetGeneralIcon(std::string_view iconName);
    static SpritePtr GetSkillIcon(std::string_view skillID);
    static SpritePtr GetMainIcon(std::string_view iconName);
    static SpritePtr GetTalentIcon(std::string_view skillID);
    static SpritePtr GetBattlePassIcon(std::string_view iconName);
    static SpritePtr GetTowerIcon(std::string_view towerID);
    static SpritePtr GetUISceneCommonIcon(std::string_view iconName);
    static SpritePtr GetTowerDetaiIcon(std::string_view iconName);
    static SpritePtr GetHeroDetailAtlas(std::string_view iconName);
    // "HeroIcon_{class}_{suit}" and "smallheroIcon_{class}_{suit}" of "MainAtlas".
    static SpritePtr GetHeroIcon(HeroClass heroClass, int suitIndex);
    static SpritePtr GetHeroSmallIcon(HeroClass heroClass, int suitIndex);
    // By hero name: "Girl" is class 1, another name gives the class digit in its fifth character
    // ("Hero3"); a name without one is logged and gives none.
    static SpritePtr GetHeroIcon(std::string_view heroName);
    static SpritePtr GetHeroSkillIcon(std::string_view thingType);
    static SpritePtr GetResourceIcon(ResourceType resourceType);
    // "HS" + class number + "00" + thingType.
    static std::string GetSkillNameWithIndex(HeroClass heroClass, std::string_view thingType);
    // The cost icon and its background from "MainAtlas"; both none for other kinds.
    static void GetSprite(ConsumeType consumeType, SpritePtr& icon, SpritePtr& background);
    // "MainBg1", or "MainBg2" in challenge mode, of the bundle "ABAtlas/Texture".
    static SpritePtr GetCommonBg();
    // The icon of an award; kinds without one (Star, EnemyBoss, unknown) are logged and give none.
    static SpritePtr SetRewardImg(AwardType type, std::string_view thingType);

    // Window shortcuts through the menu's window manager; nothing (logged) outside the menu.
    static void ShowBox(const std::vector<Award>& awards, const ChestInfo& info, BoxFrom boxFrom);
    static void ShowCommonPrize(const std::vector<Award>& awards, std::string_view method, BoxFrom boxFrom);
    static void ShowCommonPrizeLevelUp(const std::vector<Award>& awards, std::string_view method,
                                       BoxFrom boxFrom);
    static void ShowCommonPrizeSingle(const std::vector<Award>& awards,
                                      std::optional<lf::Vector3> appearPos = std::nullopt);
    static void ShowTowerDetail(std::string_view tempTower);
    static void ShowCommonTips(TipsEnum tipsEnum, std::string_view comeFrom);
    static void ShowCommonTips(ResourceType resType, std::string_view comeFrom);
    static void ShowCommonMsg(std::string_view msg);

    // Common sounds: 2D, not looped, on real time, volume 1.
    static void PlaySound(AudioName audioName);
    static void SoundCommonDown();
    static void SoundCommonClose();
    static void SoundLackMoney();
    static void SoundbtnUpstar();
    static void SoundBuyGold();
    static void SoundTriggerGold();
    static void SoundTriggerDia();

    // Window animations, on real time. The open form activates the object first; the close form leaves
    // it active. Kinds without an animation give an empty handle.
    static lf::TweenHandle UIOpenAni(lf::Transform* transform, UIOpenOrCloseEnum aniType,
                                     bool isScale = false);
    static lf::TweenHandle UICloseAni(lf::Transform* transform, UIOpenOrCloseEnum aniType);
    // Counts the number shown in txt to target over one second of real time; then, with bestFit,
    // SetBestFit(txt, 4).
    static lf::TweenHandle SetAni(lf::Text* txt, int target, bool bestFit = false);
    // Best fit on when the text is longer than bestFitLimit characters, off otherwise.
    static void SetBestFit(lf::Text* txt, int bestFitLimit);
    // Draws the image through the material "ImageGreyMaterial" of "ABPrefab/Common/General" (greyed when
    // the material is the grey one; unchanged when it cannot be loaded).
    static void SetGreyMaterial(lf::Image* image);

    // Skeleton assets.
    static std::shared_ptr<lf::SkeletonData> GetHeroAni(HeroClass classT, int suitIndex);
    static std::shared_ptr<lf::SkeletonData> GetHeroEndAni(HeroClass heroClass, int skinIndex, EndAni endAni);
    static std::shared_ptr<lf::SkeletonData> GetChapterSkeleton(int currChapter);
    // The asset names those lookups ask for.
    static std::string ChapterSkeletonName(int currChapter);

    // The localised name of a tower class; "" for other values.
    static std::string GetTowerClassName(TowerClass towerClass);
    // Makes needCount visible copies of template under parent in listFolder (see the .cpp).
    static void CacluteGameobject(int tempCount, int needCount, lf::GameObject* templateObject,
                                  lf::Transform* parent, std::vector<lf::Ref<lf::GameObject>>& listFolder);

  private:
    static SpritePtr FromAtlas(std::string_view atlasName, std::string_view spriteName);
    // The run's state, renewed at every engine reset.
    struct RunState {
        std::map<std::string, std::shared_ptr<const lf::SpriteAtlas>, std::less<>> atlasDict;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
    static inline std::map<std::string, std::shared_ptr<const lf::SpriteAtlas>, std::less<>>& atlasDict =
        State().atlasDict;
};
