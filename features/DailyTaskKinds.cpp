/*
 * Turns daily task assets into listeners that report progress. Register maps class names to kinds
 * and installs LoadTask, so it must run before the first task is loaded.
 * DailyTaskControl::Subscribe then calls Init on the loaded task, and each matching event passes
 * the amount for that event alone to Save.
 */
#include "features/DailyTaskKinds.h"

#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "engine/assets/AssetRequest.h"
#include "engine/assets/AssetStore.h"
#include "engine/json/JsonReader.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/startup/Global.h"

namespace {

void SendRefresh() {
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::DaiyTaskRefresh, {});
}

template <class Kind>
std::shared_ptr<DailyTaskConfigBase> Make() {
    return std::make_shared<Kind>();
}

std::shared_ptr<DailyTaskConfigBase> LoadTask(lf::AssetRequest& request) {
    std::optional<std::filesystem::path> file = request.FindFile({".json"});
    if (!file) return nullptr;
    std::optional<std::string> text = request.ReadFile(*file);
    if (!text) return nullptr;
    std::optional<lf::Json> json = lf::JsonReader::Parse(*text, request.Location());
    if (!json) {
        request.MarkReported();
        return nullptr;
    }
    lf::JsonReader reader(*json, request.Location(), request.Strict());
    // The kind comes from the asset's content rather than its id, so several tasks can share one
    // kind with different settings.
    const std::string kind = reader.String("className", "");
    DailyTaskKinds::Factory& factory = DailyTaskKinds::Get();
    std::shared_ptr<DailyTaskConfigBase> task =
        factory.Has(kind) ? factory.Create(kind) : std::make_shared<DailyTaskConfigBase>();
    // Fills the chosen object in place, before the report below, which would otherwise name these
    // fields as unread.
    DailyTaskConfigBase::ReadInto(reader, *task);
    reader.ReportUnreadFields();
    return task;
}

}  // namespace

// Each handler captures the task itself: the subscription is the task's member, so the listener ends
// before the task does.
void DailyTaskD101::Init() {
    // Makes Init repeatable: a second call replaces the listener instead of adding another that
    // would count each event twice. The other kinds begin the same way.
    EndSubscriptions();
    Hold(Global::OnResourceSpend.Subscribe([this](ResourceType resource, int change) {
        // Spending arrives as a negative change: gold at -250 saves 250, while 0 or a gain is
        // ignored.
        if (resource != ResourceType::Gold || change >= 0) return;
        // The lowest int has no positive counterpart and negating it would overflow, so it is
        // saved as the highest int.
        Save(change == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -change);
        // Sent after Save, so that a receiver reading the progress finds this spend included.
        SendRefresh();
    }));
}

void DailyTaskD102::Init() {
    EndSubscriptions();
    Hold(Global::OnUseHeroSkill.Subscribe([this] { Save(1); }));
}

void DailyTaskD103::Init() {
    EndSubscriptions();
    Hold(Global::OnTowerBuild.Subscribe([this] { Save(1); }));
}

void DailyTaskD104::Init() {
    EndSubscriptions();
    Hold(Global::OnTowerLevelUp.Subscribe([this] { Save(1); }));
}

void DailyTaskD105::Init() {
    EndSubscriptions();
    // D105 looks at the second flag, D201 at the third and D203 at the first, so one stage can
    // advance all three tasks.
    Hold(Global::OnStageThrough.Subscribe([this](bool, bool barrierClear, bool) {
        if (barrierClear) Save(1);
    }));
}

void DailyTaskD201::Init() {
    EndSubscriptions();
    Hold(Global::OnStageThrough.Subscribe([this](bool, bool, bool fullStar) {
        if (fullStar) Save(1);
    }));
}

void DailyTaskD202::Init() {
    EndSubscriptions();
    Hold(Global::OnBoxOpen.Subscribe([this] {
        Save(1);
        SendRefresh();
    }));
}

void DailyTaskD203::Init() {
    EndSubscriptions();
    Hold(Global::OnStageThrough.Subscribe([this](bool challenge, bool, bool) {
        if (challenge) Save(1);
    }));
}

DailyTaskKinds::Factory& DailyTaskKinds::Get() {
    // Wiring of the program, like the store's loaders: it outlives engine resets.
    static Factory factory("DailyTaskKinds");
    return factory;
}

void DailyTaskKinds::Register() {
    Factory& factory = Get();
    // One name stands for the whole batch, so a new kind must be added inside this block.
    if (!factory.Has("DailyTaskD101")) {
        factory.Register("DailyTaskD101", Make<DailyTaskD101>);
        factory.Register("DailyTaskD102", Make<DailyTaskD102>);
        factory.Register("DailyTaskD103", Make<DailyTaskD103>);
        factory.Register("DailyTaskD104", Make<DailyTaskD104>);
        factory.Register("DailyTaskD105", Make<DailyTaskD105>);
        factory.Register("DailyTaskD201", Make<DailyTaskD201>);
        factory.Register("DailyTaskD202", Make<DailyTaskD202>);
        factory.Register("DailyTaskD203", Make<DailyTaskD203>);
    }
    // Outside the check, so each call registers the loader, even when the factory is already
    // filled.
    lf::AssetStore::RegisterLoader<DailyTaskConfigBase>(&LoadTask);
}
