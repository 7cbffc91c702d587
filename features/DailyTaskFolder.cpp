#include "features/DailyTaskFolder.h"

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
    if (pool1.empty() || pool2.size() < 2) {
        lf::Debug::LogError("DailyTaskFolder: the pools are too small to draw the day's three tasks");
        return {};
    }
    const int size2 = static_cast<int>(pool2.size());
    const int first = lf::Random::Range(0, size2);
    int second = lf::Random::Range(0, size2);
    while (second == first)
        second = lf::Random::Range(0, size2);
    return {pool1[static_cast<size_t>(lf::Random::Range(0, static_cast<int>(pool1.size())))],
            pool2[static_cast<size_t>(first)], pool2[static_cast<size_t>(second)]};
}
