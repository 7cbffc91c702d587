/*
 * Stores the contents of a chest as awards and then shows them; Open draws by level and passes the
 * result to Grant, which also serves contents drawn earlier.
 */
#include "monetisation/shop/ShopChest.h"

#include <vector>

#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/Award.h"
#include "foundation/windows/Helper.h"
#include "monetisation/rewards/PrizeContent.h"

ChestInfo ShopChest::Open(int level, std::string_view method) {
    const ChestInfo info = PrizeContent::GetChestContentByChestLevel(level);
    Grant(info, method);
    return info;
}

void ShopChest::Grant(const ChestInfo& info, std::string_view method) {
    std::vector<Award> awards;
    // The list starts empty and passes through the saving call first, then ShowBox receives it.
    Helper::SaveResouce(info, awards, method, false);
    Helper::ShowBox(awards, info, BoxFrom::Shop);
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenBoxOpen, {});
}
