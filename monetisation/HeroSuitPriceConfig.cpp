/*
 * Loads the table of hero skins, one list per hero, and answers lookups by hero and skin index.
 * The table is fetched on first request and then shared read-only for the rest of the run. Lookups
 * return pointers into it rather than copies, so a caller must hold the table for as long as it
 * uses a result.
 */
#include "monetisation/HeroSuitPriceConfig.h"

#include "engine/core/Log.h"
#include "engine/core/ModuleState.h"
#include "engine/json/JsonReader.h"
#include "foundation/pools/ABOperation.h"

namespace {

constexpr auto kNeed = lf::JsonReader::Need::Required;

// The run's state, renewed at every engine reset: the table once loaded.
struct RunState {
    // Const, so code that gets the shared table cannot call ListInit on it.
    std::shared_ptr<const HeroSuitPriceConfig> table;
};
RunState& State() {
    return lf::ModuleState<RunState>();
}

}  // namespace

HeroSuitMsg HeroSuitMsg::Read(const lf::JsonReader& r) {
    HeroSuitMsg m;
    // The new record's own defaults serve as fallback values, so they are defined in one place,
    // the type itself.
    m.unlockType = r.Enum("unlockType", m.unlockType, kNeed);
    m.unlockPrice = r.Int("unlockPrice", m.unlockPrice, kNeed);
    m.propertyAddValue = r.Float("propertyAddValue", m.propertyAddValue, kNeed);
    m.skinNameKey = r.String("skinNameKey", m.skinNameKey, kNeed);
    return m;
}

HeroSuitPriceConfig HeroSuitPriceConfig::Read(const lf::JsonReader& r) {
    HeroSuitPriceConfig c;
    c.Hero1Suits = r.ReadList<HeroSuitMsg>("Hero1Suits", kNeed);
    c.Hero2Suits = r.ReadList<HeroSuitMsg>("Hero2Suits", kNeed);
    c.Hero3Suits = r.ReadList<HeroSuitMsg>("Hero3Suits", kNeed);
    c.Hero4Suits = r.ReadList<HeroSuitMsg>("Hero4Suits", kNeed);
    c.Hero5Suits = r.ReadList<HeroSuitMsg>("Hero5Suits", kNeed);
    return c;
}

std::shared_ptr<const HeroSuitPriceConfig> HeroSuitPriceConfig::HeroSuitConfig() {
    RunState& s = State();
    // A failed load leaves the pointer null, so the next call tries again.
    if (!s.table) s.table = ABOperation::Load<HeroSuitPriceConfig>(kName, kBundle);
    return s.table;
}

// Maps a hero to its list; Girl owns the first one. Any other value gets null without a log entry,
// which GetSuitMsg passes on.
const std::vector<HeroSuitMsg>* HeroSuitPriceConfig::Suits(HeroClass hero) const {
    switch (hero) {
        case HeroClass::Girl:
            return &Hero1Suits;
        case HeroClass::Hero2:
            return &Hero2Suits;
        case HeroClass::Hero3:
            return &Hero3Suits;
        case HeroClass::Hero4:
            return &Hero4Suits;
        case HeroClass::Hero5:
            return &Hero5Suits;
        default:
            return nullptr;
    }
}

const HeroSuitMsg* HeroSuitPriceConfig::GetSuitMsg(HeroClass hero, int index) const {
    const std::vector<HeroSuitMsg>* suits = Suits(hero);
    if (!suits) return nullptr;
    // With three skins the valid indexes are 0 to 2; -1 and 3 both end in the warning, and an
    // empty list rejects every index. The size is cast to int to keep the comparison signed.
    if (index < 0 || index >= static_cast<int>(suits->size())) {
        const std::optional<std::string_view> name = lf::EnumNames::NameOf(hero);
        // A value without a registered name prints as "?" instead of reading an empty optional.
        lf::Debug::LogWarning("HeroSuitPriceConfig: " + std::string(name ? *name : "?") + " has no skin " +
                              std::to_string(index) + " (" + std::to_string(suits->size()) + " skins)");
        return nullptr;
    }
    return &(*suits)[static_cast<size_t>(index)];
}

// Empties the lists but keeps the vectors themselves, so pointers from Suits stay valid while
// those from GetSuitMsg dangle.
void HeroSuitPriceConfig::ListInit() {
    for (std::vector<HeroSuitMsg>* list : {&Hero1Suits, &Hero2Suits, &Hero3Suits, &Hero4Suits, &Hero5Suits})
        list->clear();
}
