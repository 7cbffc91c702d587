#pragma once

#include <string>

namespace lf {
class JsonReader;
}

// The archive entry of one enemy kind: the asset named by the kind's id in "ABConfig/EnemyData", shown by
// the enemy archive and the boss rewards; it plays no part in battle.
class EnemyData {
  public:
    static constexpr const char* kBundle = "ABConfig/EnemyData";

    static EnemyData Read(const lf::JsonReader& reader);

    // The kind's id, the author's plain name, and the text keys of the name and the description.
    std::string ID;
    std::string rawName;
    std::string Name;
    std::string Descr;
    // Ratings from 0 to 100, shown as bars.
    int showHp = 0;
    int showSpeed = 0;

    std::string GetName() const;
    std::string GetDescr() const;
    // Authoring: stores the two keys.
    void SetKeyValue(std::string name, std::string descr);
};
