/*
 * Builds the table tools' folder paths from fixed suffixes, asking the engine for its persistent
 * data path at every call.
 */
#include "foundation/config/ResourcesTool.h"

#include "engine/core/Application.h"

namespace {
// Joins the two texts as they are, so each suffix brings its own leading slash; the callers'
// results end in one, ready for a file name.
std::string Under(const char* suffix) {
    return lf::Application::PersistentDataPath() + suffix;
}
}  // namespace

std::string ResourcesTool::ExcelFixInfoFullPath() {
    return Under("/GameWork/Excel/Fix/");
}
std::string ResourcesTool::ExcelSpecialInfoFullPath() {
    return Under("/GameWork/Excel/Special/");
}
std::string ResourcesTool::ExcelAddtionInfoFullPath() {
    return Under("/ExcelFile/Excel/Addtion/");
}
std::string ResourcesTool::ScriptInfoDataFullPath() {
    return Under("/Scripts/Generated/Info/");
}
std::string ResourcesTool::ScripExtendInfoDataFullPath() {
    return Under("/Scripts/Generated/Extend/");
}
std::string ResourcesTool::ConfigInfoFullPath() {
    return Under("/GameRes/") + ConfigInfoFolderName + "/";
}
