#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/config/ITempleteData.h"

// A configuration asset: a table of rows with its version, author and creation time.
class IInfoData {
  public:
    virtual ~IInfoData() = default;
    std::string mVersion;
    std::string mUser;
    std::string mCreateTime;
    virtual const std::type_info& getContenType() const = 0;
    virtual void transformTemplete(std::vector<std::shared_ptr<ITempleteData>>& rows) = 0;
    virtual void refreshData() = 0;
};
