/*
 * Reads two id pools from JSON and draws a day's tasks from them without repeating an id.
 */
#include "features/DailyTaskFolder.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/json/JsonReader.h"

DailyTaskFolder DailyTaskFolder::Read(const lf::JsonReader& reader) {
    DailyTaskFolder folder;
    folder.pool1 = reader.List<std::string>("pool1");
    folder.pool2 = reader.List<std::string>("pool2");
    return folder;
}

std::vector<std::string> DailyTaskFolder::GetRandomTask() const {
    if (pool1.empty()) {
        lf::Debug::LogError("DailyTaskFolder: pool1 is empty; no daily tasks drawn");
        return {};
    }
    // Relies on Range excluding its upper bound, since the result is used as an index.
    std::vector<std::string> drawn{
        pool1[static_cast<size_t>(lf::Random::Range(0, static_cast<int>(pool1.size())))]};
    for (int n = 0; n < 2; ++n) {
        // Rebuilt each round to leave out the latest draw. With a drawn and pool2 = a, b, c, b,
        // the choice is among b, c, b, so b is twice as likely; once b is drawn, only c remains.
        std::vector<const std::string*> rest;
        for (const std::string& id : pool2)
            if (std::find(drawn.begin(), drawn.end(), id) == drawn.end()) rest.push_back(&id);
        if (rest.empty()) {
            lf::Debug::LogError("DailyTaskFolder: pool2 holds too few other ids; " +
                                std::to_string(drawn.size()) + " daily tasks drawn");
            break;
        }
        drawn.push_back(*rest[static_cast<size_t>(lf::Random::Range(0, static_cast<int>(rest.size())))]);
    }
    return drawn;
}

bool DailyTaskFolder::CanGiveThree() const {
    if (pool1.empty()) return false;
    for (const std::string& first : pool1) {
        // The set merges repeats: a pool2 of a, b, b leaves only b beside a, which is too few.
        std::set<std::string> others(pool2.begin(), pool2.end());
        others.erase(first);
        if (others.size() < 2) return false;
    }
    return true;
}
