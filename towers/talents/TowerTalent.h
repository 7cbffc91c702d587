#pragma once

#include <string>

namespace lf {
class JsonReader;
}

// A tower talent asset of the talent catalogue. So far only what the award icons read: the icon sprite
// name and the stage count the talent needs; its kinds and battle rules come with the towers.
class TowerTalent {
  public:
    static constexpr const char* kAssetType = "TowerTalent";
    static TowerTalent Read(const lf::JsonReader& reader);
    virtual ~TowerTalent() = default;

    // The talent's icon sprite name: its class name ("TowerTalent1011").
    virtual std::string GetScrName() const { return className; }

    std::string className;
    int targetStageCount = 0;
};
