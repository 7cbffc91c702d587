/*
 * Reads the three lists of window records and answers lookups by id. The index is filled once, so
 * a record added to a list after the first lookup is not found.
 */
#include "foundation/windows/UIConfig.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"

UIConfig UIConfig::Read(const lf::JsonReader& r) {
    UIConfig config;
    config.FirstLevelbaseMsg = r.ReadList<WindBaseMsg>("FirstLevelbaseMsg");
    config.SecondLevelMsg = r.ReadList<WindBaseMsg>("SecondLevelMsg");
    config.ThirdLevelMsg = r.ReadList<WindBaseMsg>("ThirdLevelMsg");
    return config;
}

WindBaseMsg UIConfig::operator[](int id) {
    if (!built_) {
        built_ = true;
        for (const auto* list : {&FirstLevelbaseMsg, &SecondLevelMsg, &ThirdLevelMsg}) {
            for (const WindBaseMsg& msg : *list) {
                // emplace leaves an existing entry alone and returns false: an id in both the
                // first and the third list keeps the first list's record.
                if (!allWindMsg.emplace(msg.winID, msg).second)
                    lf::Debug::LogError("UIConfig: the window id " + std::to_string(msg.winID) +
                                        " is registered twice; the first record is kept");
            }
        }
    }
    auto it = allWindMsg.find(id);
    if (it == allWindMsg.end()) return WindBaseMsg{};
    return it->second;
}
