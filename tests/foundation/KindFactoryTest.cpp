/*
 * Checks a factory that keeps creator functions under string ids and passes the arguments of
 * Create on to the one chosen. Two small skill kinds stand for the products, and the text from
 * Cast shows which kind was made and with which argument. MakeFactory gives each test its own
 * registrations, so replacing one does not affect the others.
 */
#include <memory>
#include <string>
#include <vector>

#include "foundation/pools/KindFactory.h"
#include "tests/support/EngineTest.h"

namespace {

using KindFactoryTest = lf::test::EngineTest;

struct Skill {
    virtual ~Skill() = default;
    virtual std::string Cast(int level) const = 0;
};
struct Skill1001 : Skill {
    std::string Cast(int level) const override { return "heal " + std::to_string(level); }
};
struct Skill1002 : Skill {
    explicit Skill1002(int power) : power(power) {}
    std::string Cast(int level) const override { return "bolt " + std::to_string(power * level); }
    int power;
};

using SkillFactory = KindFactory<std::unique_ptr<Skill>(int)>;

SkillFactory MakeFactory() {
    SkillFactory factory("SkillFactory");
    // Every creator has to accept the factory's argument list, even a kind that has no use for the
    // number.
    factory.Register("HeroSkill1001", [](int) { return std::make_unique<Skill1001>(); });
    factory.Register("HeroSkill1002", [](int power) { return std::make_unique<Skill1002>(power); });
    return factory;
}

TEST_F(KindFactoryTest, EachIdMakesItsOwnKindFromTheArguments) {
    const SkillFactory factory = MakeFactory();
    std::unique_ptr<Skill> heal = factory.Create("HeroSkill1001", 7);
    std::unique_ptr<Skill> bolt = factory.Create("HeroSkill1002", 3);
    ASSERT_TRUE(heal && bolt);
    EXPECT_EQ(heal->Cast(2), "heal 2");
    // The power 3 comes from Create and the level 2 from Cast, which makes 6.
    EXPECT_EQ(bolt->Cast(2), "bolt 6");
    EXPECT_EQ(factory.Ids(), (std::vector<std::string>{"HeroSkill1001", "HeroSkill1002"}));
    EXPECT_EQ(log.Count("SkillFactory"), 0);
}

TEST_F(KindFactoryTest, AnUnknownIdIsLoggedAndMakesNone) {
    const SkillFactory factory = MakeFactory();
    // Ids must match exactly: an empty id, another letter case or a trailing space is as unknown
    // as a wrong number.
    for (const char* id : {"HeroSkill1003", "", "heroskill1001", "HeroSkill1001 "}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(factory.Has(id));
        EXPECT_EQ(factory.Create(id, 1), nullptr);
        // The count covers both calls above, so asking Has and then Create must leave a single
        // warning. Clearing the log afterwards lets the next id start from zero.
        EXPECT_EQ(log.Count("SkillFactory: no kind " + std::string(id), lf::LogType::Warning), 1);
        log.Clear();
    }
}

TEST_F(KindFactoryTest, ASecondRegistrationOfAnIdReplacesTheFirstAndIsLogged) {
    SkillFactory factory = MakeFactory();
    factory.Register("HeroSkill1001", [](int power) { return std::make_unique<Skill1002>(power); });
    EXPECT_EQ(log.Count("SkillFactory: kind HeroSkill1001 registered again", lf::LogType::Warning), 1);
    // The id now leads to the second creator, so the 5 that the first one ignored becomes the
    // power: 5 * 1 = 5.
    EXPECT_EQ(factory.Create("HeroSkill1001", 5)->Cast(1), "bolt 5");
    EXPECT_EQ(factory.Ids().size(), 2u);
}

}  // namespace
