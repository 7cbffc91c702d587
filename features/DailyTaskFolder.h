#pragma once

#include <string>
#include <vector>

namespace lf {
class JsonReader;
}

// The configuration asset "DailyTaskFolder" of "ABConfig/DailyTask": the two pools the day's three
// tasks are drawn from.
class DailyTaskFolder {
  public:
    static constexpr const char* kBundle = "ABConfig/DailyTask";
    static constexpr const char* kName = "DailyTaskFolder";

    std::vector<std::string> pool1;
    std::vector<std::string> pool2;

    static DailyTaskFolder Read(const lf::JsonReader& reader);

    // One id of pool1, then two ids of pool2 at different positions. Empty (logged) when pool1 is empty
    // or pool2 holds fewer than two ids.
    std::vector<std::string> GetRandomTask() const;
};
