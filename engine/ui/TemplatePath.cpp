/*
 * Writes a descendant's place as a path of names by climbing its parents, and finds the object at
 * such a path under another root.
 */
#include "engine/ui/TemplatePath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace lf {

std::optional<std::string> TemplatePath::Between(const Transform& root, const Transform* target) {
    if (!target) return std::nullopt;
    std::string path;
    for (const Transform* t = target; t; t = t->Parent()) {
        if (t == &root) return path;
        // Names go in front while climbing, so b under a gives "a/b".
        path = path.empty() ? t->GetGameObject().Name() : t->GetGameObject().Name() + "/" + path;
    }
    return std::nullopt;
}

Transform* TemplatePath::Resolve(Transform& root, const std::optional<std::string>& path) {
    if (!path) return nullptr;
    return path->empty() ? &root : root.Find(*path);
}

}  // namespace lf
