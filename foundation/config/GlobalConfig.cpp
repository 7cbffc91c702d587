/*
 * Turns the tuning asset into one GlobalConfig value and answers the lookups that need more than a
 * plain field read. Read starts from a default-built object, overwrites its fields key by key and
 * returns it by value; nothing here keeps the result. The const lookups then work on the lists
 * that Read filled, so on an object that never went through Read those lists are empty and their
 * index checks fail. InList stands before the element accesses: it logs a bad index, and its
 * caller picks the value to answer instead.
 */
#include "foundation/config/GlobalConfig.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"
#include "foundation/startup/Global.h"

namespace {

// Read passes this one constant for each key, including those whose field has a default in the
// header, so a key added there with it is declared as one the asset must hold.
constexpr auto kNeed = lf::JsonReader::Need::Required;

// An index outside a tuning list is a content fault: it is logged and the caller's default answers.
template <class T>
bool InList(const std::vector<T>& list, long long index, const char* listName) {
    // The size is cast to a signed type because comparing a negative index with the unsigned
    // size() would turn -1 into a huge number. The index is long long so that IsBossStage can pass
    // its widened position without narrowing. In a list of 3, indexes 0 to 2 pass and 3 fails; in
    // an empty list every index fails.
    if (index >= 0 && index < static_cast<long long>(list.size())) return true;
    // The message carries the list's name, the index and the length, enough to tell a wrong index
    // from a list that is too short.
    lf::Debug::LogError(std::string("GlobalConfig 列表越界: ") + listName + "[" + std::to_string(index) +
                        "], 长度 " + std::to_string(list.size()));
    return false;
}

}  // namespace

GlobalConfig GlobalConfig::Read(const lf::JsonReader& r) {
    // Starting from the header's initialisers lets each scalar read pass the field's present value
    // as its fallback, 0.35 for duration, so no default is written twice. The keys repeat the
    // field names letter for letter, odd spellings such as reviveLimt included; renaming a field
    // must leave its key string as the asset spells it.
    GlobalConfig c;
    c.duration = r.Float("duration", c.duration, kNeed);
    c.strength = r.Float("strength", c.strength, kNeed);
    c.vibrato = r.Int("vibrato", c.vibrato, kNeed);
    c.randomness = r.Float("randomness", c.randomness, kNeed);
    c.snapping = r.Bool("snapping", c.snapping, kNeed);
    c.fadeOut = r.Bool("fadeOut", c.fadeOut, kNeed);
    c.NormalSpeed = r.Float("NormalSpeed", c.NormalSpeed, kNeed);
    c.TimeSpeed = r.Float("TimeSpeed", c.TimeSpeed, kNeed);
    c.SuperSpeed = r.Float("SuperSpeed", c.SuperSpeed, kNeed);
    // List reads take no fallback argument. The result replaces the whole field, so its length is
    // known only at run time and an index has to be checked before use.
    c.DifficultValueList = r.List<float>("DifficultValueList", kNeed);
    c.FightingEnemyHpValue = r.List<float>("FightingEnemyHpValue", kNeed);
    c.BarrierHpList = r.List<int>("BarrierHpList", kNeed);
    c.EnergyList = r.List<int>("EnergyList", kNeed);
    c.ClimbEnemyHpValue = r.List<float>("ClimbEnemyHpValue", kNeed);
    c.ClimbBarrierHpValue = r.List<float>("ClimbBarrierHpValue", kNeed);
    c.DailyEnemyHpValue = r.List<float>("DailyEnemyHpValue", kNeed);
    c.DailyBarrierHpValue = r.List<float>("DailyBarrierHpValue", kNeed);
    // The daily rewards pair up by position but arrive as two separate lists whose lengths are not
    // compared here, so an entry added to one in the asset needs its partner in the other.
    c.AwardKeyList = r.List<AwardType>("AwardKeyList", kNeed);
    c.AwardCountList = r.List<int>("AwardCountList", kNeed);
    c.BossStageList = r.List<bool>("BossStageList", kNeed);
    c.reviveLimt = r.Int("reviveLimt", c.reviveLimt, kNeed);
    c.reviveNeedDiamond = r.List<int>("reviveNeedDiamond", kNeed);
    c.reviveRewardEnergy = r.List<int>("reviveRewardEnergy", kNeed);
    c.adRewardEnergy = r.Int("adRewardEnergy", c.adRewardEnergy, kNeed);
    c.AutoPlantDefaultCount = r.Int("AutoPlantDefaultCount", c.AutoPlantDefaultCount, kNeed);
    c.unlockClimbStage = r.Int("unlockClimbStage", c.unlockClimbStage, kNeed);
    c.useClimbMode = r.Bool("useClimbMode", c.useClimbMode, kNeed);
    c.FirstTwoChapterStages = r.List<int>("FirstTwoChapterStages", kNeed);
    c.ChapterName = r.List<std::string>("ChapterName", kNeed);
    c.fightingPerHeroLv = r.Float("fightingPerHeroLv", c.fightingPerHeroLv, kNeed);
    c.fightingPerTalentRarityLv1 = r.Float("fightingPerTalentRarityLv1", c.fightingPerTalentRarityLv1, kNeed);
    c.fightingPerTalentRarityLv2 = r.Float("fightingPerTalentRarityLv2", c.fightingPerTalentRarityLv2, kNeed);
    c.fightingPerTalentRarityLv3 = r.Float("fightingPerTalentRarityLv3", c.fightingPerTalentRarityLv3, kNeed);
    c.towerUnlockDictKey = r.List<std::string>("towerUnlockDictKey", kNeed);
    c.towerUnlockChapterDictValue = r.List<int>("towerUnlockChapterDictValue", kNeed);
    c.towerUnlockStageDictValue = r.List<int>("towerUnlockStageDictValue", kNeed);
    c.chestDiamondCoolDown = r.Int("chestDiamondCoolDown", c.chestDiamondCoolDown, kNeed);
    c.ADInterval = r.Int("ADInterval", c.ADInterval, kNeed);
    c.SkillUnlockHeroLevelNeedList = r.List<int>("SkillUnlockHeroLevelNeedList", kNeed);
    c.SkillUpHeroLevelNeedList = r.List<int>("SkillUpHeroLevelNeedList", kNeed);
    c.SkillUpResourceCostNeedList = r.List<int>("SkillUpResourceCostNeedList", kNeed);
    c.maxSaveEXP = r.Int("maxSaveEXP", c.maxSaveEXP, kNeed);
    c.newBoyGiftTimeLimit = r.Float("newBoyGiftTimeLimit", c.newBoyGiftTimeLimit, kNeed);
    c.battlePassVersion = r.Int("battlePassVersion", c.battlePassVersion, kNeed);
    c.RandomAdBetween = r.Int("RandomAdBetween", c.RandomAdBetween, kNeed);
    c.SignInTotalDay = r.Int("SignInTotalDay", c.SignInTotalDay, kNeed);
    c.ADFortuneCount = r.List<int>("ADFortuneCount", kNeed);
    c.FarmAdLimit = r.Int("FarmAdLimit", c.FarmAdLimit, kNeed);
    c.FarmUnlockChapterArray = r.List<int>("FarmUnlockChapterArray", kNeed);
    c.TowerSalePercent = r.Float("TowerSalePercent", c.TowerSalePercent, kNeed);
    c.TowerBuildTalentNameArray = r.List<std::string>("TowerBuildTalentNameArray", kNeed);
    c.Hero2UnlockConsumDia = r.Int("Hero2UnlockConsumDia", c.Hero2UnlockConsumDia, kNeed);
    c.Hero3UnlockConsumeDia = r.Int("Hero3UnlockConsumeDia", c.Hero3UnlockConsumeDia, kNeed);
    c.Hero4UnlockConsume = r.Float("Hero4UnlockConsume", c.Hero4UnlockConsume, kNeed);
    c.Hero5UnlockConsume = r.Float("Hero5UnlockConsume", c.Hero5UnlockConsume, kNeed);
    // ReadList serves the lists of records (ResourceExchange, Award, FightPrepareProp), while List
    // serves numbers, flags, strings and enum values; a new list field has to use the one that
    // fits its element type.
    c.ShopMoneyToDiamond = r.ReadList<ResourceExchange>("ShopMoneyToDiamond", kNeed);
    c.enmergencyGiftPrice = r.Float("enmergencyGiftPrice", c.enmergencyGiftPrice, kNeed);
    c.emergencyGiftContent = r.ReadList<Award>("emergencyGiftContent", kNeed);
    c.newBoyGiftPrice = r.Float("newBoyGiftPrice", c.newBoyGiftPrice, kNeed);
    c.newBoyGiftContent = r.ReadList<Award>("newBoyGiftContent", kNeed);
    c.battlePassPrice = r.Float("battlePassPrice", c.battlePassPrice, kNeed);
    c.heroSinPack_2Price = r.Float("heroSinPack_2Price", c.heroSinPack_2Price, kNeed);
    c.ChapterBPPrice = r.List<float>("ChapterBPPrice", kNeed);
    c.adForDiamond = r.Int("adForDiamond", c.adForDiamond, kNeed);
    c.propCostArray = r.List<int>("propCostArray", kNeed);
    // A single enum value has its own read call, and its fallback is the header's
    // ResourceType::None.
    c.chestSilverCostType = r.Enum("chestSilverCostType", c.chestSilverCostType, kNeed);
    c.chestDiamondCostType = r.Enum("chestDiamondCostType", c.chestDiamondCostType, kNeed);
    c.chestDiamondCostValue = r.Int("chestDiamondCostValue", c.chestDiamondCostValue, kNeed);
    c.chestSilverCount = r.Int("chestSilverCount", c.chestSilverCount, kNeed);
    c.chestGoldCount = r.Int("chestGoldCount", c.chestGoldCount, kNeed);
    c.chestDiamondCount = r.Int("chestDiamondCount", c.chestDiamondCount, kNeed);
    c.chestADWatchCount = r.Int("chestADWatchCount", c.chestADWatchCount, kNeed);
    c.sellGoldList = r.List<int>("sellGoldList", kNeed);
    c.consumDiaForCoin = r.List<int>("consumDiaForCoin", kNeed);
    c.fightPreparePropList = r.ReadList<FightPrepareProp>("fightPreparePropList", kNeed);
    // The reads from here to the end fill the header's group that no rule uses. They are still
    // marked Required like the others, so dropping one of these keys from the asset is not a free
    // change.
    c.talentProductionPercentLv1 = r.Float("talentProductionPercentLv1", c.talentProductionPercentLv1, kNeed);
    c.talentProductionPercentLv2 = r.Float("talentProductionPercentLv2", c.talentProductionPercentLv2, kNeed);
    c.talentProductionPercentLv3 = r.Float("talentProductionPercentLv3", c.talentProductionPercentLv3, kNeed);
    c.adTalentRarityLv1 = r.Int("adTalentRarityLv1", c.adTalentRarityLv1, kNeed);
    c.adTalentRarityLv2 = r.Int("adTalentRarityLv2", c.adTalentRarityLv2, kNeed);
    c.adTalentRarityLv3 = r.Int("adTalentRarityLv3", c.adTalentRarityLv3, kNeed);
    c.UpStarPuzzleList = r.List<int>("UpStarPuzzleList", kNeed);
    c.UpStarFormADList = r.List<bool>("UpStarFormADList", kNeed);
    c.UpStarAtkList = r.List<float>("UpStarAtkList", kNeed);
    c.hero1Skin_1Price = r.Float("hero1Skin_1Price", c.hero1Skin_1Price, kNeed);
    c.hero2Skin_1Price = r.Float("hero2Skin_1Price", c.hero2Skin_1Price, kNeed);
    c.hero3Skin_1Price = r.Float("hero3Skin_1Price", c.hero3Skin_1Price, kNeed);
    c.hero5Skin_1Price = r.Float("hero5Skin_1Price", c.hero5Skin_1Price, kNeed);
    c.heroSkinPack_1Price = r.Float("heroSkinPack_1Price", c.heroSkinPack_1Price, kNeed);
    c.hero4Skin_2Price = r.Float("hero4Skin_2Price", c.hero4Skin_2Price, kNeed);
    c.SkillUpResourceTypeList = r.List<ResourceType>("SkillUpResourceTypeList", kNeed);
    c.chestSilverCostValue = r.Int("chestSilverCostValue", c.chestSilverCostValue, kNeed);
    c.chestGoldCostType = r.Enum("chestGoldCostType", c.chestGoldCostType, kNeed);
    c.chestGoldCostValue = r.Int("chestGoldCostValue", c.chestGoldCostValue, kNeed);
    c.chestDiamondFreeCD = r.Float("chestDiamondFreeCD", c.chestDiamondFreeCD, kNeed);
    c.chestDiamondPortectCount = r.Int("chestDiamondPortectCount", c.chestDiamondPortectCount, kNeed);
    c.ChestMoreAwardCount = r.Int("ChestMoreAwardCount", c.ChestMoreAwardCount, kNeed);
    c.watchADAddExp = r.Int("watchADAddExp", c.watchADAddExp, kNeed);
    c.ADForTalentCount = r.Int("ADForTalentCount", c.ADForTalentCount, kNeed);
    c.ItemGetPool = r.List<int>("ItemGetPool", kNeed);
    c.OutletCount = r.Int("OutletCount", c.OutletCount, kNeed);
    c.propOnePrice = r.Int("propOnePrice", c.propOnePrice, kNeed);
    c.propThreePrice = r.Int("propThreePrice", c.propThreePrice, kNeed);
    return c;
}

std::string GlobalConfig::GetTowerBuildTalentID(int type) const {
    // The check has to precede the cast, which would turn a negative type into a huge index. The
    // empty string answered here is how a caller recognises that there is no such entry.
    if (!InList(TowerBuildTalentNameArray, type, "TowerBuildTalentNameArray")) return {};
    return TowerBuildTalentNameArray[static_cast<std::size_t>(type)];
}

float GlobalConfig::BarrierHp(int lv) const {
    if (!InList(BarrierHpList, lv, "BarrierHpList")) return 0;
    // The HP is stored as int and handed out as float, which is exact for whole numbers up to
    // 16777216; beyond that it may be rounded.
    return static_cast<float>(BarrierHpList[static_cast<std::size_t>(lv)]);
}

bool GlobalConfig::IsBossStage(int chapterIndex, int stageIndex) const {
    // Both indexes count from 1, while the list is flat and counts from 0. With 50 stages in a
    // chapter, chapter 1 stage 1 gives 0, chapter 2 stage 3 gives 50 + 3 - 1 = 52, and chapter 5
    // stage 50 gives 249. Widening the chapter before the multiplication keeps the whole sum in
    // long long, so extreme arguments do not overflow int.
    const long long n =
        (static_cast<long long>(chapterIndex) - 1) * Global::StageCountEachChapter + stageIndex - 1;
    // A position outside the 250 stages is an ordinary "no boss" and is answered without a log
    // entry: chapter 0 gives a negative position, chapter 6 stage 1 gives 250. This test must stay
    // ahead of InList, which would report such calls as errors.
    if (n < 0 || n > 249) return false;
    // Only a list shorter than 250 flags can fail here, so a logged error points to the asset's
    // content and not to the caller.
    if (!InList(BossStageList, n, "BossStageList")) return false;
    return BossStageList[static_cast<std::size_t>(n)];
}

float GlobalConfig::GetHiddenFightingPercent(std::int64_t playerFighting,
                                             std::int64_t stageHiddenFighting) const {
    // Equality also answers 1, so past this line the deficit is at least 1 and std::pow below gets
    // a positive base, which keeps a fractional exponent valid.
    if (playerFighting >= stageHiddenFighting) return 1;
    // Checking index 3, the highest one used, covers all four reads below. With a shorter list the
    // error is logged once and the stage keeps the neutral factor 1.
    if (!InList(FightingEnemyHpValue, 3, "FightingEnemyHpValue")) return 1;
    // The subtraction is done on the 64-bit integers and only the difference becomes float.
    // Converting each value first could lose a small deficit between two large values, since float
    // holds whole numbers exactly only up to 16777216.
    const float d = static_cast<float>(stageHiddenFighting - playerFighting);
    const float f0 = FightingEnemyHpValue[0];
    const float f1 = FightingEnemyHpValue[1];
    const float f2 = FightingEnemyHpValue[2];
    const float f3 = FightingEnemyHpValue[3];
    // A power term and a linear term share F0, F2 scales their sum and F3 is the offset added
    // last. With illustrative coefficients 0.01, 2, 0.1 and 1 and a deficit of 10, the power term
    // is 0.01 x 100 = 1, the linear term 0.2, and the result 1.2 x 0.1 + 1 = 1.12. The result is
    // not clamped, so its range depends on the coefficients alone.
    return (f0 * std::pow(d, f1) + 2 * f0 * d) * f2 + f3;
}
