#pragma once

#include <memory>

#include "foundation/pools/KindFactory.h"
#include "foundation/records/DailyTaskConfigBase.h"

// The eight kinds of daily task. Each subscribes to one game event of Global and passes its count to Save.
// The subscriptions are the task's own, ended by Global::RemoveDailyTaskAction and never by clearing an
// event's whole list, so the game's other listeners of the same events stay.
class DailyTaskD101 : public DailyTaskConfigBase {
  public:
    // The gold spent; diamond spends and gold gains do not count. Sends DaiyTaskRefresh.
    void Init() override;
};
class DailyTaskD102 : public DailyTaskConfigBase {
  public:
    // 1 for each hero skill used.
    void Init() override;
};
class DailyTaskD103 : public DailyTaskConfigBase {
  public:
    // 1 for each tower built.
    void Init() override;
};
class DailyTaskD104 : public DailyTaskConfigBase {
  public:
    // 1 for each tower upgrade.
    void Init() override;
};
class DailyTaskD105 : public DailyTaskConfigBase {
  public:
    // 1 for a won stage with every barrier broken.
    void Init() override;
};
class DailyTaskD201 : public DailyTaskConfigBase {
  public:
    // 1 for a won stage with 3 stars.
    void Init() override;
};
class DailyTaskD202 : public DailyTaskConfigBase {
  public:
    // 1 for each chest opened. Sends DaiyTaskRefresh.
    void Init() override;
};
class DailyTaskD203 : public DailyTaskConfigBase {
  public:
    // 1 for a won challenge stage.
    void Init() override;
};

// The factory of the kinds, keyed by the asset's "className", and the store's loader of
// DailyTaskConfigBase that uses it (an unknown kind loads as the base, which counts nothing).
class DailyTaskKinds {
  public:
    using Factory = KindFactory<std::shared_ptr<DailyTaskConfigBase>()>;
    static Factory& Get();
    // Fills the factory once and registers the loader. Called by RegisterFeaturesHooks.
    static void Register();
};
