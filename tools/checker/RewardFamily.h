#pragma once

#include <map>
#include <memory>
#include <string>

#include "monetisation/HeroSuitPriceConfig.h"
#include "monetisation/rewards/AllPropDes.h"
#include "monetisation/rewards/ChestData.h"
#include "monetisation/rewards/OutletData.h"
#include "tools/checker/ContentFamily.h"

// The rewards: the chest tables "C01" to "C03" and the sale tables "Outlet01" and "Outlet02" of
// "ABConfig/Prize", the reward texts "AllPropDes" of "ABConfig/Show" and the skin table
// "HeroSuitPriceConfig" of "ABConfig/HeroSuit". Every row's code is one the draw resolves (a chest's
// codes, a sale's goods), amounts and weights can be drawn, "Outlet01" prices every kind of good the sale
// can hold, the texts cover every kind and key a prize or description window shows, and every skin of
// the table has its "SkinMsg_<n>" naming a figure.
class RewardFamily : public ContentFamily {
  public:
    const char* Name() const override { return "rewards"; }
    void Load(ContentIndex& index, ContentProblems& problems) override;
    void Check(const ContentIndex& index, ContentProblems& problems) const override;

  private:
    void CheckRows(const std::string& asset, const std::vector<SingleRandomData>& rows, bool sale,
                   ContentProblems& problems) const;
    void CheckPrices(ContentProblems& problems) const;
    void CheckTexts(const ContentIndex& index, ContentProblems& problems) const;
    void CheckSkins(const ContentIndex& index, ContentProblems& problems) const;

    std::map<std::string, std::shared_ptr<ChestData>> chests_;
    std::map<std::string, std::shared_ptr<OutletData>> sales_;
    std::shared_ptr<AllPropDes> texts_;
    std::shared_ptr<HeroSuitPriceConfig> skins_;
};
