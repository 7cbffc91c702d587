/*
 * Holds the table of art names used by the game's code and turns its patterns into concrete names.
 * Expand first collects the values for each placeholder from the content index, the skin files on
 * disk and a few fixed lists. It then takes each table row through those placeholders one after
 * another, replacing a pattern with one copy for each value. The finished names come out in table
 * order without repeats. Atlases is a separate list, which the checker uses to look for sprites
 * that no row names.
 */
#include "tools/checker/ArtNames.h"

#include "battle/board/EffectTemplates.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using K = ArtName::Kind;

// Short forms for bundles that many rows share; the remaining rows spell out their bundle. The
// text has to match the bundle's path below the content root exactly, since names are compared as
// strings.
constexpr const char* kGeneral = "ABAtlas/GeneralAtlas";
constexpr const char* kMain = "ABAtlas/MainAtlas";
constexpr const char* kSkill = "ABAtlas/SkillIconAtlas";
constexpr const char* kPass = "ABAtlas/BattlePassAtlas";

// Skins of each hero: SkinMsg_0, SkinMsg_1, ... beside the hero's prefab.
int SkinCount(const ContentIndex& index, const std::string& heroName) {
    // Counts upwards from 0 and stops at the first missing file, so the numbering must have no
    // gaps: with SkinMsg_0, SkinMsg_1 and SkinMsg_3 the result is 2. A hero without such files
    // gives 0, which Expand raises to 1.
    int count = 0;
    while (std::filesystem::exists(index.root / "ABPrefab/Hero" / heroName /
                                   ("SkinMsg_" + std::to_string(count) + ".json")))
        ++count;
    return count;
}

// Replaces each occurrence of the key. The search goes on behind the inserted value, so a value
// that contains the key is not expanded again and the loop ends. The key must not be empty. For
// example, "hero{hero}Skin_{skin}" with {hero} set to 2 becomes "hero2Skin_{skin}".
std::string Replace(std::string text, const std::string& key, const std::string& value) {
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. Each
// row gives the kind, the bundle, the name and who asks for it, the last of which ends up in the
// checker's messages. Row order matters when two rows resolve to the same name, because Expand
// keeps the first one's text.
const std::vector<ArtName>& ArtNames::Table() {
    static const std::vector<ArtName> table = {
        // The battle's board, HUD and build ring.
        {K::Sprite, kGeneral, "battle_18",
         "battle/hud/Toucher, units/props/ItemToucher: an empty skill slot"},
        {K::Sprite, kGeneral, "BtnPlay", "battle/hud/UIManager: the speed button"},
        {K::Sprite, kGeneral, "BtnPause", "battle/hud/UIManager: the pause button"},
        {K::Sprite, kGeneral, "QuickUse", "battle/hud/UIManager: the quick-build switch on"},
        {K::Sprite, kGeneral, "QuickUsed", "battle/hud/UIManager: the quick-build switch off"},
        {K::Sprite, kGeneral, "boss_02", "battle/stage/StageManager: the boss wave's mark"},
        {K::Sprite, kGeneral, "boss_05", "battle/stage/StageManager: the boss wave's mark"},
        {K::Sprite, kGeneral, "Tree1", "units/hero_skills/HeroSkill5001: the tree, level 1"},
        {K::Sprite, kGeneral, "Tree2", "units/hero_skills/HeroSkill5001: the tree, level 2"},
        {K::Sprite, kGeneral, "Tree3", "units/hero_skills/HeroSkill5001: the tree, level 3"},
        {K::Sprite, kGeneral, "AlphaMask", "units/hero_skills/HeroSkill5001: the tree's shade"},
        {K::Sprite, "ABAtlas/TowerIconAtlas", "{tower}", "battle/stage/StageManagerBoard: the build ring"},
        {K::Sprite, kSkill, "{skill}", "battle/hud/Toucher, Helper::GetHeroSkillIcon: the hero's skills"},
        {K::Sprite, kSkill, "{prop}", "units/props/ItemToucher: the battle props"},
        {K::Sprite, kSkill, "I01", "Helper::SetRewardImg: prop reward 1"},
        {K::Sprite, kSkill, "I02", "Helper::SetRewardImg: prop reward 2"},
        {K::Sprite, kSkill, "I03", "Helper::SetRewardImg: prop reward 3"},
        {K::Sprite, "ABPrefab/Tower/Parts", "Shadow", "towers/core/TowerTemplates: a tower's shadow"},
        {K::Sprite, "ABPrefab/Tower/Parts", "Tips", "towers/core/TowerTemplates: a tower's upgrade hint"},
        {K::Sprite, "ABPrefab/Effect/Common", "{effect}", "battle/board/EffectTemplates: the shared effects"},
        // The results: banners in both languages, cards, the hero's figures.
        {K::Sprite, kGeneral, "Victory_EN", "battle/results/BattleResultWindow::ShowBanner"},
        {K::Sprite, kGeneral, "Victory_SC", "battle/results/BattleResultWindow::ShowBanner"},
        {K::Sprite, kGeneral, "Defeat_EN", "battle/results/BattleResultWindow::ShowBanner"},
        {K::Sprite, kGeneral, "Defeat_SC", "battle/results/BattleResultWindow::ShowBanner"},
        {K::Sprite, kGeneral, "card_01", "battle/results/UICardProp: the card frames"},
        {K::Sprite, kGeneral, "card_02", "battle/results/UICardProp: the card frames"},
        {K::Sprite, kGeneral, "card_03", "battle/results/UICardProp: the card frames"},
        {K::Sprite, kGeneral, "card_04", "battle/results/UICardProp: the card frames"},
        {K::Sprite, kGeneral, "gg_04", "Helper::SetRewardImg, UIBattleCardVictory: gold"},
        {K::Sprite, kGeneral, "gg_05", "Helper::SetRewardImg: diamonds"},
        {K::Sprite, kPass, "{pass}Collect", "battle/results/UIBattleCardVictory"},
        {K::Sprite, kPass, "{pass}CollectShow", "Helper::SetRewardImg: pass points"},
        {K::Figure, "ABBones/hero{hero}Skin_{skin}_Victory", "victory_SkeletonData",
         "battle/results/BattleResultWindow::ShowHeroEnd"},
        {K::Figure, "ABBones/hero{hero}Skin_{skin}_Defeat", "defeat_SkeletonData",
         "battle/results/BattleResultWindow::ShowHeroEnd"},
        {K::Figure, "ABBones/hero{hero}Skin_{skin}_SaveMe", "saveme_SkeletonData",
         "monetisation/revive/ADRevivePanelNew"},
        {K::Figure, "ABBones/hero{hero}Skin_{skin}", "hero_SkeletonData",
         "Helper::GetHeroAni: the hero windows"},
        // The monetisation windows.
        {K::Sprite, kGeneral, "IconHelp_EN", "monetisation/revive/ADRevivePanelNew"},
        {K::Sprite, kGeneral, "IconHelp_SC", "monetisation/revive/ADRevivePanelNew"},
        {K::Sprite, kGeneral, "gb_13", "monetisation/props/UIPorpBuy, GiftIcons"},
        {K::Sprite, kGeneral, "gb_14", "monetisation/gifts/GiftIcons"},
        {K::Sprite, kGeneral, "gb_15", "monetisation/props/UIPorpBuy, GiftIcons"},
        {K::Sprite, kGeneral, "gb_16", "monetisation/gifts/GiftIcons"},
        {K::Sprite, kGeneral, "IconGold", "monetisation/shop/ShopBoxRight"},
        {K::Sprite, kMain, "icon_ad", "Helper::GetSprite, UISpSellProp: the video mark"},
        {K::Sprite, kMain, "shop_05", "Helper::SetRewardImg: chest 1"},
        {K::Sprite, kMain, "shop_07", "Helper::GetSprite: the diamond price"},
        {K::Sprite, kMain, "shop_09", "Helper::SetRewardImg: chest 2"},
        {K::Sprite, kMain, "shop_15", "Helper::GetSprite: the gold price"},
        {K::Sprite, kMain, "shop_18", "monetisation/shop/DiaToGoldItem"},
        {K::Sprite, kMain, "shop_19", "monetisation/shop/DiaToGoldItem, GiftIcons"},
        {K::Sprite, kMain, "shop_20", "monetisation/shop/DiaToGoldItem"},
        {K::Sprite, kMain, "shop_21", "monetisation/shop/DiaToGoldItem"},
        {K::Sprite, kMain, "shop_22", "Helper::SetRewardImg: chest 3"},
        {K::Sprite, kMain, "shop_25", "Helper::GetSprite: the video cell"},
        {K::Sprite, kMain, "shop_33", "monetisation/shop/MoneyItem: diamond pack 1"},
        {K::Sprite, kMain, "shop_34", "monetisation/shop/MoneyItem: diamond pack 2"},
        {K::Sprite, kMain, "shop_35", "monetisation/shop/MoneyItem: diamond pack 3"},
        {K::Sprite, kMain, "shop_36", "monetisation/shop/MoneyItem: diamond pack 4"},
        {K::Sprite, kMain, "shengji_04", "Helper::GetSprite: the price background"},
        {K::Sprite, kMain, "openBox_01", "monetisation/chests/UIOpenBoxProp"},
        {K::Sprite, kMain, "openBox_02", "monetisation/chests/UIOpenBoxProp"},
        {K::Sprite, kMain, "openBox_03", "monetisation/chests/UIOpenBoxProp"},
        {K::Sprite, kMain, "openBox_04", "monetisation/chests/UIOpenBoxProp"},
        {K::Sprite, kMain, "openBox_05", "monetisation/chests/UIOpenBoxProp"},
        {K::Sprite, kMain, "openBox_06", "monetisation/chests/UIOpenBoxProp"},
        {K::Sprite, kMain, "openBox_07", "monetisation/chests/UIOpenBoxProp"},
        {K::Sprite, kMain, "openBox_08", "monetisation/chests/UIOpenBoxProp"},
        // The menus.
        {K::Sprite, kMain, "gg_01", "Helper::SetRewardImg: no reward"},
        {K::Sprite, kMain, "gg_05", "Helper::SetRewardImg: tower attack"},
        {K::Sprite, kMain, "tf_17", "foundation/widgets/UICommonProp: talent frame"},
        {K::Sprite, kMain, "tf_18", "Helper::SetRewardImg: talent chest 0"},
        {K::Sprite, kMain, "tf_19", "Helper::SetRewardImg: talent chest 1"},
        {K::Sprite, kMain, "tf_20", "Helper::SetRewardImg: talent chest 2"},
        {K::Sprite, kMain, "tf_21", "Helper::SetRewardImg: talent chest 3, hero pieces"},
        {K::Sprite, kMain, "tf_23", "foundation/widgets/UICommonProp: talent frame, rarity 1"},
        {K::Sprite, kMain, "tf_24", "foundation/widgets/UICommonProp: talent frame, rarity 2"},
        {K::Sprite, kMain, "tf_25", "foundation/widgets/UICommonProp: talent frame, rarity 3"},
        {K::Sprite, kMain, "HeroIcon_{hero}_{skin}", "Helper::GetHeroIcon"},
        {K::Sprite, kMain, "smallheroIcon_{hero}_{skin}", "Helper::GetHeroSmallIcon"},
        {K::Sprite, kMain, "fb_14", "screens/UIFeelbackWindow"},
        {K::Sprite, kMain, "fb_15", "screens/UIFeelbackWindow"},
        {K::Sprite, kMain, "main_01", "screens/UIGame: the mode button"},
        {K::Sprite, kMain, "main_02", "screens/UIGame: the challenge mode button"},
        {K::Sprite, kMain, "main_04", "screens/chapters/uiImgChapter: open chapter"},
        {K::Sprite, kMain, "main_06", "screens/chapters/uiImgChapter: locked chapter"},
        {K::Sprite, kMain, "main_07", "screens/chapters/uiImgChapter"},
        {K::Sprite, kMain, "z_3", "screens/maps/UILevelItem: a stage"},
        {K::Sprite, kMain, "z_17", "screens/maps/UILevelItem: a framed stage"},
        {K::Sprite, kMain, "lack_05", "foundation/windows/UICommonTips: lack of gold, small"},
        {K::Sprite, kMain, "lack_06", "foundation/windows/UICommonTips: lack of diamonds, small"},
        {K::Sprite, kMain, "lack_07", "foundation/windows/UICommonTips: lack of gold"},
        {K::Sprite, kMain, "lack_08", "foundation/windows/UICommonTips: lack of diamonds"},
        {K::Sprite, kMain, "shengji_09", "screens/heroes/UIHeroUpProp: can get"},
        {K::Sprite, kMain, "shengji_11", "screens/heroes/UIHeroUpProp: not yet"},
        {K::Sprite, kMain, "shengji_12", "screens/heroes/UIHeroUpProp: got"},
        {K::Sprite, kMain, "hero_39", "screens/UIBGControl"},
        {K::Sprite, kMain, "hero_40", "screens/UIBGControl"},
        {K::Sprite, kMain, "hero_41", "screens/UIBGControl"},
        {K::Sprite, kMain, "hero_42", "screens/UIBGControl"},
        {K::Sprite, kMain, "hero_43", "screens/UIBGControl"},
        {K::Sprite, kMain, "hero_44", "screens/UIBGControl"},
        {K::Sprite, kMain, "hero_45", "screens/UIBGControl"},
        {K::Sprite, kMain, "hero_46", "screens/UIBGControl"},
        {K::Sprite, kMain, "hero_47", "screens/UIBGControl"},
        {K::Sprite, kGeneral, "gg_09", "screens/maps: the star, empty"},
        {K::Sprite, kGeneral, "gg_10", "screens/maps, UIBattleCardVictory: the star, won"},
        {K::Sprite, "ABAtlas/UISceneCommonAtlas", "iconBtnGold", "Helper::GetResourceIcon"},
        {K::Sprite, "ABAtlas/UISceneCommonAtlas", "iconBtnDiamond", "Helper::GetResourceIcon"},
        {K::Sprite, "ABAtlas/HeroDetailAtlas", "starGray", "screens/heroes/UIHeroDetail"},
        {K::Sprite, "ABAtlas/HeroDetailAtlas", "starShine", "screens/heroes/UIHeroDetail"},
        {K::Sprite, "ABAtlas/HeroDetailAtlas", "{heroName}", "screens/heroes/UIHeroDetail"},
        {K::Sprite, "ABAtlas/TowerTalentAtlas", "{talent}", "Helper::GetTalentIcon"},
        // The farm.
        {K::Sprite, kMain, "farm_01", "features/farm/UIFarmItem: a task's start button"},
        {K::Sprite, kMain, "farm_02", "features/farm/UIFarmItem: a done task's claim button"},
        {K::Sprite, kMain, "icon_Add", "features/farm/UIBtnConsume, FarmDataCenter: an empty tower slot"},
        // The sign-in.
        {K::Sprite, kMain, "fuli_03", "features/UISingIn: a day's frame"},
        {K::Sprite, kMain, "fuli_04", "features/UISingIn: the frame of the day to sign"},
        // The battle passes: the carousel's entry, the reward cells' frames, each pass's own parts.
        {K::Sprite, kPass, "bp_5{chapter}", "features/battlepass/BattlePassEntry: the entry's background"},
        {K::Sprite, kPass, "bp_5501", "features/battlepass/uiPropNormalItem: free cell, claimed"},
        {K::Sprite, kPass, "bp_5502", "features/battlepass/uiPropNormalItem: free cell, to claim"},
        {K::Sprite, kPass, "bp_5503",
         "features/battlepass/uiPropNormalItem: free cell, locked or not reached"},
        {K::Sprite, kPass, "bp_5504",
         "features/battlepass/uiPropNormalItem: paid cell, not reached or claimed"},
        {K::Sprite, kPass, "bp_5505", "features/battlepass/uiPropNormalItem: paid cell, to claim"},
        {K::Sprite, kPass, "bp_5506", "features/battlepass/uiPropNormalItem: paid cell, locked"},
        {K::Sprite, kPass, "{pass}Bp", "features/battlepass/BattlePassEntry, UIChapterBP, UIBattleBuyPass"},
        {K::Sprite, kPass, "{pass}Resource", "features/battlepass/BattlePassEntry, uiBattlePassItemChapter"},
        {K::Sprite, kPass, "{pass}TopBg", "features/battlepass/UIChapterBP: the top bar"},
        {K::Sprite, kPass, "{pass}Free", "features/battlepass/UIChapterBP: the free track's head"},
        {K::Sprite, kPass, "{pass}Bg_01", "features/battlepass/UIChapterBP, uiBattlePassItemChapter"},
        {K::Sprite, kPass, "{pass}Bg_02", "features/battlepass/uiBattlePassItemChapter: a reached row"},
        {K::Sprite, kPass, "{pass}Des", "features/battlepass/UIChapterBP: the description bar"},
        {K::Sprite, kPass, "{pass}Des_01", "features/battlepass/uiBattlePassItemChapter: reached, even"},
        {K::Sprite, kPass, "{pass}Des_02", "features/battlepass/uiBattlePassItemChapter: reached, odd"},
        {K::Sprite, kPass, "{pass}Line", "features/battlepass/uiBattlePassItemChapter: the row's line"},
        {K::Sprite, kPass, "{pass}Teng", "features/battlepass/uiBattlePassItemChapter: the level's vine"},
        {K::Sprite, kPass, "{pass}Detail_Bg", "features/battlepass/UIBPDetail"},
        {K::Sprite, kPass, "{pass}Detail_TopFg", "features/battlepass/UIBPDetail"},
        {K::Sprite, kMain, "bp_15", "features/battlepass/UIBattlePass: a star pass row not reached"},
        {K::Sprite, kMain, "bp_16", "features/battlepass/UIBattlePass: a star pass row reached"},
        // The tower talents and the tower detail.
        {K::Sprite, kMain, "NewTf_10", "screens/talents/UINewSingleTalent: talent card, rarity 1"},
        {K::Sprite, kMain, "NewTf_11", "screens/talents/UINewSingleTalent: talent card, rarity 2"},
        {K::Sprite, kMain, "NewTf_12", "screens/talents/UINewSingleTalent: talent card, rarity 3"},
        {K::Sprite, kMain, "NewTf_17", "screens/talents/UINewSingleTalent: the icon's halo"},
        {K::Sprite, kMain, "HeroIcon{heroNumber}",
         "screens/talents/UICheseExp: the hero of an experience row"},
        {K::Sprite, "ABAtlas/TowerDetailAtlas", "starGray", "screens/talents/UITowerDetail"},
        {K::Sprite, "ABAtlas/TowerDetailAtlas", "starShine", "screens/talents/UITowerDetail"},
        // The guide.
        {K::Sprite, kGeneral, "line", "features/guide/GuidePluginKinds: Create2DSprite's marker"},
    };
    return table;
}

// Each entry is a bundle path whose last part is also the atlas's asset name, which is how the
// checker derives it. Leaving an atlas out does not stop the lookup of sprites that the table
// names in it, but its unused sprites would no longer be reported.
const std::vector<std::string>& ArtNames::Atlases() {
    // Helper::AtlasInit and StageManager::LoadAtlas load these by name, and the tower detail its own.
    static const std::vector<std::string> atlases = {
        "ABAtlas/GeneralAtlas",       "ABAtlas/MainAtlas",       "ABAtlas/SkillIconAtlas",
        "ABAtlas/TowerIconAtlas",     "ABAtlas/BattlePassAtlas", "ABAtlas/UIProgressAtlas",
        "ABAtlas/UISceneCommonAtlas", "ABAtlas/HeroDetailAtlas", "ABAtlas/TowerTalentAtlas",
        "ABAtlas/TowerDetailAtlas"};
    return atlases;
}

// The result depends on the content: a row gives as many names as its placeholder has values, and
// a row without placeholders gives one. A placeholder for which the content has no value gets no
// entry in choices, so a name that uses it passes through with its braces still in place.
std::vector<ArtNames::Resolved> ArtNames::Expand(const ContentIndex& index) {
    // A placeholder's choices, each a set of replacements ({hero} and {skin} go in pairs).
    using Choice = std::vector<std::pair<std::string, std::string>>;
    // Keys include both braces, so "{hero}" is not found inside "{heroName}" or "{heroNumber}" and
    // the order in which the map visits them does not matter. "{skin}" has no key of its own; it
    // is filled in by the choices of "{hero}", so a row that uses {skin} must use {hero} as well.
    std::map<std::string, std::vector<Choice>> choices;
    auto add = [&choices](const std::string& key, const std::string& value) {
        // The outer braces make the choice and the inner ones its single replacement. Repeated
        // values are allowed here, as the names they lead to are filtered at the end.
        choices[key].push_back({{key, value}});
    };
    // Takes the ids that start with "T" and passes over other entries of the catalogue, so those
    // need no build ring icon.
    for (const auto& [id, data] : index.towers)
        if (id.rfind("T", 0) == 0) add("{tower}", id);
    for (const auto& [id, skill] : index.heroSkills)
        add("{skill}", id);
    // The icon is named after the prop's Id and not after the key it is stored under. Null entries
    // are skipped.
    for (const auto& [name, prop] : index.props)
        if (prop) add("{prop}", prop->Id);
    // Talents may share an icon name; the repeats disappear when the names are listed.
    for (const auto& [id, talent] : index.talents)
        if (talent) add("{talent}", talent->GetScrName());
    for (std::string_view effect : EffectTemplates::kNames)
        add("{effect}", std::string(effect));
    // A fixed list, not read from the content. A new pass has to be added here, and it then needs
    // a picture for every {pass} row: "{pass}Bg_01" gives "bp01Bg_01" to "bp05Bg_01".
    for (const char* pass : {"bp01", "bp02", "bp03", "bp04", "bp05"})
        add("{pass}", pass);
    // The digit is put directly behind the row's "bp_5", giving "bp_51" to "bp_55". These are
    // different names from the reward cell frames "bp_5501" to "bp_5506", which are written out in
    // the table.
    for (int chapter = 1; chapter <= 5; ++chapter)  // the chapters that have a pass
        add("{chapter}", std::to_string(chapter));
    for (const std::string& hero : ContentIndex::HeroNames())
        add("{heroName}", hero);
    // Hero numbers start at 1 while the list starts at 0, so the first hero is "1". This is a key
    // apart from "{hero}" because its row has no skin: "HeroIcon{heroNumber}" gives "HeroIcon1",
    // where "HeroIcon_{hero}_{skin}" gives "HeroIcon_1_0".
    for (std::size_t h = 0; h < ContentIndex::HeroNames().size(); ++h)
        add("{heroNumber}", std::to_string(h + 1));
    // Hero and skin are replaced together, so a hero is combined with its own skins and not with
    // another's. If the second hero has two skin files, it adds the pairs 2 and 0, 2 and 1. The
    // minimum of 1 makes a hero without skin files still ask for skin 0.
    for (std::size_t h = 0; h < ContentIndex::HeroNames().size(); ++h)
        for (int s = 0; s < std::max(SkinCount(index, ContentIndex::HeroNames()[h]), 1); ++s)
            choices["{hero}"].push_back({{"{hero}", std::to_string(h + 1)}, {"{skin}", std::to_string(s)}});

    std::vector<Resolved> out;
    std::set<std::string> seen;  // a name asked for in several places is listed once
    for (const ArtName& entry : Table()) {
        // The work list starts with the row as written. Bundle and name travel as a pair so that a
        // value put into one is put into the other as well.
        std::vector<std::pair<std::string, std::string>> names{{entry.bundle, entry.name}};
        // One round for each placeholder, with the output of a round as the input of the next. A
        // row with two independent placeholders would therefore give every combination: {pass}
        // with {chapter} would make 5 x 5 = 25 names.
        for (const auto& [key, options] : choices) {
            std::vector<std::pair<std::string, std::string>> next;
            for (const auto& [bundle, name] : names) {
                // Both parts are searched because figures have their placeholders in the bundle
                // and sprites have them in the name. A pair without this key is carried over
                // unchanged; without that step it would be lost when next replaces names.
                if (bundle.find(key) == std::string::npos && name.find(key) == std::string::npos) {
                    next.emplace_back(bundle, name);
                    continue;
                }
                for (const Choice& choice : options) {
                    // Fresh copies for each choice, since the pattern must still hold its
                    // placeholders when the next choice is applied.
                    std::string b = bundle, n = name;
                    // A {hero} choice runs this twice. With 2 and 0, the bundle
                    // "ABBones/hero{hero}Skin_{skin}_Defeat" becomes
                    // "ABBones/hero2Skin_{skin}_Defeat" and then "ABBones/hero2Skin_0_Defeat".
                    for (const auto& [from, to] : choice) {
                        b = Replace(b, from, to);
                        n = Replace(n, from, to);
                    }
                    next.emplace_back(std::move(b), std::move(n));
                }
            }
            names = std::move(next);
        }
        // Bundle and name together identify an asset, so "gg_05" in the general atlas and "gg_05"
        // in the main atlas both stay. The kind is not part of the key. On a repeat the earlier
        // row wins: a prop whose Id is "I01" is listed with the text of the {prop} row, and the
        // later "I01" row adds nothing.
        for (const auto& [bundle, name] : names)
            if (seen.insert(bundle + "/" + name).second)
                out.push_back({entry.kind, bundle, name, entry.askedBy});
    }
    return out;
}
