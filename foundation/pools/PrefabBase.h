#pragma once

#include <any>
#include <string>

#include "engine/core/Component.h"

// The base of every pooled interface item (reward icons, farm buttons, talent cards, shop items). An item
// is either queued in its pool (IsPooled, under the pool's inactive holder) or handed out.
class PrefabBase : public lf::Component {
  public:
    // The pool the item belongs to.
    std::string PoolName;
    // The item is in its pool's queue.
    bool IsPooled = false;

    // Fills the item from its argument; nothing in the base.
    virtual void Init(const std::any& arg) { (void)arg; }

    PrefabBase() = default;
    PrefabBase(const PrefabBase& other) = default;
};
