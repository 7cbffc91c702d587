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
#include "foundation/records/HeroClass.h"
#include "foundation/records/ResourceType.h"
#include "foundation/records/TowerClass.h"
#include "foundation/windows/TipsEnum.h"
#include "foundation/windows/UIOpenOrCloseEnum.h"

namespace lf {
class RectTransform;
class SkeletonData;
class Text;
class Transform;
}  // namespace lf

// The interface side of the game's shared helpers: the atlas cache and icon lookups, the common window
// shortcuts and button sounds, window open and close animations, the counting number, skeleton asset
// lookups and small layout helpers. All static, main thread only.
class Helper {
  public:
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
