#pragma once

#include "engine/core/Component.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Ref.h"

class ConfigComponent;
class OtherComponent;
class ScreenFitComponent;
class InstantiateComponent;
class DownloadComponent;
class ResouceMgrComponent;

// The service object's publisher: when it wakes it takes the six services found on its own object and
// publishes them statically. A service missing on the object, or gone with it, reads as none. Add it after
// the services (or wake the object once they are all on it).
class ComponentMgr : public lf::Component {
  public:
    static ::ConfigComponent* GetConfigComponent();
    static void SetConfigComponent(::ConfigComponent* c);
    static ::OtherComponent* GetOtherComponent();
    static void SetOtherComponent(::OtherComponent* c);
    static ::ScreenFitComponent* GetScreenFitComponent();
    static void SetScreenFitComponent(::ScreenFitComponent* c);
    static ::InstantiateComponent* GetInstantiateComponent();
    static void SetInstantiateComponent(::InstantiateComponent* c);
    static ::DownloadComponent* GetDownloadComponent();
    static void SetDownloadComponent(::DownloadComponent* c);
    static ::ResouceMgrComponent* GetResouceMgrComponent();
    static void SetResouceMgrComponent(::ResouceMgrComponent* c);

  protected:
    void Awake() override;

  private:
    // The run's state, renewed at every engine reset.
    struct RunState {
        lf::Ref<::ConfigComponent> configComponent;
        lf::Ref<::OtherComponent> otherComponent;
        lf::Ref<::ScreenFitComponent> screenFitComponent;
        lf::Ref<::InstantiateComponent> instantiateComponent;
        lf::Ref<::DownloadComponent> downloadComponent;
        lf::Ref<::ResouceMgrComponent> resouceMgrComponent;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
    static inline lf::Ref<::ConfigComponent>& configComponent = State().configComponent;
    static inline lf::Ref<::OtherComponent>& otherComponent = State().otherComponent;
    static inline lf::Ref<::ScreenFitComponent>& screenFitComponent = State().screenFitComponent;
    static inline lf::Ref<::InstantiateComponent>& instantiateComponent = State().instantiateComponent;
    static inline lf::Ref<::DownloadComponent>& downloadComponent = State().downloadComponent;
    static inline lf::Ref<::ResouceMgrComponent>& resouceMgrComponent = State().resouceMgrComponent;
};
