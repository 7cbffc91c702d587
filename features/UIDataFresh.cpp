/*
 * Renews the saved daily limits: the saved time decides whether a new day has begun and is then
 * overwritten with the present, so a later call on the same day returns before touching a counter.
 */
#include "features/UIDataFresh.h"

#include "features/DailyTaskControl.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"

void UIDataFresh::Init() {
    if (!DailyTaskControl::IsAnotherDay(SaveData::GetShopADTime())) return;
    SaveData::SaveShopADTime(Global::DateTimeNow());
    for (AdRelatedContent counter :
         {AdRelatedContent::DiamondADCount, AdRelatedContent::ChestADCount, AdRelatedContent::MainADCount,
          AdRelatedContent::SliverChestFree, AdRelatedContent::DiamondChestAD, AdRelatedContent::ADForTalent,
          AdRelatedContent::ADForEnergyBeforeBattle})
        SaveData::SaveADRelatedCount(counter, 0);
    SaveData::SaveFarmAdCount(0);
    SaveData::SaveFarmSpTask(false);
    SaveData::Write();
}
