/*
 * Turns a talent's JSON asset into an object of its registered kind. Register fills the factory
 * and gives LoadTalent to the asset store, which then runs it for talent loads.
 */
#include "towers/talents/TowerTalentKinds.h"

#include <optional>
#include <string>

#include "engine/assets/AssetRequest.h"
#include "engine/assets/AssetStore.h"
#include "engine/json/JsonReader.h"
#include "towers/talents/TowerTalent1005.h"
#include "towers/talents/TowerTalent1006.h"
#include "towers/talents/TowerTalent1007.h"

namespace {

std::shared_ptr<TowerTalent> LoadTalent(lf::AssetRequest& request) {
    std::optional<std::filesystem::path> file = request.FindFile({".json"});
    if (!file) return nullptr;
    std::optional<std::string> text = request.ReadFile(*file);
    if (!text) return nullptr;
    std::optional<lf::Json> json = lf::JsonReader::Parse(*text, request.Location());
    if (!json) {
        // Malformed JSON marks the request as reported; a file that is missing or can't be read
        // returns none without that mark.
        request.MarkReported();
        return nullptr;
    }
    lf::JsonReader reader(*json, request.Location(), request.Strict());
    const std::string kind = reader.String("className", "");
    TowerTalentKinds::Factory& factory = TowerTalentKinds::Get();
    std::shared_ptr<TowerTalent> talent =
        factory.Has(kind) ? factory.Create(kind) : std::make_shared<TowerTalent>();
    TowerTalent::ReadInto(reader, *talent);
    // The id is the name the asset was requested by, set after ReadInto so that it has the last
    // word.
    talent->id = request.Name();
    return talent;
}

}  // namespace

TowerTalentKinds::Factory& TowerTalentKinds::Get() {
    // Wiring of the program, like the store's loaders: it outlives engine resets.
    static Factory factory("TowerTalentKinds");
    return factory;
}

void TowerTalentKinds::Register() {
    Factory& factory = Get();
    // One kind stands for all three, as they are registered together; the factory keeps them
    // across resets. The loader below is outside this test and is registered at every call.
    if (!factory.Has("TowerTalent1005")) {
        factory.Register("TowerTalent1005", [] { return std::make_shared<TowerTalent1005>(); });
        factory.Register("TowerTalent1006", [] { return std::make_shared<TowerTalent1006>(); });
        factory.Register("TowerTalent1007", [] { return std::make_shared<TowerTalent1007>(); });
    }
    lf::AssetStore::RegisterLoader<TowerTalent>(&LoadTalent);
}
