/*
 * Loads the stage button layout and measures it against the stage counts and map heights that the
 * game uses. Load stores the layout in layout_ and reports it when it is absent. Check returns at
 * once without it, so a missing layout gives one problem instead of one per chapter. Check
 * therefore depends on an earlier Load, and it takes the stage counts of shown chapters 1 and 2
 * from index.global.
 */
#include "tools/checker/MapFamily.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"
#include "screens/maps/MapsTemplates.h"
#include "screens/maps/StagePosConfig.h"
#include "screens/maps/UIChapterMap.h"

void MapFamily::Load(ContentIndex& index, ContentProblems& problems) {
    layout_ = lf::AssetStore::Load<StagePosConfig>(StagePosConfig::kBundle, StagePosConfig::kAssetName);
    if (!layout_)
        problems.Add(std::string(StagePosConfig::kBundle) + "/" + StagePosConfig::kAssetName, "",
                     "the stage maps' layout is missing");
    index.ClaimAsset(StagePosConfig::kBundle, std::string(StagePosConfig::kAssetName) + ".json");
}

void MapFamily::Check(const ContentIndex& index, ContentProblems& problems) const {
    if (!layout_) return;
    const std::string asset = std::string(StagePosConfig::kBundle) + "/" + StagePosConfig::kAssetName;
    const GlobalConfig* g = index.global.get();
    for (int shown = 1; shown <= StagePosConfig::kShownChapters; ++shown) {
        const std::string field = "Chapter" + std::to_string(shown) + "StagePos";
        const auto positions = layout_->ForShownChapter(shown);
        std::size_t need = Global::StageCountEachChapter;
        // Shown chapters 1 and 2 read entries 0 and 1 of FirstTwoChapterStages. Without a global
        // config, or with a list too short for the entry, need becomes 0 and the count test
        // passes.
        if (shown <= 2) {
            const std::size_t half = static_cast<std::size_t>(shown - 1);
            need = g && g->FirstTwoChapterStages.size() > half
                       ? static_cast<std::size_t>(g->FirstTwoChapterStages[half])
                       : 0;
        }
        // Only a shortfall is reported. Extra positions are accepted here but still go through the
        // height and order tests below.
        if (positions.size() < need)
            problems.Add(asset, field,
                         "has " + std::to_string(positions.size()) + " positions, needs " +
                             std::to_string(need) + " (one per stage of the shown chapter)");
        const float height = shown <= 2 ? MapsTemplates::kOriginalHeight : UIChapterMap::kContentHeight;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const float y = positions[i].y;
            // Both ends are allowed: y may be exactly 0 or exactly the height.
            if (y < 0 || y > height)
                problems.Add(
                    asset, content::Index(field, i),
                    "y lies outside the map's content of height " + std::to_string(static_cast<int>(height)));
            // Equal heights fail too: 120 after 120 is reported. The negated comparison also
            // catches a NaN, which the range test above lets through.
            if (i > 0 && !(y > positions[i - 1].y))
                problems.Add(asset, content::Index(field, i), "y does not rise above the stage before");
        }
    }
}
