#include "towers/talents/TowerTalentKinds.h"

#include <optional>
#include <string>

#include "engine/assets/AssetRequest.h"
#include "engine/assets/AssetStore.h"
#include "engine/json/JsonReader.h"
#include "towers/talents/TowerTalent1001.h"
#include "towers/talents/TowerTalent1002.h"
#include "towers/talents/TowerTalent1003.h"
#include "towers/talents/TowerTalent1004.h"
#include "towers/talents/TowerTalent1005.h"
#include "towers/talents/TowerTalent1006.h"
#include "towers/talents/TowerTalent1007.h"
#include "towers/talents/TowerTalent1008.h"
#include "towers/talents/TowerTalent1009.h"
#include "towers/talents/TowerTalent1010.h"
#include "towers/talents/TowerTalent1011.h"
#include "towers/talents/TowerTalent1012.h"
#include "towers/talents/TowerTalent1013.h"
#include "towers/talents/TowerTalent1014.h"
#include "towers/talents/TowerTalent1015.h"
#include "towers/talents/TowerTalent1016.h"
#include "towers/talents/TowerTalent1017.h"
#include "towers/talents/TowerTalent1018.h"
#include "towers/talents/TowerTalent1019.h"
#include "towers/talents/TowerTalent1020.h"
#include "towers/talents/TowerTalent1021.h"
#include "towers/talents/TowerTalent1022.h"
#include "towers/talents/TowerTalent1023.h"
#include "towers/talents/TowerTalent2001.h"
#include "towers/talents/TowerTalent2002.h"
#include "towers/talents/TowerTalent2003.h"
#include "towers/talents/TowerTalent2004.h"
#include "towers/talents/TowerTalent2005.h"
#include "towers/talents/TowerTalent2006.h"
#include "towers/talents/TowerTalent2007.h"
#include "towers/talents/TowerTalent2008.h"
#include "towers/talents/TowerTalent2009.h"
#include "towers/talents/TowerTalent2010.h"
#include "towers/talents/TowerTalent2011.h"
#include "towers/talents/TowerTalent2012.h"
#include "towers/talents/TowerTalent2013.h"
#include "towers/talents/TowerTalent2014.h"
#include "towers/talents/TowerTalent2015.h"
#include "towers/talents/TowerTalent2016.h"
#include "towers/talents/TowerTalent2017.h"
#include "towers/talents/TowerTalent2018.h"
#include "towers/talents/TowerTalent2019.h"
#include "towers/talents/TowerTalent2020.h"

namespace {

template <class Kind>
std::shared_ptr<TowerTalent> Make() {
    return std::make_shared<Kind>();
}

std::shared_ptr<TowerTalent> LoadTalent(lf::AssetRequest& request) {
    std::optional<std::filesystem::path> file = request.FindFile({".json"});
    if (!file) return nullptr;
    std::optional<std::string> text = request.ReadFile(*file);
    if (!text) return nullptr;
    std::optional<lf::Json> json = lf::JsonReader::Parse(*text, request.Location());
    if (!json) {
        request.MarkReported();
        return nullptr;
    }
    lf::JsonReader reader(*json, request.Location(), request.Strict());
    const std::string kind = reader.String("className", "");
    TowerTalentKinds::Factory& factory = TowerTalentKinds::Get();
    std::shared_ptr<TowerTalent> talent =
        factory.Has(kind) ? factory.Create(kind) : std::make_shared<TowerTalent>();
    TowerTalent::ReadInto(reader, *talent);
    reader.ReportUnreadFields();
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
    if (!factory.Has("TowerTalent1001")) {
        factory.Register("TowerTalent1001", Make<TowerTalent1001>);
        factory.Register("TowerTalent1002", Make<TowerTalent1002>);
        factory.Register("TowerTalent1003", Make<TowerTalent1003>);
        factory.Register("TowerTalent1004", Make<TowerTalent1004>);
        factory.Register("TowerTalent1005", Make<TowerTalent1005>);
        factory.Register("TowerTalent1006", Make<TowerTalent1006>);
        factory.Register("TowerTalent1007", Make<TowerTalent1007>);
        factory.Register("TowerTalent1008", Make<TowerTalent1008>);
        factory.Register("TowerTalent1009", Make<TowerTalent1009>);
        factory.Register("TowerTalent1010", Make<TowerTalent1010>);
        factory.Register("TowerTalent1011", Make<TowerTalent1011>);
        factory.Register("TowerTalent1012", Make<TowerTalent1012>);
        factory.Register("TowerTalent1013", Make<TowerTalent1013>);
        factory.Register("TowerTalent1014", Make<TowerTalent1014>);
        factory.Register("TowerTalent1015", Make<TowerTalent1015>);
        factory.Register("TowerTalent1016", Make<TowerTalent1016>);
        factory.Register("TowerTalent1017", Make<TowerTalent1017>);
        factory.Register("TowerTalent1018", Make<TowerTalent1018>);
        factory.Register("TowerTalent1019", Make<TowerTalent1019>);
        factory.Register("TowerTalent1020", Make<TowerTalent1020>);
        factory.Register("TowerTalent1021", Make<TowerTalent1021>);
        factory.Register("TowerTalent1022", Make<TowerTalent1022>);
        factory.Register("TowerTalent1023", Make<TowerTalent1023>);
        factory.Register("TowerTalent2001", Make<TowerTalent2001>);
        factory.Register("TowerTalent2002", Make<TowerTalent2002>);
        factory.Register("TowerTalent2003", Make<TowerTalent2003>);
        factory.Register("TowerTalent2004", Make<TowerTalent2004>);
        factory.Register("TowerTalent2005", Make<TowerTalent2005>);
        factory.Register("TowerTalent2006", Make<TowerTalent2006>);
        factory.Register("TowerTalent2007", Make<TowerTalent2007>);
        factory.Register("TowerTalent2008", Make<TowerTalent2008>);
        factory.Register("TowerTalent2009", Make<TowerTalent2009>);
        factory.Register("TowerTalent2010", Make<TowerTalent2010>);
        factory.Register("TowerTalent2011", Make<TowerTalent2011>);
        factory.Register("TowerTalent2012", Make<TowerTalent2012>);
        factory.Register("TowerTalent2013", Make<TowerTalent2013>);
        factory.Register("TowerTalent2014", Make<TowerTalent2014>);
        factory.Register("TowerTalent2015", Make<TowerTalent2015>);
        factory.Register("TowerTalent2016", Make<TowerTalent2016>);
        factory.Register("TowerTalent2017", Make<TowerTalent2017>);
        factory.Register("TowerTalent2018", Make<TowerTalent2018>);
        factory.Register("TowerTalent2019", Make<TowerTalent2019>);
        factory.Register("TowerTalent2020", Make<TowerTalent2020>);
    }
    lf::AssetStore::RegisterLoader<TowerTalent>(&LoadTalent);
}
