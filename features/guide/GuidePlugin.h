#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/pools/KindFactory.h"

namespace lf {
class JsonReader;
}
struct GuideStep;
struct UIGuideStep;

// A step plug-in: a small asset inside a guide step ({"kind": "PauseGameReady", ...fields}), made by the
// plug-in factory keyed by its kind. One plug-in may serve several steps; a runner ends the step's
// plug-in (Dispose) when it leaves the step, and also when it goes away with a step current.
class GuidePlugin {
  public:
    enum class Family { Listener, Ready, Premise };
    virtual ~GuidePlugin() = default;
    virtual Family GetFamily() const = 0;
    // The plug-in's own fields from its asset.
    virtual void Read(const lf::JsonReader& reader) { (void)reader; }
    virtual void Dispose() {}

    std::string kind;
};

// Waits for a game event and then calls the runner's advance (kept in `ac`), at most once per step.
class GuideEventListenr : public GuidePlugin {
  public:
    Family GetFamily() const override { return Family::Listener; }
    virtual void Init(const GuideStep& step, std::function<void()> callback, std::string& tempStr);
    virtual void Init(const UIGuideStep& step, std::function<void()> callback, std::string& tempStr);
    // Clears `ac`; kinds also drop their subscription here.
    void Dispose() override { ac = nullptr; }

    std::function<void()> ac;

  protected:
    // Calls the advance once: the advance disposes this listener before it starts the next step.
    void Fire();
};

// Acts once; the runner goes on at once.
class GuideEventReady : public GuidePlugin {
  public:
    Family GetFamily() const override { return Family::Ready; }
    virtual void Init(const GuideStep& step, std::string& tempStr);
    virtual void Init(const UIGuideStep& step, std::string& tempStr);
};

// Answers true or false; on false the runner skips the step's targetValue steps.
class GuideEventPremise : public GuidePlugin {
  public:
    Family GetFamily() const override { return Family::Premise; }
    virtual bool Init(const GuideStep& step, std::string& tempStr);
    virtual bool Init(const UIGuideStep& step, std::string& tempStr);
};

// The factory of the plug-in kinds (GuidePluginKinds.cpp registers every kind).
class GuidePlugins {
  public:
    using Factory = KindFactory<std::shared_ptr<GuidePlugin>()>;
    static Factory& Get();
    // Registers the kinds once; a second call changes nothing.
    static void Register();
    // The plug-in of a step's sub-asset: its kind made and its fields read; none (with a problem line)
    // for an unknown kind or one of another family than `family`.
    static std::shared_ptr<GuidePlugin> Read(const lf::JsonReader& reader, GuidePlugin::Family family,
                                             std::string& problem);
};
