/*
 * Loads the tables that heroes share and turns their text keys into display text. The three
 * getters go through one bounds-checked lookup, so a bad index gives an empty string and a log
 * line instead of a read outside the list.
 */
#include "foundation/records/HeroDataCollection.h"

#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"
#include "foundation/text/RVLocalization.h"

namespace {

// `listName` serves only the log message, which names the list, the index and the list's size.
std::string Localised(const std::vector<std::string>& keys, int index, const char* listName) {
    if (index < 0 || index >= static_cast<int>(keys.size())) {
        lf::Debug::LogError(std::string("HeroDataCollection: ") + listName + "[" + std::to_string(index) +
                            "] is outside its " + std::to_string(keys.size()) + " entries");
        return {};
    }
    return RVLocalization::GetText(keys[static_cast<std::size_t>(index)]);
}
}  // namespace

UpStarMsg UpStarMsg::Read(const lf::JsonReader& r) {
    UpStarMsg m;
    m.starLevel = r.Int("starLevel", m.starLevel);
    m.needPieceCount = r.Int("needPieceCount", m.needPieceCount);
    m.resType = r.Enum("resType", m.resType);
    m.needResCount = r.Int("needResCount", m.needResCount);
    return m;
}

HeroDataCollection HeroDataCollection::Read(const lf::JsonReader& r) {
    HeroDataCollection d;
    d.HeroName = r.List<std::string>("HeroName");
    d.HeroDescr = r.List<std::string>("HeroDescr");
    d.HSMiniDescr = r.List<std::string>("HSMiniDescr");
    d.HeroUpAtkList = r.List<float>("HeroUpAtkList");
    d.UpCostTypeList = r.List<int>("UpCostTypeList");
    d.UpCostValueList = r.List<int>("UpCostValueList");
    d.UpUnlockTypeList = r.List<std::string>("UpUnlockTypeList");
    d.UpUnlockValueList = r.List<float>("UpUnlockValueList");
    d.LevelUpNeddStar = r.List<int>("LevelUpNeddStar");
    d.upStarMsgList = r.ReadList<UpStarMsg>("upStarMsgList");
    return d;
}

std::string HeroDataCollection::GetHeroName(int index) const {
    return Localised(HeroName, index, "HeroName");
}

std::string HeroDataCollection::GetHeroDescr(int index) const {
    return Localised(HeroDescr, index, "HeroDescr");
}

std::string HeroDataCollection::GetMiniDecsr(HeroClass c, int index) const {
    // None would make the class part of the index -4, so it leaves early. An empty list also
    // returns here, without the error that Localised would log.
    if (c == HeroClass::None || HSMiniDescr.empty()) return {};
    // Four entries per hero: Hero2 with skill 3 gives (2 - 1) * 4 + 3 = 7. `index` must stay
    // within 0 to 3, as 4 for Girl would land on Hero2's first entry.
    return Localised(HSMiniDescr, (static_cast<int>(c) - 1) * 4 + index, "HSMiniDescr");
}
