#pragma once

#include <string>
#include <string_view>
#include <vector>

// The problems the content checker found, one line each: the asset's location, the field's path and what
// is wrong ("ABStage/Chapter01/Stage01/01_01 mapConfig.Row3[2]: barrier HP level 11 is outside
// BarrierHpList (10)"). Lines the loaders log while reading strictly are taken as they are.
class ContentProblems {
  public:
    void Add(std::string_view asset, std::string_view path, std::string_view message);
    void AddLine(std::string line) { lines_.push_back(std::move(line)); }
    const std::vector<std::string>& Lines() const { return lines_; }
    std::size_t Count() const { return lines_.size(); }

  private:
    std::vector<std::string> lines_;
};
