/*
 * Farm tasks, their two draw pools and the slot unlock table are loaded into members and then
 * checked against each other, the text keys and the tuning asset. Load stores a task even when it
 * could not be read, so Check can tell an unreadable file from one that was never there. Check
 * goes through the tasks one by one, then the pools, then the unlock table, and skips the part
 * whose table is missing, which Load has already reported. Load must therefore run before Check on
 * the same object.
 */
#include "tools/checker/FarmFamily.h"

#include <filesystem>

#include "engine/assets/AssetStore.h"
#include "foundation/config/GlobalConfig.h"
#include "monetisation/rewards/PrizeHelper.h"

namespace {

const std::string kBundle = QuestConfig::kBundle;

std::string AssetOf(const std::string& name) {
    return kBundle + "/" + name;
}

// The award kinds a claim can grant through Helper::SaveResource.
bool Grantable(AwardType type) {
    // Limits the kinds accepted in AwardInfo. A new kind has to be added here as well as to the
    // claim, or its tasks are reported.
    return type == AwardType::Gold || type == AwardType::Diamond || type == AwardType::Prop ||
           type == AwardType::NewTalent || type == AwardType::HeroPiece;
}

}  // namespace

// The two tables are loaded by name and reported here when missing. The tasks are found by listing
// the folder, so a new task file needs no entry in this code.
void FarmFamily::Load(ContentIndex& index, ContentProblems& problems) {
    collection_ = lf::AssetStore::Load<QuestCollection>(kBundle, QuestCollection::kName);
    index.ClaimAsset(kBundle, std::string(QuestCollection::kName) + ".json");
    if (!collection_) problems.Add(AssetOf(QuestCollection::kName), "", "the task pools are missing");
    unlock_ = lf::AssetStore::Load<QuestUnLockConfig>(kBundle, QuestUnLockConfig::kName);
    index.ClaimAsset(kBundle, std::string(QuestUnLockConfig::kName) + ".json");
    if (!unlock_) problems.Add(AssetOf(QuestUnLockConfig::kName), "", "the slot unlock table is missing");
    std::error_code error;
    // A folder that can't be listed gives an empty range; Check then still reports the first task
    // as missing.
    for (const auto& entry : std::filesystem::directory_iterator(lf::AssetStore::BundleDir(kBundle), error)) {
        const std::string stem = entry.path().stem().string();
        // The task prefix alone would also match the names of the two tables, so they are left out
        // by name. Otherwise they would be loaded as tasks.
        if (entry.path().extension() != ".json" || stem.rfind("Quest", 0) != 0 ||
            stem == QuestCollection::kName || stem == QuestUnLockConfig::kName)
            continue;
        // "Quest" has five characters, so "Quest9999" leaves the id "9999".
        const std::string id = stem.substr(5);
        // A null result is stored on purpose: Check reports it as unreadable, and CheckPool treats
        // it like a task that does not exist.
        quests_[id] = QuestConfig::Load(id);
        index.ClaimAsset(kBundle, stem + ".json");
    }
}

// Tests one loaded task on its own; Check has already dealt with null entries. Each rule adds its
// own problem and none ends the method, so one run shows everything wrong with the task.
void FarmFamily::CheckQuest(const ContentIndex& index, ContentProblems& problems, const std::string& id,
                            const QuestConfig& quest) const {
    const std::string asset = AssetOf(QuestConfig::AssetName(id));
    if (quest.QuestID != id) problems.Add(asset, "QuestID", "is not the id of the asset's name");
    if (!index.HasTextKey(quest.Name))
        problems.Add(asset, "Name", "text key \"" + quest.Name + "\" has no text");
    if (quest.QuestDuration <= 0) problems.Add(asset, "QuestDuration", "is not above 0 hours");
    if (quest.UnlockChapter < 1) problems.Add(asset, "UnlockChapter", "is below 1");
    if (quest.weight < 0) problems.Add(asset, "weight", "is below 0");
    if (quest.RequireInfo.empty()) problems.Add(asset, "RequireInfo", "asks for no tower");
    for (std::size_t i = 0; i < quest.RequireInfo.size(); ++i) {
        const QuestRequire& require = quest.RequireInfo[i];
        const std::string field = content::Index("RequireInfo", i);
        const std::string& value = require.requireValue;
        // requireValue is read according to requireType: "0" for any tower, a class digit for a
        // tower class. With an unknown type the value has no meaning here, so only the type is
        // reported.
        if (require.requireType == QuestRequireType::Anything) {
            if (value != "0") problems.Add(asset, field + ".requireValue", "an any-tower slot is not \"0\"");
        } else if (require.requireType == QuestRequireType::TowerClass) {
            // The length is tested first, so value[0] is read only when there is exactly one
            // character. "5" passes; "", "6" and "12" are reported.
            if (value.size() != 1 || value[0] < '1' || value[0] > '5')
                problems.Add(asset, field + ".requireValue", "\"" + value + "\" is no tower class 1 to 5");
        } else {
            problems.Add(asset, field + ".requireType", "is neither any tower nor a tower class");
        }
    }
    // AwardDirection picks one of two ways to pay: 0 pays the AwardInfo list, which must then hold
    // something, and 1 to 3 pays a chest, with which AwardInfo must be empty.
    if (quest.AwardDirection == 0) {
        if (quest.AwardInfo.empty()) problems.Add(asset, "AwardInfo", "pays nothing");
        for (std::size_t i = 0; i < quest.AwardInfo.size(); ++i) {
            const QuestAward& award = quest.AwardInfo[i];
            const std::string field = content::Index("AwardInfo", i);
            // The code is turned into a kind once, because both the test for a payable award and
            // the test of the prop id depend on it.
            const AwardType type = PrizeHelper::CheckGoodsType(award.awardType);
            if (!Grantable(type))
                problems.Add(asset, field + ".awardType",
                             "\"" + award.awardType + "\" is no award a claim can pay");
            if (award.awardValue <= 0) problems.Add(asset, field + ".awardValue", "is not above 0");
            // awardValueID is tested for props only, where it names the prop: "3" passes, "4" and
            // an empty id are reported.
            if (type == AwardType::Prop && (award.awardValueID.size() != 1 || award.awardValueID[0] < '1' ||
                                            award.awardValueID[0] > '3'))
                problems.Add(asset, field + ".awardValueID", "is no prop 1 to 3");
        }
    } else if (quest.AwardDirection >= 1 && quest.AwardDirection <= 3) {
        if (!quest.AwardInfo.empty())
            problems.Add(asset, "AwardInfo", "is not shown or paid beside the chest of AwardDirection");
    } else {
        problems.Add(asset, "AwardDirection", "is neither 0 (the awards) nor a chest level 1 to 3");
    }
}

// Dereferences collection_, so the caller must have tested it. The listed ids are checked first,
// then the resolved tasks with their running sums, and last the number of tasks open in chapter 1.
void FarmFamily::CheckPool(ContentProblems& problems, bool isProtect) const {
    const std::string asset = AssetOf(QuestCollection::kName);
    const char* list = isProtect ? "poolProtectList" : "poolNormalList";
    const char* sumsName = isProtect ? "weightIndexProtectList" : "weightIndexNormalList";
    const std::vector<std::string>& ids = isProtect ? collection_->protectIds : collection_->normalIds;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto it = quests_.find(ids[i]);
        // A key with a null task counts as missing too: the file is there but could not be read.
        if (it == quests_.end() || !it->second)
            problems.Add(asset, content::Index(list, i), "task \"" + ids[i] + "\" does not exist");
        if (ids[i] == QuestConfig::kFirstQuestId)
            problems.Add(asset, content::Index(list, i), "the first task is given once, never drawn");
    }
    const auto& pool = collection_->Pool(isProtect);
    const auto& sums = collection_->WeightIndex(isProtect);
    // The loops below match pool, ids and sums by position. If a task dropped out of the pool,
    // later positions would no longer line up and give misleading problems.
    if (pool.size() != ids.size()) return;  // the missing tasks are reported above
    int running = 0;
    int previousChapter = 0;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        // Weights 2, 3 and 5 must be stored as the sums 2, 5 and 10. The sum is always rebuilt
        // from the weights, so one wrong stored entry does not make the following ones look wrong.
        running += pool[i]->weight;
        if (sums[i] != running)
            problems.Add(asset, content::Index(sumsName, i),
                         "is not the running sum of the weights (" + std::to_string(running) + ")");
        // Equal chapters may follow each other; only a step back is reported. Chapters 1, 1, 3, 2
        // give one problem, at index 3.
        if (pool[i]->UnlockChapter < previousChapter)
            problems.Add(asset, content::Index(list, i), "breaks the ascending order of UnlockChapter");
        previousChapter = pool[i]->UnlockChapter;
    }
    // After the loop, running holds the sum of the whole pool, or 0 for an empty one, which the
    // stored total must equal.
    if (collection_->TotalWeight(isProtect) != running)
        problems.Add(asset, isProtect ? "totalWeightProtect" : "totalWeightNormal",
                     "is not the sum of the weights (" + std::to_string(running) + ")");
    // Every slot may hold a task of this pool while one more is drawn: the draw leaves out the ids on the
    // board, so chapter 1 must open more tasks than there are other slots.
    const int slots = unlock_ ? static_cast<int>(unlock_->UnlockStage.size()) : 1;
    // With 3 slots, two other slots may hold tasks of this pool, so at least 3 must be open in
    // chapter 1 to leave one to draw. Without the unlock table, one slot is assumed.
    int open = 0;
    for (const auto& quest : pool)
        if (quest->UnlockChapter <= 1) ++open;
    if (open < slots)
        problems.Add(asset, list,
                     "opens " + std::to_string(open) + " tasks in chapter 1, fewer than the " +
                         std::to_string(slots) + " farm slots");
}

// Reports null tasks here so that CheckQuest can take a reference, and calls CheckPool only when
// the collection was loaded.
void FarmFamily::Check(const ContentIndex& index, ContentProblems& problems) const {
    for (const auto& [id, quest] : quests_) {
        if (!quest) {
            problems.Add(AssetOf(QuestConfig::AssetName(id)), "", "the task is missing or unreadable");
            continue;
        }
        CheckQuest(index, problems, id, *quest);
    }
    // Looks for the key only. A first task that is present but unreadable has already been
    // reported by the loop above.
    if (!quests_.count(QuestConfig::kFirstQuestId))
        problems.Add(AssetOf(QuestConfig::AssetName(QuestConfig::kFirstQuestId)), "",
                     "the first task is missing");
    if (collection_) {
        CheckPool(problems, true);
        CheckPool(problems, false);
    }
    // The rest reads the unlock table, whose absence Load has reported.
    if (!unlock_) return;
    const std::string asset = AssetOf(QuestUnLockConfig::kName);
    const std::size_t slots = unlock_->UnlockStage.size();
    if (unlock_->UnlockChapter.size() != slots || unlock_->UnlockDes.size() != slots)
        problems.Add(asset, "UnlockChapter", "UnlockChapter, UnlockStage and UnlockDes differ in length");
    const auto& tuning = index.global;
    // Compared only when the tuning asset was loaded; without it there is no row count to hold the
    // slots against.
    if (tuning && tuning->FarmUnlockChapterArray.size() != slots)
        problems.Add(asset, "UnlockStage",
                     "has " + std::to_string(slots) + " slots for the " +
                         std::to_string(tuning->FarmUnlockChapterArray.size()) +
                         " farm rows of FarmUnlockChapterArray");
    // A difference in length was reported above but does not end the method, so the loop stops at
    // the shorter of UnlockStage and UnlockChapter.
    for (std::size_t i = 0; i < slots && i < unlock_->UnlockChapter.size(); ++i) {
        if (unlock_->UnlockChapter[i] < 1)
            problems.Add(asset, content::Index("UnlockChapter", i), "is below 1");
        // Pairs compare by chapter first and by stage only when the chapters are equal. Chapter 1
        // stage 20 followed by chapter 2 stage 5 is in order; the reverse is reported, and two
        // equal slots pass.
        if (i > 0 && std::pair(unlock_->UnlockChapter[i], unlock_->UnlockStage[i]) <
                         std::pair(unlock_->UnlockChapter[i - 1], unlock_->UnlockStage[i - 1]))
            problems.Add(asset, content::Index("UnlockStage", i), "opens before the slot above it");
    }
    // Runs over its own length, so surplus lock texts are tested as well.
    for (std::size_t i = 0; i < unlock_->UnlockDes.size(); ++i)
        if (!index.HasTextKey(unlock_->UnlockDes[i]))
            problems.Add(asset, content::Index("UnlockDes", i),
                         "text key \"" + unlock_->UnlockDes[i] + "\" has no text");
}
