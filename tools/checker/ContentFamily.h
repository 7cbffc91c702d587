#pragma once

#include <string>

#include "tools/checker/ContentIndex.h"
#include "tools/checker/ContentProblems.h"

// One family of assets for the content checker (the tuning assets, the texts, the towers, the stages,
// ...): it loads its assets strictly into the index and claims their files, then checks them against the
// whole index. A new family of content (talents, skills, props, rewards) adds one class here and one line
// to ContentChecker's list.
class ContentFamily {
  public:
    virtual ~ContentFamily() = default;
    virtual const char* Name() const = 0;
    virtual void Load(ContentIndex& index, ContentProblems& problems) = 0;
    virtual void Check(const ContentIndex& index, ContentProblems& problems) const = 0;
};

// Small helpers shared by the families.
namespace content {

inline std::string Index(const std::string& list, std::size_t i) {
    return list + "[" + std::to_string(i) + "]";
}

inline std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace content
