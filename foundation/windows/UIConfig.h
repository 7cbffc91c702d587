#pragma once

#include <map>
#include <vector>

#include "foundation/windows/WindBaseMsg.h"

namespace lf {
class JsonReader;
}

// The window registry: the configuration asset "UIConfig" of "ABConfig/General". Its three lists come
// from the asset; the index by id is built at the first lookup and never saved.
class UIConfig {
  public:
    static constexpr const char* kAssetName = "UIConfig";
    static constexpr const char* kBundle = "ABConfig/General";

    std::vector<WindBaseMsg> FirstLevelbaseMsg;
    std::vector<WindBaseMsg> SecondLevelMsg;
    std::vector<WindBaseMsg> ThirdLevelMsg;

    static UIConfig Read(const lf::JsonReader& reader);

    // A copy of the record of `id`; winID -1 and empty texts when the registry lacks it. When two records
    // share an id, the first one of the three lists (in list order) is kept and the rest are logged.
    WindBaseMsg operator[](int id);

  private:
    std::map<int, WindBaseMsg> allWindMsg;
    bool built_ = false;
};
