/*
 * Gives each object a fresh id and life token by sending every constructor, the copying one
 * included, through the named one; destruction marks the token dead, so Refs read as none.
 */
#include "engine/core/Object.h"

namespace lf {

int Object::NextId() {
    static int next = 1;
    return next++;
}

Object::Object() : Object(std::string{}) {}

Object::Object(std::string name)
    : id_(NextId()), name_(std::move(name)), token_(std::make_shared<detail::LifeToken>()) {}

Object::Object(const Object& other) : Object(other.name_) {}

Object::~Object() {
    MarkDestroyed();
}

}  // namespace lf
