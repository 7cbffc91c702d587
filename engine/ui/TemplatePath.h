#pragma once

#include <optional>
#include <string>

namespace lf {

class Transform;

// Keeps references of copied interface controls inside their copy. A control that refers to an object
// of its own subtree (a button's graphic, a list's content) is copied by Instantiate with the reference
// still pointing into the original; the copy notes the path at copy time and takes the object at that
// path under itself when it wakes.
class TemplatePath {
  public:
    // "" for `root` itself, "a/b" for a descendant; none for anything else.
    static std::optional<std::string> Between(const Transform& root, const Transform* target);
    static Transform* Resolve(Transform& root, const std::optional<std::string>& path);
};

}  // namespace lf
