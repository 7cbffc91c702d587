/*
 * Joins the key table and the language tables by row number. Load keeps them in keys_ and texts_
 * and publishes in index.textKeys the keys written in each language; Check then reports the gaps
 * row by row. Load must run first, and once per object, because it appends to texts_.
 */
#include "tools/checker/TextFamily.h"

#include <set>

#include "engine/assets/AssetStore.h"
#include "foundation/text/RVLocalizationAsset.h"

namespace {
const std::string kBundle = "ABLanguage/Common/";
}  // namespace

void TextFamily::Load(ContentIndex& index, ContentProblems&) {
    if (auto keys = lf::AssetStore::Load<RVLocalizationAsset>(kBundle + "KEY", "KEY"))
        keys_ = keys->contentArray;
    index.ClaimAsset(kBundle + "KEY", "KEY.json");
    for (const char* language : kLanguages) {
        auto table = lf::AssetStore::Load<RVLocalizationAsset>(kBundle + language, language);
        // A missing table still takes its place as an empty one, so that texts_[l] stays in step
        // with kLanguages[l] in Check.
        texts_.push_back(table ? table->contentArray : std::vector<std::string>{});
        index.ClaimAsset(kBundle + language, std::string(language) + ".json");
    }
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        bool written = true;
        // The size is tested before the row is read. With three keys and an EN table of two texts,
        // the third key is not published.
        for (const auto& table : texts_)
            written = written && i < table.size() && !table[i].empty() && table[i] != "[N]";
        if (written) index.textKeys.insert(keys_[i]);
    }
}

void TextFamily::Check(const ContentIndex&, ContentProblems& problems) const {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const std::string at = content::Index("contentArray", i);
        if (keys_[i].empty()) problems.Add(kBundle + "KEY/KEY", at, "is an empty key");
        if (!seen.insert(keys_[i]).second)
            problems.Add(kBundle + "KEY/KEY", at, "key \"" + keys_[i] + "\" is repeated");
    }
    for (std::size_t l = 0; l < texts_.size(); ++l) {
        const std::string asset = kBundle + kLanguages[l] + "/" + kLanguages[l];
        if (texts_[l].size() != keys_.size())
            problems.Add(asset, "contentArray",
                         "has " + std::to_string(texts_[l].size()) + " texts for " +
                             std::to_string(keys_.size()) + " keys");
        // Stops at the shorter of the two lists, since the message needs the key of the same row.
        for (std::size_t i = 0; i < texts_[l].size() && i < keys_.size(); ++i)
            if (texts_[l][i].empty() || texts_[l][i] == "[N]")
                problems.Add(asset, content::Index("contentArray", i),
                             "the text of \"" + keys_[i] + "\" is not written");
    }
}
