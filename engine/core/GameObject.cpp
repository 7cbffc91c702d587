/*
 * Carries out the non-template part of GameObject and the free functions that destroy and copy
 * objects. Creation, activation, searching and destruction are passed on to Engine, which keeps
 * the object table and scenes; what is settled here is mainly null or dead arguments and the
 * splitting of paths.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace lf {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::CreateWithTransform(std::string name, Transform* transform, Transform* parent) {
    // A dead parent counts as none, so the new object goes to the root of the active scene.
    if (parent && !parent->Alive()) parent = nullptr;
    return Engine::CreateObject(std::move(name), transform, parent, false);
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CreateWithTransform(std::move(name), new Transform(), parent);
}

GameObject* GameObject::CreateTemplate(std::string name, Transform* transform) {
    return Engine::CreateObject(std::move(name), transform ? transform : new Transform(), nullptr, true);
}

void GameObject::Attach(Component* component) {
    Engine::AttachComponent(*this, component);
}

void GameObject::SetActive(bool active) {
    Engine::SetActive(*this, active);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    // Without a slash the name alone decides, whatever the object's depth; with one, the first
    // part must name a root.
    if (nameOrPath.find('/') == std::string_view::npos)
        return Engine::FindObject([&](GameObject& go) { return go.Name() == nameOrPath; });
    std::string_view path = nameOrPath;
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    // "Canvas/Panel/Title" gives the root "Canvas" and the rest "Panel/Title". For "/Canvas" no
    // slash remains, and npos + 1 would wrap to 0 and repeat the whole path, hence the separate
    // empty case.
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    GameObject* root = Engine::FindObject(
        [&](GameObject& go) { return go.GetTransform().Parent() == nullptr && go.Name() == rootName; });
    if (!root) return nullptr;
    if (rest.empty()) return root;
    Transform* found = root->GetTransform().Find(rest);
    // Activity is tested through the hierarchy, so a target under an inactive ancestor gives
    // nullptr.
    return found && found->GetGameObject().ActiveInHierarchy() ? &found->GetGameObject() : nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return Engine::FindObject([&](GameObject& go) { return go.CompareTag(tag); });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return Engine::FindObjects([&](GameObject& go) { return go.CompareTag(tag); });
}

void Destroy(Object* object, float delay) {
    if (!object || !object->Alive()) return;
    Engine::DestroyLater(*object, delay);
}

void DestroyImmediate(Object* object) {
    if (!object || !object->Alive()) return;
    Engine::DestroyNow(*object);
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!original || !original->Alive()) {
        Debug::LogError("Instantiate: the object to copy is null or destroyed");
        return nullptr;
    }
    if (parent && !parent->Alive()) parent = nullptr;
    return Engine::Clone(*original, parent);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Transform* parent) {
    GameObject* copy = Instantiate(original, parent);
    // Set after the copy has its parent, replacing the placement taken from the original.
    if (copy) copy->GetTransform().SetPosition(position);
    return copy;
}

}  // namespace lf
