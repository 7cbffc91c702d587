/*
 * Stores one kind per manager and sorts it into groups by comparing enum values, so the groups
 * depend on the order of SystemType.
 */
#pragma once

#include <string>

#include "foundation/config/IManager.h"
#include "foundation/config/SystemType.h"

// A manager of one SystemType kind.
class BaseManager : public IManager {
  public:
    explicit BaseManager(SystemType type = SystemType::Known) : mType(type) {}

    SystemType mType;

    bool isSameSystem(SystemType type) const { return mType == type; }
    // Both bounds are excluded, so the ImportantMin and ImportantMax markers do not count as
    // important.
    bool isImportantSystem() const {
        return mType > SystemType::ImportantMin && mType < SystemType::ImportantMax;
    }
    bool isGameSystem() const { return mType > SystemType::GameMin && mType < SystemType::GameMax; }
    SystemType getSystemType() const { return mType; }
    // The member name of the kind.
    std::string getTypeName() const;
};
