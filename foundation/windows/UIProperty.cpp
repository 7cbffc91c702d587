/*
 * Turns a window id into a live window with a bookkeeping entry. Create goes from the registry
 * record to the template, the instance and its window component, giving up with null at the first
 * step that fails. Acquire puts a cache in front of it, and leaves pushing the entry to its
 * caller.
 */
#include "foundation/windows/UIProperty.h"

#include "engine/core/Log.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/Global.h"
#include "foundation/windows/UIConfig.h"

std::shared_ptr<UIProperty> UIProperty::Create(UIConfig* config, int id, std::string_view name,
                                               lf::Transform* parent, bool logMissing) {
    // A null registry yields a default record, whose winID of -1 takes the same exit as an unknown
    // id.
    const WindBaseMsg msg = config ? (*config)[id] : WindBaseMsg{};
    if (msg.winID == -1) {
        if (logMissing) lf::Debug::LogError("信息错误");
        return nullptr;
    }
    const std::string bundle = "ABPrefab/" + msg.prefabPath;
    // Checked before loading so that the log can name the window id as well as the template.
    if (!lf::AssetStore::HasTemplate(bundle, msg.prefabName)) {
        lf::Debug::LogError("UIProperty.Create: the window " + std::to_string(id) + " (" + std::string(name) +
                            ") has no template " + bundle + "/" + msg.prefabName + " yet; nothing opens");
        return nullptr;
    }
    lf::Ref<lf::GameObject> source = ABOperation::Load<lf::GameObject>(msg.prefabName, bundle);
    if (!source) return nullptr;
    lf::GameObject* object = lf::Instantiate(source.Get(), parent);
    if (!object) return nullptr;
    UIBase* script = object->GetComponent<UIBase>();
    if (!script) {
        lf::Debug::LogError("UIProperty.Create: the template " + bundle + "/" + msg.prefabName +
                            " has no window component");
        // The instance already hangs under the parent, so it has to be removed before giving up.
        lf::Destroy(object);
        return nullptr;
    }
    script->windowId_ = id;
    script->windowName_ = std::string(name);
    auto property = std::make_shared<UIProperty>();
    property->name = std::string(name);
    property->obj = object;
    property->uiScript = script;
    property->dateTime = Global::DateTimeNow();
    property->inUse = true;
    return property;
}

std::shared_ptr<UIProperty> UIProperty::Acquire(std::map<CommonUI, std::shared_ptr<UIProperty>>& cache,
                                                WindowStack& stack, UIConfig* config, CommonUI id,
                                                lf::Transform* parent) {
    auto it = cache.find(id);
    if (it != cache.end() && !it->second->Alive()) {
        // The stack holds the same shared entry, so it must let go too; this comes before the
        // erase, which invalidates the iterator.
        stack.Forget(it->second);
        cache.erase(it);
        it = cache.end();
    }
    if (it != cache.end()) {
        it->second->dateTime = Global::DateTimeNow();
        it->second->inUse = true;
        return it->second;
    }
    std::shared_ptr<UIProperty> property = Create(config, static_cast<int>(id), CommonUIName(id), parent);
    // Failures are not cached, so the next request tries again.
    if (property) cache[id] = property;
    return property;
}
