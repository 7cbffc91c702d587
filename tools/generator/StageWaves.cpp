/*
 * Turns the knobs into the enemy waves of one stage, as JSON. Build first fixes what holds for the
 * whole stage (the kinds that walk, skill level, speed and pay factors), then goes wave by wave:
 * it sizes the wave, splits its units into groups of drawn kinds and may close the last wave with
 * a boss or an elite. Kinds that split leave their derive id behind, and a final pass turns those
 * ids into the derive holder. The static factor methods use no shared state and draw no random
 * numbers.
 */
#include "tools/generator/StageWaves.h"

#include <algorithm>
#include <cmath>

#include "tools/common/ContentJson.h"

namespace {

// A kind set to start at (2, 10) is absent in (2, 9), walks in (2, 10) and walks in every stage of
// chapter 3.
bool Walks(const EnemyKindKnobs& kind, int chapter, int stage) {
    return chapter > kind.fromChapter || (chapter == kind.fromChapter && stage >= kind.fromStage);
}

int SkillLevel(const GeneratorKnobs& knobs, int chapter) {
    // With a step of 2, chapters 1 and 2 give level 1, chapters 3 and 4 level 2, chapter 5 level
    // 3, which is the cap. The inner max prevents a division by zero.
    return std::min(3, 1 + (chapter - 1) / std::max(1, knobs.skillLevelEveryChapters));
}

// Escape, group interval, derive id and skills are read from the kind, not from parameters, so
// callers that need other values pass a changed copy of the kind.
lf::Json Entry(const std::string& instanceId, const EnemyKindKnobs& kind, float time, int count, float hp,
               float speed, float energy, float gold, float exp, bool boss, int skillLevel, int chapter,
               float scale) {
    lf::Json e = lf::Json::object();
    e["InstanceId"] = instanceId;
    e["KindId"] = kind.id;
    e["Time"] = ContentJson::Round(time);
    e["Escape"] = kind.escape;
    e["gourpCount"] = count;
    e["gourpInterval"] = ContentJson::Round(kind.groupInterval);
    e["deriveInstanceID"] = kind.derive;
    e["skinID"] = boss ? "2" : "1";
    e["isBoss"] = boss;
    e["usePathIndex"] = 1;
    e["hp"] = ContentJson::Round(hp, 0);
    e["moveSpeed"] = ContentJson::Round(speed);
    e["goldGet"] = ContentJson::Round(gold, 1);
    e["expGet"] = ContentJson::Round(exp, 1);
    e["energyGet"] = ContentJson::Round(energy, 1);
    e["skl1ID"] = kind.skill1;
    e["skl1Lv"] = kind.skill1.empty() ? 0 : skillLevel;
    // The second skill needs both an id and a late enough chapter; otherwise its id is empty and
    // its level 0.
    const bool second = !kind.skill2.empty() && chapter >= kind.skill2FromChapter;
    e["skl2ID"] = second ? kind.skill2 : "";
    e["skl2Lv"] = second ? skillLevel : 0;
    e["scale"] = ContentJson::Round(scale);
    return e;
}

lf::Json Holder(int stage, int round, float begin, float final, lf::Json entries) {
    lf::Json h = lf::Json::object();
    h["StageIndex"] = stage;
    h["RoundIndex"] = round;
    h["beginTime"] = ContentJson::Round(begin);
    h["finalTime"] = ContentJson::Round(final);
    h["ECData"] = std::move(entries);
    return h;
}

}  // namespace

float StageWaves::HpFactor(const GeneratorKnobs& k, int chapter, int stage, int wave) {
    // Chapters below 1 use the first entry, so the unsigned index cannot wrap.
    const std::size_t c = static_cast<std::size_t>(std::max(1, chapter) - 1);
    const float byChapter =
        c < k.hpChapter.size() ? k.hpChapter[c] : std::pow(k.hpPerChapter, static_cast<float>(chapter - 1));
    const float perStage = c < k.hpPerStageChapter.size() ? k.hpPerStageChapter[c] : k.hpPerStage;
    const float firstTen = stage <= 10 && c < k.hpFirstTenChapter.size() ? k.hpFirstTenChapter[c] : 1;
    // The factors multiply. With 0.02 per stage and 0.1 per wave, stage 11 wave 6 gives 1.2 * 1.5
    // = 1.8 times the chapter's factor.
    return byChapter * firstTen * (1 + perStage * (stage - 1)) * (1 + k.hpPerWave * (wave - 1));
}

float StageWaves::RoadFactor(const GeneratorKnobs& k, float roadCells) {
    // An unknown road length or an unset reference leaves HP unchanged. With an exponent of 0.5, a
    // road a quarter as long as the reference halves the HP.
    if (roadCells <= 0 || k.hpRoadCells <= 0) return 1;
    return std::pow(roadCells / k.hpRoadCells, k.hpRoadExponent);
}

float StageWaves::BossHp(const GeneratorKnobs& k, const EnemyKindKnobs& boss, int chapter, int stage) {
    const std::size_t c = static_cast<std::size_t>(std::max(1, chapter) - 1);
    // Here a table entry of 0 counts as not set and falls back to the power, unlike the chapter
    // table in HpFactor. The road factor is not included; Build multiplies it in.
    const float byChapter = c < k.bossHpChapter.size() && k.bossHpChapter[c] > 0
                                ? k.bossHpChapter[c]
                                : std::pow(k.bossHpPerChapter, static_cast<float>(chapter - 1));
    return boss.hp * k.bossHpBase * byChapter * (1 + k.bossHpPerStage * (stage - 1)) *
           (stage <= 10 ? k.bossHpFirstTen : 1);
}

int StageWaves::BossEscape(const GeneratorKnobs& k, const EnemyKindKnobs& boss, int chapter, int stage) {
    // The last-stage value wins over the chapter table, which wins over the kind's own value.
    if (stage >= k.bossLastStage) return k.bossEscapeLast;
    const std::size_t c = static_cast<std::size_t>(std::max(1, chapter) - 1);
    return c < k.bossEscapeChapter.size() && k.bossEscapeChapter[c] > 0 ? k.bossEscapeChapter[c]
                                                                        : boss.escape;
}

float StageWaves::SpeedFactor(const GeneratorKnobs& k, int chapter, int stage) {
    // The cap applies to the product of both growths: 1.2 * 1.5 = 1.8 becomes 1.6 if speedMax is
    // 1.6.
    return std::min(k.speedMax,
                    (1 + k.speedPerChapter * (chapter - 1)) * (1 + k.speedPerStage * (stage - 1)));
}

int StageWaves::WaveCount(const GeneratorKnobs& k, int chapter, int stage) {
    const float n = k.wavesBase + k.wavesPerStage * (stage - 1) + k.wavesPerChapter * (chapter - 1);
    // Rounds to the nearest whole number, halves upwards, so 6.5 gives 7 waves. wavesMax must be
    // at least 1, as clamp needs ordered bounds.
    return std::clamp(static_cast<int>(std::lround(n)), 1, k.wavesMax);
}

int StageWaves::UnitCount(const GeneratorKnobs& k, int chapter, int stage, int wave) {
    const float n = k.countBase + k.countPerWave * (wave - 1) + k.countPerStage * (stage - 1) +
                    k.countPerChapter * (chapter - 1);
    return std::clamp(static_cast<int>(std::lround(n)), 1, k.countMax);
}

StageWaves StageWaves::Build(const Spec& spec, const GeneratorKnobs& knobs, GeneratorRandom& random) {
    StageWaves out;
    const int c = spec.chapter;
    const int s = spec.stage;
    // Holds pointers into the knobs, in their order. The last one is taken as the newest, so the
    // knobs must list kinds by starting stage, and at least one must walk in every stage.
    std::vector<const EnemyKindKnobs*> kinds;
    for (const EnemyKindKnobs& kind : knobs.kinds)
        if (Walks(kind, c, s)) kinds.push_back(&kind);
    const int skillLevel = SkillLevel(knobs, c);
    const float speed = SpeedFactor(knobs, c, s);
    const float energyFactor = 1 + knobs.energyPerChapter * (c - 1);
    const float goldFactor = 1 + knobs.goldPerChapter * (c - 1);
    auto use = [&](const std::string& id) {
        if (std::find(out.kindsUsed.begin(), out.kindsUsed.end(), id) == out.kindsUsed.end())
            out.kindsUsed.push_back(id);
    };
    std::vector<std::string> derives;

    const int waveCount = WaveCount(knobs, c, s);
    for (int w = 1; w <= waveCount; ++w) {
        const int units = UnitCount(knobs, c, s, w);
        // The number of groups grows every second wave: one in waves 1 and 2, two in 3 and 4, up
        // to the knob. Capping at units gives each group at least one unit.
        const int entries = std::min({knobs.entriesPerWave, 1 + (w - 1) / 2, units});
        const float hp = knobs.hpBase * HpFactor(knobs, c, s, w) * RoadFactor(knobs, spec.roadCells);
        lf::Json list = lf::Json::array();
        float time = 0;
        float final = 0;
        // Each group takes one or two random draws, so a change here shifts the later draws of the
        // same stage. The newest kind is also in the even draw: with four kinds its share is 0.35
        // + 0.65 / 4, about 51%.
        for (int i = 0; i < entries; ++i) {
            // The newest kind walks more often: it is the one the stage teaches.
            const EnemyKindKnobs& kind =
                random.Chance(0.35)
                    ? *kinds.back()
                    : *kinds[static_cast<std::size_t>(random.Range(0, static_cast<int>(kinds.size()) - 1))];
            // The remainder goes to the first groups: 7 units in 3 groups give 3, 2, 2.
            const int count = units / entries + (i < units % entries ? 1 : 0);
            list.push_back(Entry("w" + std::to_string(w) + "_" + std::to_string(i + 1), kind, time, count,
                                 kind.hp * hp, kind.speed * speed, kind.energy * energyFactor,
                                 kind.gold * goldFactor, kind.exp, false, skillLevel, c, kind.scale));
            use(kind.id);
            if (!kind.derive.empty()) derives.push_back(kind.derive);
            // Groups may overlap, so the latest spawn is tracked as a maximum. Three units 2 apart
            // from time 10 end at 14.
            final = std::max(final, time + kind.groupInterval * static_cast<float>(count - 1));
            time += knobs.entryGap;
        }
        // From eliteFromStage on, a lesser copy of the chapter's first boss closes the last wave: tough
        // enough to get through the plan most of the time, it costs the late stages their base HP.
        if (w == waveCount && spec.boss.empty() && !spec.elite.empty() && s >= knobs.eliteFromStage) {
            // A copy, so the knobs stay unchanged. The name must be a known boss, since the result
            // is dereferenced.
            EnemyKindKnobs elite = *knobs.Boss(spec.elite);
            elite.escape = knobs.eliteEscape;
            // Without a derive id the elite does not split, and nothing needs adding to derives.
            elite.derive.clear();
            list.push_back(
                Entry("w" + std::to_string(w) + "_elite", elite, time, 1,
                      BossHp(knobs, elite, c, s) * knobs.eliteHpShare * RoadFactor(knobs, spec.roadCells),
                      elite.speed * speed, elite.energy, elite.gold * goldFactor, elite.exp, false,
                      skillLevel, c, knobs.eliteScale));
            use(elite.id);
            final = std::max(final, time);
        }
        // Excludes the elite above, which requires an empty boss. The boss starts one entryGap
        // after the last group's start and is the only entry flagged as a boss.
        if (w == waveCount && !spec.boss.empty()) {
            EnemyKindKnobs boss = *knobs.Boss(spec.boss);
            boss.escape = BossEscape(knobs, boss, c, s);
            list.push_back(Entry("w" + std::to_string(w) + "_boss", boss, time, 1,
                                 BossHp(knobs, boss, c, s) * RoadFactor(knobs, spec.roadCells),
                                 boss.speed * speed, boss.energy, boss.gold * goldFactor, boss.exp, true,
                                 skillLevel, c, knobs.bossScale));
            use(boss.id);
            if (!boss.derive.empty()) derives.push_back(boss.derive);
            final = std::max(final, time);
        }
        out.waves.push_back(Holder(s, w, 0, final, std::move(list)));
    }

    // The units splits spawn, at the strength of the stage's first wave.
    lf::Json deriveList = lf::Json::array();
    std::vector<std::string> done;
    for (const std::string& id : derives) {
        // Several groups may name the same derive id; each gets one entry, in order of first use.
        if (std::find(done.begin(), done.end(), id) != done.end()) continue;
        done.push_back(id);
        const DeriveKnobs& d = *knobs.Derive(id);
        const EnemyKindKnobs& kind = *knobs.Kind(d.kindId);
        EnemyKindKnobs small = kind;
        // Spawned units carry no skills and no derive id, so they cannot split again.
        small.skill1.clear();
        small.skill2.clear();
        small.derive.clear();
        // Gold and experience are 0, so splitting pays only energy. HP uses wave 1 whichever wave
        // the parent walks in, scaled down or up by hpShare.
        deriveList.push_back(Entry(
            d.instanceId, small, 0, 1,
            kind.hp * knobs.hpBase * HpFactor(knobs, c, s, 1) * RoadFactor(knobs, spec.roadCells) * d.hpShare,
            d.speed * speed, d.energy, 0, 0, false, skillLevel, c, d.scale));
    }
    // Round 0 sets this holder apart from the waves, which count from 1. It is written even when
    // nothing splits, with an empty list.
    out.derive = Holder(s, 0, 0, 0, std::move(deriveList));
    return out;
}
