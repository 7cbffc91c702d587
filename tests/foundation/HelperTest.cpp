#include <any>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioController.h"
#include "foundation/pools/Extention.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/UIBase.h"
#include "foundation/windows/UIMgr.h"
#include "tests/foundation/ContentFolder.h"
#include "tests/support/EngineTest.h"
#include "units/hero/Hero.h"

namespace {

// Frame length in seconds. The step counts below are built on it: 4 frames are 0.2 s, 6 are 0.3 s,
// 10 are 0.5 s and 20 are 1 s.
constexpr double kDt = 0.05;

class HelperTest : public lf::test::EngineTest {
  protected:
    // The content folder is made once the base fixture is up and dropped before the base goes
    // down, so its life lies inside that of the engine.
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent();
    }
    void TearDown() override {
        content.reset();
        EngineTest::TearDown();
    }
    // Fills a fresh folder. emplace destroys a folder already held before it makes the new one, so
    // nothing written earlier remains.
    void WriteContent() {
        content.emplace();
        // What is left out of these lists counts as well: I04 is absent from SkillIconAtlas, for
        // example, so a Prop award with key 4 must come back without a sprite.
        Atlas("MainAtlas", R"("gg_01", "gg_05", "tf_18", "tf_19", "tf_20", "tf_21", "shop_05", "shop_09",
                           "shop_22", "HeroIcon_1_0", "HeroIcon_2_1", "HeroIcon_3_0", "HeroIcon_3_2",
                           "HeroIcon_4_0", "smallheroIcon_5_1", "shop_15", "shop_07", "shengji_04",
                           "icon_ad", "shop_25")");
        Atlas("GeneralAtlas", R"("gg_04", "gg_05")");
        Atlas("SkillIconAtlas", R"("I01", "I02", "I03", "HS2003", "HS1001")");
        Atlas("BattlePassAtlas", R"("bp03CollectShow")");
        Atlas("TowerTalentAtlas", R"("TowerTalent1011")");
        Atlas("UISceneCommonAtlas", R"("iconBtnGold", "iconBtnDiamond")");
        // className equals the sprite name in TowerTalentAtlas, which is what the award case for
        // key TW1011 expects. TW9999 has no such file and expects no sprite.
        content->Write("GameRes/ABPrefab/TowerTalent/Common/TW1011.json",
                       R"({"className": "TowerTalent1011", "targetStageCount": 3})");
        // 0.1 s is two frames of kDt. The sound test steps exactly two frames to see a sound end,
        // so a longer value here would break it.
        content->Write("GameRes/ABPrefab/Audio/Common/sounds.json",
                       R"({"Common_ButtonDown": 0.1, "Common_LcakMoney": 0.1, "Common_BtnBuy": 0.1,
                           "Common_BtnBuyGold": 0.1, "Common_Coin": 0.1, "Common_Dia": 0.1})");
    }
    // The name is used for both folder and file, so MainAtlas becomes
    // GameRes/ABAtlas/MainAtlas/MainAtlas.atlas.json. names goes into the JSON array as it is: the
    // caller supplies the quotes and commas. Writing the same atlas again changes the file but not
    // an atlas that is already cached.
    void Atlas(const char* name, const char* names) {
        content->Write(std::string("GameRes/ABAtlas/") + name + "/" + name + ".atlas.json",
                       std::string("{\"names\": [") + names + "]}");
    }
    lf::GameObject* Window(const char* name = "Window") {
        return lf::GameObject::CreateWith<lf::RectTransform>(name);
    }
    // Turns a null sprite into the text (none), so that the case tables can expect a missing
    // sprite with the same string comparison as a found one and no null is dereferenced.
    static std::string NameOf(const Helper::SpritePtr& sprite) { return sprite ? sprite->name : "(none)"; }
    // Empty outside SetUp and TearDown. A bare emplace in the middle of a test swaps in a folder
    // with no files.
    std::optional<lf::test::ContentFolder> content;
};

// Keeps the loaded atlas and the file on disk apart: the file is rewritten while the cache is
// full, and the new content may show only after AtlasInit.
TEST_F(HelperTest, AnAtlasIsLoadedOnceUntilTheCacheIsEmptied) {
    auto first = Helper::GetSpriteAtlas("MainAtlas");
    ASSERT_TRUE(first);
    // The file changes: the cache still answers with what it loaded.
    Atlas("MainAtlas", R"("gg_01", "added")");
    EXPECT_EQ(Helper::GetAtlas("MainAtlas"), first);
    // The sprite exists only in the rewritten file, so finding it here would mean that the atlas
    // had been read again.
    EXPECT_FALSE(Helper::GetMainIcon("added"));
    // Gives up the test's own handle first, so that it does not keep the old atlas alive while the
    // cache is emptied.
    first.reset();
    Helper::AtlasInit();
    EXPECT_FALSE(Helper::AtlasCached("MainAtlas"));
    // The icon lookup loads the atlas by itself when the cache lacks it, which is why the atlas
    // counts as cached on the next line.
    EXPECT_EQ(NameOf(Helper::GetMainIcon("added")), "added");
    EXPECT_TRUE(Helper::AtlasCached("MainAtlas"));
}

TEST_F(HelperTest, AMissingAtlasIsLoggedEachTimeAndNotKept) {
    // The error count has to rise with each call, 1 and then 2. A failure that was remembered
    // would stay silent the second time, and would also hide the file written after the loop.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_FALSE(Helper::GetSpriteAtlas("HeroDetailAtlas"));
        EXPECT_EQ(log.Count("图集HeroDetailAtlas不存在", lf::LogType::Error), i);
    }
    EXPECT_FALSE(Helper::AtlasCached("HeroDetailAtlas"));
    // No AtlasInit is needed between the failed lookups and this file: as the failure was not
    // cached, the next call finds the atlas.
    Atlas("HeroDetailAtlas", R"("x")");
    EXPECT_EQ(NameOf(Helper::GetHeroDetailAtlas("x")), "x");
    EXPECT_FALSE(Helper::GetHeroDetailAtlas("y"));  // a missing sprite: none

    // Swaps in an empty folder. MainAtlas has not been asked for in this test, so it has no file
    // to load from, and one lookup logs both the missing atlas and the missing sprite.
    content.emplace();
    EXPECT_FALSE(Helper::GetMainIcon("gg_01"));
    EXPECT_TRUE(log.Contains("main图集不存在"));
    EXPECT_TRUE(log.Contains("gg_01图片不存在"));
}

TEST_F(HelperTest, PreloadsFillTheCache) {
    // The two atlases expected to be absent have no file in the folder, and the four expected to
    // be cached do. The preload thus has to get through without a full set of files.
    Helper::UIScenePreLoad();
    for (const char* name : {"TowerIconAtlas", "UIProgressAtlas"})
        EXPECT_FALSE(Helper::AtlasCached(name)) << name;
    for (const char* name : {"MainAtlas", "BattlePassAtlas", "UISceneCommonAtlas", "SkillIconAtlas"})
        EXPECT_TRUE(Helper::AtlasCached(name)) << name;
}

TEST_F(HelperTest, HeroAndSkillIcons) {
    // Must be set before the table below, whose initialisers already call the lookups.
    // GetHeroSkillIcon takes no hero and uses this one: Hero2 with key 3 gives HS2003. The value
    // is static, so a test that depends on it sets its own.
    Hero::currHero = HeroClass::Hero2;
    // The sprites are fetched while the array is built, so the log entries exist before the loop
    // runs. A name alone means skin 0: Hero3 gives HeroIcon_3_0, and Girl, which has no digit,
    // stands for class 1.
    struct Case {
        Helper::SpritePtr sprite;
        const char* name;
    } cases[] = {
        {Helper::GetHeroIcon(HeroClass::Hero3, 2), "HeroIcon_3_2"},
        {Helper::GetHeroSmallIcon(HeroClass::Hero5, 1), "smallheroIcon_5_1"},
        {Helper::GetHeroIcon("Girl"), "HeroIcon_1_0"},
        {Helper::GetHeroIcon("Hero3"), "HeroIcon_3_0"},
        {Helper::GetHeroIcon("Her"), "(none)"},    // too short: guarded
        {Helper::GetHeroIcon("HeroX"), "(none)"},  // no class digit
        {Helper::GetHeroSkillIcon("3"), "HS2003"},
        {Helper::GetResourceIcon(ResourceType::None), "iconBtnGold"},
        {Helper::GetResourceIcon(ResourceType::Diamond), "iconBtnDiamond"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameOf(c.sprite), c.name);
    // The two entries come from Her and HeroX, the names from which no class can be read.
    EXPECT_EQ(log.Count("no hero class in the name", lf::LogType::Error), 2);
    EXPECT_EQ(Helper::GetSkillNameWithIndex(HeroClass::Hero2, "3"), "HS2003");

    // Both results come back through these two references. They are reused on purpose: the last
    // call must clear what the Diamond call has put in them, not leave it standing.
    Helper::SpritePtr icon, back;
    Helper::GetSprite(ConsumeType::AD, icon, back);
    EXPECT_EQ(NameOf(icon) + "/" + NameOf(back), "icon_ad/shop_25");
    Helper::GetSprite(ConsumeType::Diamond, icon, back);
    EXPECT_EQ(NameOf(icon) + "/" + NameOf(back), "shop_07/shengji_04");
    Helper::GetSprite(ConsumeType::None, icon, back);
    EXPECT_EQ(NameOf(icon) + "/" + NameOf(back), "(none)/(none)");
}

TEST_F(HelperTest, AwardIcons) {
    // Only the Skill case depends on it: class 1 with key 1 gives HS1001.
    Hero::currHero = HeroClass::Girl;
    // The meaning of key changes with the type. NewTalent counts on from tf_18 by the number after
    // TTW, so TTW3 gives tf_21, and an empty key or 0 gives tf_18. Skin splits Hero2_1 into class
    // 2 and skin 1. BPResource puts CollectShow after the key, so bp03 is found and bp9 is not.
    // HeroPiece00 has an icon of its own, while Hero3 falls to that hero's icon.
    struct Case {
        AwardType type;
        const char* key;
        const char* sprite;
    } cases[] = {
        {AwardType::None, "", "gg_01"},
        {AwardType::Gold, "", "gg_04"},
        {AwardType::Diamond, "", "gg_05"},
        {AwardType::Prop, "2", "I02"},
        {AwardType::Prop, "4", "(none)"},
        {AwardType::NewTalent, "", "tf_18"},
        {AwardType::NewTalent, "0", "tf_18"},
        {AwardType::NewTalent, "TTW0", "tf_18"},
        {AwardType::NewTalent, "TTW1", "tf_19"},
        {AwardType::NewTalent, "TTW3", "tf_21"},
        {AwardType::NewTalent, "TW1011", "TowerTalent1011"},
        {AwardType::NewTalent, "TW9999", "(none)"},
        {AwardType::Chest, "1", "shop_05"},
        {AwardType::Chest, "3", "shop_22"},
        {AwardType::Chest, "9", "(none)"},
        {AwardType::Skill, "1", "HS1001"},
        {AwardType::Hero, "Hero4", "HeroIcon_4_0"},
        {AwardType::TowerAtk, "", "gg_05"},
        {AwardType::Energy, "", "(none)"},
        {AwardType::Skin, "Hero2_1", "HeroIcon_2_1"},
        {AwardType::Skin, "Nobody_1", "(none)"},
        {AwardType::BPResource, "bp03", "bp03CollectShow"},
        {AwardType::BPResource, "bp9", "(none)"},
        {AwardType::HeroPiece, "HeroPiece00", "tf_21"},
        {AwardType::HeroPiece, "Hero3", "HeroIcon_3_0"},
        // Kinds without an icon: logged, nothing shown.
        {AwardType::Star, "", "(none)"},
        {AwardType::EnemyBoss, "", "(none)"},
        {static_cast<AwardType>(99), "", "(none)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameOf(Helper::SetRewardImg(c.type, c.key)), c.sprite)
            << static_cast<int>(c.type) << " " << c.key;
    // Star, EnemyBoss and the value 99, which is cast from outside the listed kinds, account for
    // the three. An empty result for another reason, such as Energy or an unknown key, must not
    // log this message.
    EXPECT_EQ(log.Count("no icon for the award type", lf::LogType::Error), 3);
    EXPECT_EQ(log.Count("返回默认图片"), 1);
}

TEST_F(HelperTest, SetAniCountsOnRealTimeAlsoWhilePaused) {
    lf::Text* text = Window("Number")->AddComponent<lf::Text>();
    // The count starts from the number shown in the text, so this string is the start value and
    // not mere decoration.
    text->SetText("120");
    SetTimeScale(0);
    // The count is linear and takes 1 s. From 120 to 100 that is one unit per frame of 0.05 s: 110
    // after 10 frames, 101 after 19 and 100 after 20.
    Helper::SetAni(text, 100);
    Step(10, kDt);  // 0.5 s
    EXPECT_EQ(text->GetText(), "110");
    Step(9, kDt);  // 0.95 s: not there yet
    EXPECT_EQ(text->GetText(), "101");
    Step(1, kDt);
    EXPECT_EQ(text->GetText(), "100");
    // Steps past the end to show that the value stops at the target and does not run on.
    Step(5, kDt);
    EXPECT_EQ(text->GetText(), "100");
    SetTimeScale(1);
}

TEST_F(HelperTest, SetAniSwitchesBestFitWhenItEnds) {
    lf::Text* text = Window("Number")->AddComponent<lf::Text>();
    // fitted is the state expected after the count when bestFit is passed. It follows the length
    // of the final text: 12345 has five characters and turns fitting on, while 1000 and 7 turn it
    // off. A start text that is no number must still reach its target in the same time.
    struct Case {
        const char* start;
        int target;
        bool bestFit;
        bool fitted;
    } cases[] = {{"0", 12345, true, true},
                 {"99999", 1000, true, false},
                 {"0", 12345, false, false},
                 {"not a number", 7, true, false}};
    for (const Case& c : cases) {
        text->SetText(c.start);
        // Starts from the opposite of the expected result when bestFit is passed, so that the
        // switch at the end is visible. Without bestFit the flag begins false and has to stay so.
        text->SetResizeTextForBestFit(!c.fitted && c.bestFit);
        const bool before = text->ResizeTextForBestFit();
        Helper::SetAni(text, c.target, c.bestFit);
        // 0.95 s, one frame short of the end: the flag must not have changed while the number is
        // still counting.
        Step(19, kDt);
        EXPECT_EQ(text->ResizeTextForBestFit(), before) << c.start;
        Step(1, kDt);
        EXPECT_EQ(text->GetText(), std::to_string(c.target));
        EXPECT_EQ(text->ResizeTextForBestFit(), c.bestFit ? c.fitted : before) << c.start;
    }
    text->SetText("12345");
    // The limit itself does not count as too long: five characters with limit 5 leave fitting off,
    // and with limit 4 they turn it on.
    Helper::SetBestFit(text, 5);
    EXPECT_FALSE(text->ResizeTextForBestFit());
    Helper::SetBestFit(text, 4);
    EXPECT_TRUE(text->ResizeTextForBestFit());
}

TEST_F(HelperTest, OpenAnimationsRunOnRealTimeWhilePaused) {
    // With scaled time frozen, only tweens on real time can move. It is set back to 1 at the end
    // of the test.
    SetTimeScale(0);
    const float h = static_cast<float>(lf::Screen::Height());
    const float w = static_cast<float>(lf::Screen::Width());
    // The values describe linear motion towards the resting place. TopDown passes h/2 on its way
    // down to 0, and L2R passes -w/2. isScale lowers the final scale from 1 to 0.8, so half way it
    // is 0.4 and not 0.5.
    struct Case {
        UIOpenOrCloseEnum kind;
        bool isScale;
        bool group;               // the window has a canvas group
        int frames;               // frames of 0.05 s until the movement or scaling ends
        lf::Vector3 midPosition;  // half way
        float midScale, endScale;
        float endAlpha;  // after 0.3 s; -1: no canvas group
    } cases[] = {
        {UIOpenOrCloseEnum::TopDown, false, false, 4, {0, h / 2, 0}, 1, 1, -1},
        {UIOpenOrCloseEnum::L2R, false, false, 4, {-w / 2, 0, 0}, 1, 1, -1},
        {UIOpenOrCloseEnum::CenterBorn, true, true, 4, {0, 0, 0}, 0.4f, 0.8f, 1},
        {UIOpenOrCloseEnum::CenterBorn, false, false, 4, {0, 0, 0}, 0.5f, 1, -1},
        {UIOpenOrCloseEnum::Fade, false, false, 6, {0, 0, 0}, 1, 1, 1},
    };
    for (const Case& c : cases) {
        lf::GameObject* win = Window();
        // Starts hidden, so that being active after the call proves that UIOpenAni shows the
        // window itself.
        win->SetActive(false);
        if (c.group) win->AddComponent<lf::CanvasGroup>();
        lf::Transform* t = &win->GetTransform();
        lf::TweenHandle h = Helper::UIOpenAni(t, c.kind, c.isScale);
        EXPECT_TRUE(win->ActiveSelf());
        EXPECT_TRUE(h.IsActive());
        // The frames are split in three: to the middle, to one frame before the end, and the last
        // one. For 4 frames that is 2, 1 and 1; for 6 it is 3, 2 and 1. The handle has to be
        // active after the second part and finished after the third.
        Step(c.frames / 2, kDt);
        if (c.kind != UIOpenOrCloseEnum::Fade) {
            EXPECT_NEAR(t->LocalPosition().x, c.midPosition.x, 1e-3) << static_cast<int>(c.kind);
            EXPECT_NEAR(t->LocalPosition().y, c.midPosition.y, 1e-3) << static_cast<int>(c.kind);
            EXPECT_NEAR(t->LocalScale().x, c.midScale, 1e-4) << static_cast<int>(c.kind);
        }
        Step(c.frames - c.frames / 2 - 1, kDt);
        EXPECT_TRUE(h.IsActive()) << static_cast<int>(c.kind);
        Step(1, kDt);
        EXPECT_FALSE(h.IsActive()) << static_cast<int>(c.kind);
        EXPECT_NEAR(t->LocalPosition().y, 0, 1e-4);
        EXPECT_NEAR(t->LocalPosition().x, 0, 1e-4);
        EXPECT_NEAR(t->LocalScale().x, c.endScale, 1e-4) << static_cast<int>(c.kind);
        // Another 0.3 s, so that a change of alpha which outlasts the 0.2 s of movement or scaling
        // has ended before it is read.
        Step(6, kDt);
        lf::CanvasGroup* g = win->GetComponent<lf::CanvasGroup>();
        // Fade begins without a canvas group and must have one by now, so the call adds it.
        // CenterBorn changes a group that is there but does not add one.
        if (c.endAlpha < 0) {
            EXPECT_FALSE(g);
        } else {
            ASSERT_TRUE(g);
            EXPECT_FLOAT_EQ(g->Alpha(), c.endAlpha);
        }
        lf::DestroyImmediate(win);
    }
    SetTimeScale(1);
}

TEST_F(HelperTest, OpenKindsWithoutAnAnimationOnlyActivate) {
    for (UIOpenOrCloseEnum kind :
         {UIOpenOrCloseEnum::R2L, UIOpenOrCloseEnum::DownTop, UIOpenOrCloseEnum::Rotate}) {
        lf::GameObject* win = Window();
        win->SetActive(false);
        // A place away from the origin shows up both an unwanted movement and a silent reset to
        // zero.
        win->GetTransform().SetLocalPosition({5, 6, 0});
        EXPECT_FALSE(Helper::UIOpenAni(&win->GetTransform(), kind).IsActive());
        EXPECT_TRUE(win->ActiveSelf());
        Step(10, kDt);
        EXPECT_EQ(win->GetTransform().LocalPosition(), (lf::Vector3{5, 6, 0}));
        EXPECT_FALSE(Helper::UICloseAni(&win->GetTransform(), kind).IsActive());
    }
    // None scales at once.
    lf::GameObject* win = Window();
    // None with isScale sets the small scale of 0.8, and closing with None sets 0. One frame is
    // enough to see either.
    Helper::UIOpenAni(&win->GetTransform(), UIOpenOrCloseEnum::None, true);
    Step(1, kDt);
    EXPECT_FLOAT_EQ(win->GetTransform().LocalScale().x, 0.8f);
    Helper::UICloseAni(&win->GetTransform(), UIOpenOrCloseEnum::None);
    Step(1, kDt);
    EXPECT_FLOAT_EQ(win->GetTransform().LocalScale().x, 0);
    // A null transform is accepted and gives back a handle that is not active.
    EXPECT_FALSE(Helper::UIOpenAni(nullptr, UIOpenOrCloseEnum::Fade).IsActive());
}

TEST_F(HelperTest, CloseAnimationsRunOnRealTimeAndLeaveTheWindowActive) {
    SetTimeScale(0);
    const float h = static_cast<float>(lf::Screen::Height());
    const float w = static_cast<float>(lf::Screen::Width());
    // Closing does not simply reverse opening. L2R came in from -w and leaves to +w, on the other
    // side. Fade takes 0.5 s here against 0.3 s for opening. Large grows to four times the size
    // while its alpha falls to 0, and so needs a canvas group as Fade does.
    struct Case {
        UIOpenOrCloseEnum kind;
        int frames;
        lf::Vector3 endPosition;
        float endScale;
        float endAlpha;  // -1: no canvas group added
    } cases[] = {
        {UIOpenOrCloseEnum::TopDown, 4, {0, h, 0}, 1, -1},    {UIOpenOrCloseEnum::L2R, 4, {w, 0, 0}, 1, -1},
        {UIOpenOrCloseEnum::CenterBorn, 4, {0, 0, 0}, 0, -1}, {UIOpenOrCloseEnum::Large, 6, {0, 0, 0}, 4, 0},
        {UIOpenOrCloseEnum::Fade, 10, {0, 0, 0}, 1, 0},
    };
    for (const Case& c : cases) {
        lf::GameObject* win = Window();
        lf::Transform* t = &win->GetTransform();
        lf::TweenHandle handle = Helper::UICloseAni(t, c.kind);
        Step(c.frames - 1, kDt);
        EXPECT_TRUE(handle.IsActive()) << static_cast<int>(c.kind);
        Step(1, kDt);
        EXPECT_FALSE(handle.IsActive()) << static_cast<int>(c.kind);
        EXPECT_NEAR(t->LocalPosition().x, c.endPosition.x, 1e-3);
        EXPECT_NEAR(t->LocalPosition().y, c.endPosition.y, 1e-3);
        EXPECT_NEAR(t->LocalScale().x, c.endScale, 1e-4) << static_cast<int>(c.kind);
        lf::CanvasGroup* g = win->GetComponent<lf::CanvasGroup>();
        if (c.endAlpha < 0) {
            EXPECT_FALSE(g);
        } else {
            ASSERT_TRUE(g);
            EXPECT_FLOAT_EQ(g->Alpha(), c.endAlpha);
        }
        // The tween leaves the window active even when it is out of view or at scale 0, so hiding
        // or destroying it is a separate step for the caller.
        EXPECT_TRUE(win->ActiveSelf());
        lf::DestroyImmediate(win);
    }
    SetTimeScale(1);
}

TEST_F(HelperTest, SkeletonLookupsAskForTheirAssets) {
    // The number in the name is not simply the chapter less one: chapter 1 has 00, chapter 2 has
    // no number, and 3 and 4 have 02 and 03.
    struct Case {
        int chapter;
        const char* asset;
    } cases[] = {{1, "mainworld00_SkeletonData"},
                 {2, "mainworld_SkeletonData"},
                 {3, "mainworld02_SkeletonData"},
                 {4, "mainworld03_SkeletonData"}};
    for (const Case& c : cases)
        EXPECT_EQ(Helper::ChapterSkeletonName(c.chapter), c.asset);
    // The paths are part of what is tested. Class and skin make up the folder, so Girl with skin 0
    // reads hero1Skin_0/hero, and an end animation adds its kind to the folder and names the file
    // after it in lower case.
    content->Write("GameRes/ABBones/chapterIcon/mainworld03_SkeletonData.json",
                   R"({"animations": {"idle": {"duration": 1}}})");
    content->Write("GameRes/ABBones/hero1Skin_0/hero_SkeletonData.json",
                   R"({"animations": {"idle": {"duration": 1}}})");
    content->Write("GameRes/ABBones/hero2Skin_1_Victory/victory_SkeletonData.json", R"({"animations": {}})");
    auto chapter = Helper::GetChapterSkeleton(4);
    ASSERT_TRUE(chapter);
    EXPECT_TRUE(chapter->FindAnimation("idle"));
    EXPECT_TRUE(Helper::GetHeroAni(HeroClass::Girl, 0));
    EXPECT_TRUE(Helper::GetHeroEndAni(HeroClass::Hero2, 1, EndAni::Victory));
    EXPECT_FALSE(Helper::GetHeroEndAni(HeroClass::Hero2, 1, EndAni::Defeat));
    EXPECT_TRUE(log.Contains("ABBones/hero2Skin_1_Defeat/defeat_SkeletonData"));
    // A value outside the enum gives no skeleton.
    EXPECT_FALSE(Helper::GetHeroEndAni(HeroClass::Hero2, 1, static_cast<EndAni>(7)));
}

TEST_F(HelperTest, CopiesOfATemplateFollowTheNeededCount) {
    lf::GameObject* parent = Window("List");
    lf::GameObject* item = lf::GameObject::CreateTemplate("Item");
    std::vector<lf::Ref<lf::GameObject>> list;
    // The first number is how many items there are, the second how many are needed. From 0 to 5
    // the template is copied five times under the parent and the copies are added to the list.
    Helper::CacluteGameobject(0, 5, item, &parent->GetTransform(), list);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(parent->GetTransform().ChildCount(), 5);
    // Fewer needed: nothing is destroyed or taken from the list, the items from index 3 on are
    // only hidden and remain for later use.
    Helper::CacluteGameobject(5, 3, item, &parent->GetTransform(), list);
    EXPECT_EQ(list.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list[i]->ActiveSelf(), i < 3) << i;
    // More needed than there are: only the difference is made; hidden items stay hidden.
    Helper::CacluteGameobject(5, 7, item, &parent->GetTransform(), list);
    ASSERT_EQ(list.size(), 7u);
    EXPECT_FALSE(list[4]->ActiveSelf());
    EXPECT_TRUE(list[6]->ActiveSelf());
    // Equal counts add nothing.
    Helper::CacluteGameobject(7, 7, item, &parent->GetTransform(), list);
    EXPECT_EQ(list.size(), 7u);
}

TEST_F(HelperTest, ExtentionEmptiesOrMakes) {
    // Init empties a container in place and returns the same pointer, so other holders see it
    // empty too. A null pointer gives a new, empty container instead.
    auto list = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    auto same = Extention::Init(list);
    EXPECT_EQ(same, list);
    EXPECT_TRUE(list->empty());
    EXPECT_TRUE(Extention::Init(std::shared_ptr<std::vector<int>>())->empty());
    auto map = std::make_shared<std::map<std::string, int>>(std::map<std::string, int>{{"a", 1}});
    EXPECT_EQ(Extention::Init(map), map);
    EXPECT_TRUE(map->empty());
    // std::queue and std::stack have no clear member, so they cannot be emptied in the way that
    // the vector and the map can.
    auto queue = std::make_shared<std::queue<int>>();
    queue->push(3);
    EXPECT_EQ(Extention::Init(queue), queue);
    EXPECT_TRUE(queue->empty());
    EXPECT_TRUE(Extention::Init(std::shared_ptr<std::stack<int>>())->empty());
}

TEST_F(HelperTest, TowerClassNamesComeFromTheTextTable) {
    // Keys and texts are paired by row: the second key belongs to Mushroom. TOWERFRUIT is left out
    // on purpose, so its lookup returns the key with [N] in front. A value outside the enum gives
    // an empty text, without that mark.
    content->Table("ABLanguage/Common/KEY", "KEY", {"UI_CommonText_OTHER", "UI_CommonText_TOWERMUSHROOM"});
    content->Table("ABLanguage/Common/EN", "EN", {"Other", "Mushroom"});
    RVLocalization::ManualSetLanguage(lf::SystemLanguage::English);
    EXPECT_EQ(Helper::GetTowerClassName(TowerClass::None), "Other");
    EXPECT_EQ(Helper::GetTowerClassName(TowerClass::Mushroom), "Mushroom");
    EXPECT_EQ(Helper::GetTowerClassName(TowerClass::Fruit), "[N]UI_CommonText_TOWERFRUIT");
    EXPECT_EQ(Helper::GetTowerClassName(static_cast<TowerClass>(9)), "");
}

TEST_F(HelperTest, CommonSoundsPlayTheirNamesOnRealTime) {
    // Has to be in place before the first sound, as the plays are read back from this backend.
    auto backend = lf::AudioSystem::UseNullBackend();
    // Down and close share one sound. The names must match the keys in sounds.json letter for
    // letter, Common_LcakMoney included.
    struct Case {
        void (*play)();
        const char* name;
    } cases[] = {
        {&Helper::SoundCommonDown, "Common_ButtonDown"}, {&Helper::SoundCommonClose, "Common_ButtonDown"},
        {&Helper::SoundLackMoney, "Common_LcakMoney"},   {&Helper::SoundbtnUpstar, "Common_BtnBuy"},
        {&Helper::SoundBuyGold, "Common_BtnBuyGold"},    {&Helper::SoundTriggerGold, "Common_Coin"},
        {&Helper::SoundTriggerDia, "Common_Dia"},
    };
    SetTimeScale(0);
    for (const Case& c : cases) {
        c.play();
        ASSERT_TRUE(backend->LastPlay());
        EXPECT_EQ(backend->LastPlay()->clip->Name(), c.name);
        EXPECT_FALSE(backend->LastPlay()->loop);
        EXPECT_EQ(backend->LastPlay()->spatialBlend, 0);
    }
    // Paused, the 0.1 s sounds still end after 0.1 s of real time.
    Step(2, kDt);
    EXPECT_EQ(AudioController::Instance()->PlayingCount("Common_ButtonDown"), 0);
    SetTimeScale(1);
}

// A window that records what it is handed.
class RecordingWindow : public UIBase {
  public:
    // The base gets args as an lvalue and so works on a full list; only then are the values moved
    // into received. Moving them first would hand the base an empty list.
    void Init(Callback callback, std::vector<std::any> args) override {
        UIBase::Init(std::move(callback), args);
        received = std::move(args);
        ++calls;
    }
    // Holds the arguments of the latest call only, while calls counts them all.
    std::vector<std::any> received;
    int calls = 0;
};

TEST_F(HelperTest, WindowShortcutsOpenTheirWindowWithTheirArguments) {
    // Runs before a UIMgr exists: the shortcut must log and return. It has to stay ahead of the
    // next step, which sets the instance.
    Helper::ShowCommonMsg("no manager");
    EXPECT_TRUE(log.Contains("no window manager"));

    UIMgr* manager = lf::GameObject::Create("UIMgr")->AddComponent<UIMgr>();
    ASSERT_EQ(UIMgr::Instance(), manager);
    // Builds a window as if the manager had already created it: inactive, so that showing it can
    // be seen, and with a recording script.
    auto cache = [](const char* name) {
        auto property = std::make_shared<UIProperty>();
        property->name = name;
        lf::GameObject* go = lf::GameObject::CreateWith<lf::RectTransform>(name);
        go->SetActive(false);
        property->obj = go;
        property->uiScript = go->AddComponent<RecordingWindow>();
        return property;
    };
    auto tips = cache("CommonTips");
    auto detail = cache("TowerDetail");
    auto msg = cache("CommonMsg");
    manager->CommonWinDict[CommonUI::CommonTips] = tips;
    manager->CommonWinDict[CommonUI::TowerDetail] = detail;
    manager->PermanentWinDict[PermanentUI::CommonMsg] = msg;
    // The cast is unchecked. It holds because cache puts a RecordingWindow into each property used
    // here.
    auto recorded = [](const std::shared_ptr<UIProperty>& p) {
        return static_cast<RecordingWindow*>(p->uiScript.Get());
    };

    Helper::ShowTowerDetail("T201");
    ASSERT_EQ(recorded(detail)->calls, 1);
    // any_cast needs the exact stored type, so this also proves that the shortcut passes a
    // std::string and not a character pointer.
    EXPECT_EQ(std::any_cast<std::string>(recorded(detail)->received[0]), "T201");
    EXPECT_TRUE(detail->obj->ActiveSelf());

    // The resource picks the tip: Diamond gives LackDiamond and Gold gives LackCoin. None opens
    // nothing, which is why the call count stays at 2 further down.
    Helper::ShowCommonTips(ResourceType::Diamond, "shop");
    ASSERT_EQ(recorded(tips)->calls, 1);
    EXPECT_EQ(std::any_cast<TipsEnum>(recorded(tips)->received[0]), TipsEnum::LackDiamond);
    EXPECT_EQ(std::any_cast<std::string>(recorded(tips)->received[1]), "shop");
    // closeBefore hides the window below.
    EXPECT_FALSE(detail->obj->ActiveSelf());
    EXPECT_EQ(manager->inUseUI.size(), 2u);
    Helper::ShowCommonTips(ResourceType::Gold, "hero");
    EXPECT_EQ(std::any_cast<TipsEnum>(recorded(tips)->received[0]), TipsEnum::LackCoin);
    EXPECT_EQ(manager->inUseUI.size(), 2u);  // not pushed twice
    Helper::ShowCommonTips(ResourceType::None, "hero");
    EXPECT_EQ(recorded(tips)->calls, 2);

    Helper::ShowCommonMsg("hello");
    EXPECT_EQ(std::any_cast<std::string>(recorded(msg)->received[0]), "hello");
    EXPECT_EQ(manager->inUseUI.size(), 2u);  // pop-ups are never stacked

    // No prize window was put into the dictionaries above, so the manager has nothing to show and
    // logs an error.
    Helper::ShowCommonPrize({Award(AwardType::Gold, 5, "")}, "签到", BoxFrom::Sign);
    EXPECT_EQ(log.Count("信息错误", lf::LogType::Error), 1);  // not created yet

    // Takes the tips off the stack, and the tower window that they had hidden comes back.
    manager->PopUI();
    EXPECT_TRUE(detail->obj->ActiveSelf());
    EXPECT_FALSE(tips->inUse);
}

}  // namespace
