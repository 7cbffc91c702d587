/*
 * Publishes six services through static accessors backed by one shared set of references. Awake
 * fills the whole set from the component's own object, and a setter replaces a single entry
 * afterwards. Callers reach the services without holding the object, so they must expect null
 * before Awake has run or when a service is absent.
 */
#include "foundation/startup/ComponentMgr.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/config/ConfigComponent.h"
#include "foundation/pools/DownloadComponent.h"
#include "foundation/pools/InstantiateComponent.h"
#include "foundation/pools/ResouceMgrComponent.h"
#include "foundation/widgets/OtherComponent.h"
#include "foundation/windows/ScreenFitComponent.h"

ConfigComponent* ComponentMgr::GetConfigComponent() {
    return configComponent.Get();
}

void ComponentMgr::SetConfigComponent(ConfigComponent* c) {
    configComponent = c;
}

OtherComponent* ComponentMgr::GetOtherComponent() {
    return otherComponent.Get();
}

void ComponentMgr::SetOtherComponent(OtherComponent* c) {
    otherComponent = c;
}

ScreenFitComponent* ComponentMgr::GetScreenFitComponent() {
    return screenFitComponent.Get();
}

void ComponentMgr::SetScreenFitComponent(ScreenFitComponent* c) {
    screenFitComponent = c;
}

InstantiateComponent* ComponentMgr::GetInstantiateComponent() {
    return instantiateComponent.Get();
}

void ComponentMgr::SetInstantiateComponent(InstantiateComponent* c) {
    instantiateComponent = c;
}

DownloadComponent* ComponentMgr::GetDownloadComponent() {
    return downloadComponent.Get();
}

void ComponentMgr::SetDownloadComponent(DownloadComponent* c) {
    downloadComponent = c;
}

ResouceMgrComponent* ComponentMgr::GetResouceMgrComponent() {
    return resouceMgrComponent.Get();
}

void ComponentMgr::SetResouceMgrComponent(ResouceMgrComponent* c) {
    resouceMgrComponent = c;
}

// Overwrites all six entries, including those without a matching component. A service handed to a
// setter before this point is therefore lost unless the same one sits on this object.
void ComponentMgr::Awake() {
    configComponent = GetComponent<ConfigComponent>();
    otherComponent = GetComponent<OtherComponent>();
    screenFitComponent = GetComponent<ScreenFitComponent>();
    instantiateComponent = GetComponent<InstantiateComponent>();
    downloadComponent = GetComponent<DownloadComponent>();
    resouceMgrComponent = GetComponent<ResouceMgrComponent>();
}
