#pragma once

#include <string>

#include "engine/core/Component.h"

// The base of the bridge to the phone's native side: a component on the scene object that the native
// side addresses its callbacks to.
class NativeBridge : public lf::Component {
  public:
    // The callback entry: a whole number, a comma and a message ("3,done"). The text is cut at its first
    // comma and both parts go to the virtual operation; a text without a comma or without a number before
    // it is logged and dropped.
    void invokeMetaCallback(const std::string& text);

  protected:
    virtual void invokeMetaCallback(int type, const std::string& msg) = 0;
};
