#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/records/Award.h"
#include "foundation/records/AwardType.h"
#include "foundation/records/HeroClass.h"

class AllPropDes;

// The rules around one Award: reading the reward codes of configuration tables (sign-in days, farm
// tasks, hero level-ups, sale cells) into awards, resolving talent pool codes into talents, the name,
// description and count text every reward display shows, and the battle pass's grants (heroes, skins
// and hero pieces among them). It owns the replacement rule: a reward that cannot be used becomes 500
// gold. Static; the description table is loaded on first use and kept for the run.
class PrizeHelper {
  public:
    // The kind of a reward code, first match: "1" gold, "2" diamonds, "3" tower strength, "I0" a prop,
    // "TTW" a talent, "C0" a chest, "S0" a skill, "HeroPiece" hero pieces, "Hero" or "Girl" a hero;
    // None for anything else.
    static AwardType CheckGoodsType(std::string_view code);
    // The same for the special sale, where every hero code gives hero pieces.
    static AwardType CheckGoodsTypeForSpSell(std::string_view code);
    // The item key of a code: its third character for a prop, chest or skill; "0" for the bare "TTW",
    // else the code itself, for a talent; the code for a hero or hero pieces; empty for every other kind.
    static std::string GetThingType(AwardType type, std::string_view code);
    // A talent award whose item is a pool code (none, "0", "TTW0" to "TTW3") becomes one drawn talent of
    // amount 1, or 500 gold when the pool has nothing left; any other award comes back as it is.
    static Award ChangeAeward(const Award& award);
    // 500 gold, after the talent-full message when showMsg.
    static Award AllFullReplaceAward(bool showMsg);
    static Award GetDefauleAward();

    // The description table "AllPropDes" of "ABConfig/Show"; none while it is missing.
    static std::shared_ptr<const AllPropDes> PropDesTable();
    // The localised name, description and count text ("x5", "Lv.2", "+15%") of an award.
    static std::string GetRewardName(const Award& award);
    static std::string GetPropDes(const Award& award);
    static std::string GetPrizeText(const Award& award);

    // The reward for reaching hero level `level`: entry level - 2 of the hero tables' level-up lists
    // (all heroes share them); an award of None, logged, for a level the lists do not reach.
    static Award FindHeroUpReward(int level);
    static Award GetHeroUpReward(HeroClass hero, int level);
    // One hero piece of a hero below five stars, drawn uniformly; 500 gold after the talent-full message
    // when every hero has five stars.
    static Award GetRandomHeroPiece();

    // Grants a battle pass's reward into the profile and shows it in the prize window (a chest is
    // passed on unopened: the window opens it).
    static void GetBattlePassReward(const Award& award);

  private:
    static std::string SetSkillShow(const Award& award);
    static void SaveHero(const Award& award);
};
