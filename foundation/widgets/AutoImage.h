#pragma once

#include <string>

#include "engine/ui/Image.h"

// An image that records the bundle and name of its sprite; it adds nothing at run time.
class AutoImage : public lf::Image {
  public:
    std::string abAddress;
    std::string spriteName;
};
