#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/bridge/PurchaseToken.h"
#include "foundation/events/Hook.h"
#include "foundation/records/Award.h"
#include "foundation/records/AwardType.h"
#include "foundation/records/BattlePassType.h"
#include "foundation/records/ChestInfo.h"
#include "foundation/records/HeroClass.h"
#include "foundation/records/ResourceType.h"
#include "foundation/records/TalentUpCost.h"
#include "foundation/records/TowerClass.h"
#include "profile/FightingTalentLists.h"
#include "profile/OutletIfo.h"

class SkillPrefabs;
class StageConfig;
class VirtualTower;
class UIMgr;
namespace lf {
class GameObject;
class Transform;
}

// Every call that a lower layer (the core: foundation, profile; or the battle layer) makes into a layer
// above it, in one place. Each higher layer fills its hooks in one registration function, which the program
// and the test fixtures call at start-up, lowest layer first:
//   lanternfield::RegisterBattleHooks()        battle/BattleHooks.h
//   lanternfield::RegisterMonetisationHooks()  monetisation/MonetisationHooks.h
//   lanternfield::RegisterScreensHooks()       screens/ScreensHooks.h
//   lanternfield::RegisterFeaturesHooks()      features/FeaturesHooks.h
// Registrations are wiring of the program, not run state: like the asset store's loaders they stay
// registered across engine resets (registering again replaces them). A hook called while nothing is
// registered logs it and does nothing.
struct GameHooks {
    // screens: the menu's window manager shows its main panel when it starts (called only while the
    // manager has one).
    Hook<void(UIMgr&)> ShowMainPanel{"GameHooks.ShowMainPanel"};
    // screens: the lack-of-currency tip's shortcut moves the main panel to the shop's diamond offers
    // (called only while the manager has a main panel).
    Hook<void(UIMgr&)> ShowShopDiamonds{"GameHooks.ShowShopDiamonds"};
    // screens: the skin window's shortcut moves the main panel to the shop's skin-and-hero pack
    // (UIMainPanel.OnGetSkinPackClick).
    Hook<void(UIMgr&)> ShowShopSkinPack{"GameHooks.ShowShopSkinPack"};
    // monetisation: the place that sent the player to the shop, kept by the live shop screen.
    Hook<void(const std::string&)> SetShopComeFrom{"GameHooks.SetShopComeFrom"};
    // features: the menu guide's choice at the menu manager's set-up (which guide runs, started through
    // the manager), from the saved guide flags.
    Hook<void(UIMgr&)> NeedGuide{"GameHooks.NeedGuide"};
    // monetisation (attribution): the new player's login and stage milestones, at the menu manager's
    // set-up.
    Hook<void()> LoginAndStageCheck{"GameHooks.LoginAndStageCheck"};
    // monetisation (attribution), called by battle (the props): the new player's prop milestones, after
    // each prop use has been counted (ADPoint.PropCheck).
    Hook<void()> PropCheck{"GameHooks.PropCheck"};
    // monetisation (attribution), called by the bridge's count of ad clicks: the new player's day-1 watch
    // milestones, after the click has been counted (ADPoint.WatchTimesInDay1).
    Hook<void()> WatchTimesInDay1{"GameHooks.WatchTimesInDay1"};
    // features (farm): unlocks the towers that the player's progress has reached (FarmDataCenter.Recaclute),
    // writing the profile when asked: the main panel's start (writing) and, through the battle's step, every
    // victory save (not writing: the battle writes later). Optional for the panel: it calls it only while it
    // is registered, so a menu without the farm starts quietly.
    Hook<void(bool write)> RecountFarmTowers{"GameHooks.RecountFarmTowers"};
    // features (farm): the number of the farm's task slots open to the player's progress
    // (FarmDataCenter.GetCurrOpenNum over "QuestUnLockConfig"); the game page shows its farm button once it
    // is above 0. Optional: without it the button stays hidden.
    Hook<int()> FarmOpenSlots{"GameHooks.FarmOpenSlots"};
    // features (battle pass): the chapter carousel shows the pass entry of a real chapter on its object
    // "battlePassEntry" (BattlePassEntry.Init), when it is built and after each slide. Optional: the
    // carousel calls it only while it is registered, so a menu without the pass stays quiet.
    Hook<void(lf::GameObject&, int)> BattlePassEntryInit{"GameHooks.BattlePassEntryInit"};
    // features (fortune wheel): the main panel's start puts the wheel's self-opening controller
    // (UIFortuneControl) on the panel's object. Optional: the panel calls it only while it is registered.
    Hook<void(lf::GameObject&)> AttachFortuneControl{"GameHooks.AttachFortuneControl"};
    // features: start-up's stage 1 and the menu scene's entry, the day's tasks and the daily reset of the
    // counters.
    Hook<void()> DailyStartUp{"GameHooks.DailyStartUp"};
    // features: start-up, once the profile is read and migrated: the achievements start counting (once
    // per run).
    Hook<void()> StartAchievements{"GameHooks.StartAchievements"};
    // monetisation: what a bought product gives the profile (the caller writes the profile after it).
    Hook<void(PurchaseToken)> GrantProduct{"GameHooks.GrantProduct"};
    // battle (towers): the icon sprite name of the tower talent `id` of the talent catalogue; none when
    // the talent is missing.
    Hook<std::optional<std::string>(std::string_view)> TalentIconName{"GameHooks.TalentIconName"};
    // battle (towers): the tuning asset's unlockable tower ids of one tower class, in its order.
    Hook<std::vector<std::string>(TowerClass)> UnlockTowersOfClass{"GameHooks.UnlockTowersOfClass"};
    // monetisation (skins), called by battle (the tower roster): the fraction a hero's skin adds to every
    // tower's attack while worn (its propertyAddValue); 0 for none.
    Hook<float(HeroClass, int)> HeroSkinAtkBonus{"GameHooks.HeroSkinAtkBonus"};

    // monetisation: the effect set of the hero skill `skillId` ("HS2003") in the current hero's worn skin
    // (SkinManager.GetSkillMsg); none when the skin has none. Called by the battle's hero skills.
    Hook<std::shared_ptr<const SkillPrefabs>(const std::string&)> GetSkillMsg{"GameHooks.GetSkillMsg"};
    // monetisation: the look of the current hero's tower form in its worn skin (SkinManager.
    // GetVirtualTower); none when the skin cannot be found. Called by the hero's auto-attack skills.
    Hook<std::shared_ptr<const VirtualTower>()> GetVirtualTower{"GameHooks.GetVirtualTower"};
    // battle (towers): the talent catalogue's lists that the fighting power counts; none while the
    // content has no catalogue.
    Hook<std::optional<FightingTalentLists>()> TalentListsForFighting{"GameHooks.TalentListsForFighting"};
    // battle (towers), called by the profile migration and the red-dot rules: the special talent id of a
    // tower id in the talent catalogue (empty when the tower has none); none while the content has no
    // catalogue.
    Hook<std::optional<std::string>(const std::string&)> SpTalentOfTower{"GameHooks.SpTalentOfTower"};
    // monetisation (PrizeContent.GetSpSellGoods), called by the profile migration: a new roll of the
    // special sale's goods; none when nothing can roll them.
    Hook<std::optional<std::vector<OutletIfo>>()> SpSellGoods{"GameHooks.SpSellGoods"};

    // Rewards and currencies (the core's Helper, the award icon).
    // monetisation (reward rolls): one drawn talent award (amount 1) of a talent pool code ("TTW0" to
    // "TTW3"); none when the pool has nothing left to draw (the caller then grants the 500-gold default).
    Hook<std::optional<Award>(std::string_view)> GetSingleRandomTalent{"GameHooks.GetSingleRandomTalent"};
    // monetisation (PrizeContent.GetDiamondChestContent), called by battle (the daily reward): the drawn
    // contents of a diamond chest; none when nothing can draw them.
    Hook<std::optional<ChestInfo>()> DiamondChestContent{"GameHooks.DiamondChestContent"};
    // screens: the menu's gold (Gold) or diamond (any other type) counter reads the profile again and
    // counts to it (called only while the menu's window manager exists).
    Hook<void(UIMgr&, ResourceType)> RefreshMenuResource{"GameHooks.RefreshMenuResource"};
    // battle: the battle interface's toast line.
    Hook<void(const std::string&)> ShowBattleMsg{"GameHooks.ShowBattleMsg"};
    // battle: the battle interface's reward description at a world position (an award icon tapped in a
    // battle).
    Hook<void(lf::Vector3, AwardType, const std::string&)> ShowBattlePropTips{"GameHooks.ShowBattlePropTips"};
    // battle (towers): the rarity number of the talent `id` of the talent catalogue (1 to 3 for lv1 to lv3,
    // 0 all, 4 out); none when the talent is missing.
    Hook<std::optional<int>(std::string_view)> TalentRarity{"GameHooks.TalentRarity"};
    // battle (towers): the talent cost table's record for a rarity number (1 to 3) and a wall level; none
    // while the table is missing (the red-dot rules).
    Hook<std::optional<TalentUpCost>(int, int)> TalentUpCostOf{"GameHooks.TalentUpCostOf"};

    // Calls of the battle layer's result windows.
    // monetisation (reward helpers): an award's localised name and its count text ("x5", "Lv.2", "+15%");
    // none while the reward helpers are missing.
    Hook<std::optional<std::string>(const Award&)> RewardName{"GameHooks.RewardName"};
    Hook<std::optional<std::string>(const Award&)> PrizeText{"GameHooks.PrizeText"};
    // features (battle pass): the number of levels of a chapter's pass; none when its configuration is
    // missing.
    Hook<std::optional<int>(BattlePassType)> BattlePassLevelCount{"GameHooks.BattlePassLevelCount"};
    // monetisation (rewarded-ad buttons): makes `button` the victory window's get-all-cards video button
    // (its analytics texts chosen by isFirstPass) that calls `reward` after a completed video; false when
    // nothing took the button (the window then hides it).
    Hook<bool(lf::GameObject& button, bool isFirstPass, std::function<void()> reward)> AttachGetAllCardButton{
        "GameHooks.AttachGetAllCardButton"};

    // The battle's end.
    // monetisation (ADRevivePanelNew, window 5007), called by battle (the revive wait): shows the revive
    // offer for the battle's revive count with the answer callback (1 video, 2 paid, 0 given up); false
    // when no offer window could be opened (the battle then answers 0 itself).
    Hook<bool(int reviveCount, std::function<void(int)> choose)> ReviveOffer{"GameHooks.ReviveOffer"};
    // monetisation (ADRevivePanelNew.OnAdCompletedNow), called by battle once the revive's video has
    // ended, whatever its result: closes the offer.
    Hook<void()> ReviveOfferClose{"GameHooks.ReviveOfferClose"};
    // monetisation (PrizeContent.GetStageThroughReward), called by battle (the victory): the stage's four
    // clear awards drawn from its reward list; none when nothing can draw them.
    Hook<std::optional<std::array<Award, 4>>(const StageConfig&)> StageThroughReward{
        "GameHooks.StageThroughReward"};

    // Skins and rewards of the battle's set-up.
    // monetisation (SkinManager.GetHeroSkinObj), called by battle (the hero's creation): the figure
    // template of the current hero's worn skin; none when the skin has none.
    Hook<lf::Ref<lf::GameObject>()> GetHeroSkinObj{"GameHooks.GetHeroSkinObj"};

    // The battle guide (features), called by battle (StageManager's guide steps): whether the guide asset
    // holds the rounds (false when it cannot be loaded), its runner made under a parent, and its start with
    // the round-start callback (a guide that cannot run gives board input back).
    Hook<bool(const std::string& guideName)> GuideControlStarRound{"GameHooks.GuideControlStarRound"};
    Hook<void(lf::Transform* parent)> CreateBattleGuide{"GameHooks.CreateBattleGuide"};
    Hook<void(const std::string& guideName, std::function<void()> roundStart)> StartBattleGuide{
        "GameHooks.StartBattleGuide"};

    // The program's hooks.
    static GameHooks& Get();
    // Clears every registration (for tests of the unregistered case).
    static void ClearAll();
};
