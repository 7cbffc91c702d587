// The section "Stage": the best result of every stage played, and the totals and furthest mark it keeps.
#include "profile/SaveData.h"

#include "engine/text/TextFormat.h"
#include "profile/ProfileText.h"
#include "profile/sections/SectionFields.h"

using lf::TextFormat;

// Gives none when the table, the chapter or the stage is missing; otherwise a copy, so changing it
// does not touch the stored result.
std::optional<StageStatus> SaveData::GetStageStatus(int secIndex, int stageIndex) {
    LoadSaveData();
    if (!StageDict) return std::nullopt;
    const auto* stages = StageDict->Find(secIndex);
    const StageStatus* status = stages ? stages->Find(stageIndex) : nullptr;
    return status ? std::optional<StageStatus>(*status) : std::nullopt;
}

// Overwrites the stored result even when the new one is lower, so the caller must pass the values
// that should be kept. The totals are adjusted before the overwrite because they depend on the old
// result.
void SaveData::SaveStageStage(int secIndex, int stageIndex, int stageValue, bool clearBarrier,
                              bool clearChallenge) {
    LoadSaveData();
    auto& stages = SectionFields::Ensure(StageDict)[secIndex];
    if (StageStatus* stored = stages.Find(stageIndex)) {
        // Adds only the difference: going from 2 stars to 3 adds 1, and repeating 3 adds 0.
        totalStar += stageValue - stored->star;
        // Counts the step from not cleared to cleared, so clearing the same barrier again adds
        // nothing.
        if (!stored->clearBarrier && clearBarrier) ++totalClearB;
        if (!stored->clearChallenge && clearChallenge) ++totalClearC;
        *stored = StageStatus(stageValue, clearBarrier, clearChallenge);
    } else {
        totalStar += stageValue;
        if (clearBarrier) ++totalClearB;
        if (clearChallenge) ++totalClearC;
        stages.Add(stageIndex, StageStatus(stageValue, clearBarrier, clearChallenge));
    }
    // Compares chapter first, then stage, then stars: chapter 3 stage 1 is further than chapter 2
    // stage 5, and the same stage counts only with more stars.
    const bool further = secIndex > maxChapter ||
                         (secIndex == maxChapter &&
                          (stageIndex > maxStage || (stageIndex == maxStage && stageValue > maxStageStatus)));
    if (further) {
        // The three values change together so that they describe one and the same result.
        maxChapter = secIndex;
        maxStage = stageIndex;
        maxStageStatus = stageValue;
    }
}

// Fills only StageDict; the totals and the furthest mark are not recomputed from it here.
void SaveData::LoadStageStage(const Entries& dict) {
    StageDict.emplace();
    for (const auto& [entryKey, fields] : dict) {
        std::optional<int> chapter = ProfileText::ParseInt(entryKey);
        // A bad chapter key loses all of its stages, while a bad stage below loses only itself.
        if (!chapter) {
            SectionFields::Flag(TextFormat::Format("无效关卡得分 {0}", entryKey));
            continue;
        }
        lf::OrderedDictionary<int, StageStatus> stages;
        for (const auto& [key, text] : fields) {
            std::optional<int> stage = ProfileText::ParseInt(key);
            if (!stage) {
                SectionFields::Flag(TextFormat::Format("无效关卡得分 {0}:{1}", entryKey, key));
                continue;
            }
            std::vector<std::string> pieces = ProfileText::Split(text, '_');
            std::optional<int> stars = ProfileText::ParseInt(pieces[0]);
            // A missing piece means false, so "3" alone loads as 3 stars with nothing cleared. A
            // piece that is there but unreadable gives none.
            std::optional<bool> barrier = pieces.size() > 1 ? ProfileText::ParseBool(pieces[1]) : false;
            std::optional<bool> challenge = pieces.size() > 2 ? ProfileText::ParseBool(pieces[2]) : false;
            // Tests whether each value was read, not whether it is true; a flag that is validly
            // false passes.
            if (!stars || !barrier || !challenge) {
                SectionFields::Flag(TextFormat::Format("无效关卡得分 {0}:{1}:{2}", entryKey, key, text));
                continue;
            }
            stages.Set(*stage, StageStatus(*stars, *barrier, *challenge));
        }
        StageDict->Set(*chapter, std::move(stages));
    }
}

void SaveData::WriteStageData(Sections& saveData) {
    if (!StageDict) return;
    Entries& entries = saveData["Stage"];
    for (const auto& [chapter, stages] : *StageDict) {
        Fields& fields = entries[ProfileText::Int(chapter)];
        // The text has to stay in the form LoadStageStage splits: stars, barrier and challenge,
        // joined by "_".
        for (const auto& [stage, status] : stages)
            fields.Set(ProfileText::Int(stage), status.ToString());
    }
}
