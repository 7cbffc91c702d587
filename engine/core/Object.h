#pragma once

#include <memory>
#include <string>

namespace lf {

namespace detail {
// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};
}  // namespace detail

// The base of every engine object: game objects, transforms and components. Each has an instance id that
// is never reused in the process, so ids can key tables across scene loads.
class Object {
  public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return id_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // False once the object is destroyed (at the end of the frame for Destroy, at once for
    // DestroyImmediate).
    bool Alive() const { return alive_; }

    const std::shared_ptr<detail::LifeToken>& LifeToken() const { return token_; }

  protected:
    Object();
    explicit Object(std::string name);
    // A copy is a new object: it takes the name, but gets a new id and its own life.
    Object(const Object& other);

    void MarkDestroyed() {
        token_->alive = false;
        alive_ = false;
    }

  private:
    static int NextId();

    int id_;
    bool alive_ = true;  // as the token says, read without a second load
    std::string name_;
    std::shared_ptr<detail::LifeToken> token_;
};

}  // namespace lf
