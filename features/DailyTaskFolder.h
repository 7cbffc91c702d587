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

    // One id of pool1, then two ids of pool2, three different ids: the profile keys the day's tasks by id,
    // so an id drawn again (listed in both pools, or twice in pool2) would merge two tasks into one. Each
    // pool2 draw is therefore made from the entries whose id is not drawn yet. When the pools cannot give
    // three (the content checker refuses such pools), the ids that could be drawn, logged; none when
    // pool1 is empty.
    std::vector<std::string> GetRandomTask() const;
    // Whether every id of pool1 leaves at least two other different ids in pool2, so that every draw
    // gives three tasks.
    bool CanGiveThree() const;
};
