/*
 * Checks the attribution token tables in both directions: each expected point must have a token,
 * and each token present must belong in its table, be well formed and be used once. Load keeps the
 * asset and claims its file. Check then runs one lambda over the three tables, with a shared map
 * that catches repeats between them as well as within one.
 */
#include "tools/checker/AttributionFamily.h"

#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "foundation/bridge/AdjustTokenConfig.h"

namespace {

bool IsToken(const std::string& token) {
    if (token.size() != 6) return false;
    for (char c : token)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

}  // namespace

void AttributionFamily::Load(ContentIndex& index, ContentProblems& problems) {
    config_ = lf::AssetStore::Load<AdjustTokenConfig>(AdjustTokenConfig::kBundle, AdjustTokenConfig::kName);
    if (!config_)
        problems.Add(std::string(AdjustTokenConfig::kBundle) + "/" + AdjustTokenConfig::kName, "",
                     "the attribution tokens are missing");
    // Claimed even when the load failed, so a file that exists but does not load is not also
    // reported as belonging to no family.
    index.ClaimAsset(AdjustTokenConfig::kBundle, std::string(AdjustTokenConfig::kName) + ".json");
}

void AttributionFamily::Check(const ContentIndex&, ContentProblems& problems) const {
    if (!config_) return;
    const std::string asset = std::string(AdjustTokenConfig::kBundle) + "/" + AdjustTokenConfig::kName;
    std::map<std::string, std::string> owners;  // token -> the table and member that hold it
    auto table = [&](const char* name, const lf::OrderedDictionary<std::string, std::string>& tokens,
                     bool milestones) {
        // Value 0 is left out and BpTo5InDay1 is the last value tried, so a point numbered after
        // it would not be looked for.
        for (int i = 1; i <= static_cast<int>(AdjustPoint::BpTo5InDay1); ++i) {
            const auto point = static_cast<AdjustPoint>(i);
            const bool belongs =
                milestones ? AdjustTokenConfig::IsMilestone(point) : AdjustTokenConfig::IsPlacement(point);
            if (belongs && !tokens.Find(std::string(AdjustPointName(point))))
                problems.Add(asset, name, "has no token for " + std::string(AdjustPointName(point)));
        }
        for (const auto& [member, token] : tokens) {
            const std::string field = std::string(name) + "." + member;
            const AdjustPoint point = AdjustTokenConfig::PointOf(member);
            if (!(milestones ? AdjustTokenConfig::IsMilestone(point) : AdjustTokenConfig::IsPlacement(point)))
                problems.Add(asset, field,
                             milestones ? "is no new-player milestone" : "is no rewarded-video placement");
            if (!IsToken(token))
                problems.Add(asset, field, "\"" + token + "\" is not six lower-case letters or digits");
            // emplace leaves an existing entry alone, so the first holder stays the owner: with
            // "abc123" in AdjustADShow and again in AdjustADClick, the second is reported and the
            // message names the AdjustADShow field.
            auto [it, fresh] = owners.emplace(token, field);
            if (!fresh) problems.Add(asset, field, "\"" + token + "\" is also the token of " + it->second);
        }
    };
    table("AdjustADShow", config_->AdjustADShow, false);
    table("AdjustADClick", config_->AdjustADClick, false);
    table("AdjustLoginInMsg", config_->AdjustLoginInMsg, true);
}
