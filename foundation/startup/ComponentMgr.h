#pragma once

#include "engine/core/Component.h"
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
    static lf::Ref<::ConfigComponent> configComponent;
    static lf::Ref<::OtherComponent> otherComponent;
    static lf::Ref<::ScreenFitComponent> screenFitComponent;
    static lf::Ref<::InstantiateComponent> instantiateComponent;
    static lf::Ref<::DownloadComponent> downloadComponent;
    static lf::Ref<::ResouceMgrComponent> resouceMgrComponent;
};
