/*
 * Keeps the catalogue that maps guide points to their labels, and finds the localised description
 * of a point. HasLabel and Label both go through gCol, which creates the catalogue at first use
 * and keeps it in the run state. TryGetDescr does not use the catalogue: it builds a text key from
 * the point's name and asks the localisation table.
 */
#include "features/guide/GuideCollection.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/text/EnumNames.h"
#include "engine/text/TextFormat.h"
#include "features/guide/GuideData.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/text/RVLocalization.h"

GuideCollection::GuideCollection() {
    using P = GuidePoint;
    // The table is static and built once, while each GuideCollection copies it into its own
    // dictionary. A point left out here gets no label from the constructor.
    static const std::pair<P, const char*> kLabels[] = {
        {P::GP101, "简述游戏规则"},
        {P::GP102, "1_1引导玩家选择空地"},
        {P::GP103, "1_1招募南瓜"},
        {P::GP104, "1_1点击南瓜"},
        {P::GP105, "1_1南瓜升至2级"},
        {P::GP106, "1_1描述局内伙伴最高等级"},
        {P::GP107, "1_1南瓜升至3级"},
        {P::GP108, "1_1点击开始战斗"},
        {P::GP109, "1_1冒泡提示下个造塔位置"},
        {P::GP110, "1_1拆障碍引导"},
        {P::GP201, "1_2引导玩家选择空地A"},
        {P::GP202, "1_2招募黏黏菇"},
        {P::GP301, "1_3引导玩家选择空地A"},
        {P::GP302, "1_3招募蒲公英"},
        {P::GP303, "1_3引导玩家点击障碍物"},
        {P::GP401, "UI页面提示英雄升级"},
        {P::GP402, "UI页面点击英雄升级按钮"},
        {P::GP403, "UI页面点击主菜单"},
        {P::GP404, "UI页面快速开始1_4/5"},
        {P::GP501, "1_4/5技能使用强引导"},
        {P::GP601, "1_6引导玩家选择空地A"},
        {P::GP602, "1_6招募苹果"},
        {P::GP701, "1_7道具提示"},
        {P::GP801, "1_8引导玩家选择空地A"},
        {P::GP802, "1_8招募李子"},
        {P::GP803, "1_2提示加速按钮冒泡框"},
        {P::GP901, "UI页面点击商城tab"},
        {P::GP902, "UI页面钻石宝箱"},
        {P::GP903, "UI页面天赋Tab按钮"},
        {P::GP904, "UI页面点击获得新天赋"},
        {P::GP905, "UI页面点击指定升级按钮"},
        {P::GP1001, "1_11引导玩家选择空地A"},
        {P::GP1002, "1_11招募向日葵"},
        {P::GP1101, "UI页面提示派遣系统解锁"},
        {P::GP1102, "UI页面点击空余伙伴栏A"},
        {P::GP1103, "UI页面引导玩家派遣伙伴1"},
        {P::GP1104, "UI页面点击空余伙伴栏B"},
        {P::GP1105, "UI页面引导玩家派遣伙伴2"},
        {P::GP1106, "UI页面开始派遣任务/9"},
        {P::GP1201, "1_14引导玩家选择空地A"},
        {P::GP1202, "1_14招募萝卜"},
        {P::GPR101, "幸运转盘引导"},
        {P::GPR102, "引导玩家点击启动转盘摸奖按钮"},
        {P::GPR201, "换英雄触发式引导"},
        {P::GPR202, "引导玩家点击新英雄头像"},
        {P::GPR203, "教玩家点上阵"},
        {P::GPR301, "战令引导"},
        {P::GPR302, "点击主界面战令"},
        {P::GPR303, "点击第一个免费战令奖励"},
    };
    for (const auto& [point, label] : kLabels)
        guidePointDict.Set(point, label);
}

const GuideCollection& GuideCollection::gCol() {
    RunState& s = State();
    // The run state owns the catalogue, so the returned reference is good only while that state
    // keeps it. Later calls skip the load, even when the first one had to fall back.
    if (!s.gcol) {
        s.gcol = ABOperation::Load<GuideCollection>("GuideCollection", GuideAssets::kBundle);
        // Without its asset the catalogue is the constructor's all the same.
        if (!s.gcol) s.gcol = std::make_shared<const GuideCollection>();
    }
    return *s.gcol;
}

void GuideCollection::TryGetDescr(GuidePoint gp, std::string& result) {
    // None has no text, and clearing the result keeps the caller from showing the description of
    // an earlier point.
    if (gp == GuidePoint::None) {
        result.clear();
        return;
    }
    // GP101 leads to the key "Asset_Guide_GP101". A value without a name uses its number, so 7
    // would give "Asset_Guide_7".
    const std::string name(lf::EnumNames::NameOf(gp).value_or(std::to_string(static_cast<int>(gp))));
    result = RVLocalization::GetText(lf::TextFormat::Format("Asset_Guide_{0}", name), false);
}

bool GuideCollection::HasLabel(GuidePoint gp) {
    return gCol().guidePointDict.ContainsKey(gp);
}

std::string GuideCollection::Label(GuidePoint gp) {
    // An unlisted point gives an empty string; HasLabel tells that apart from a label that is
    // itself empty.
    return gCol().guidePointDict.ValueOr(gp, std::string());
}
