#pragma once

#include <any>
#include <vector>

// One row of a configuration table.
class ITempleteData {
  public:
    virtual ~ITempleteData() = default;
    virtual bool processData(const std::vector<std::any>& cells) = 0;
    virtual bool isEmpty() const = 0;
};
