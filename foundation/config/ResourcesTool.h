#pragma once

#include <string>

// The folders of the configuration-table tools. Only the first, the folder the registry would load its
// assets from, would be read at run time; the others are where the table tools keep their files.
class ResourcesTool {
  public:
    static constexpr const char* ConfigInfoFolderName = "ConfigInfo";
    static std::string ConfigInfoRelativePath() { return std::string(ConfigInfoFolderName) + "/"; }
    static std::string ExcelFixInfoFullPath();
    static std::string ExcelSpecialInfoFullPath();
    static std::string ExcelAddtionInfoFullPath();
    static std::string ScriptInfoDataFullPath();
    static std::string ScripExtendInfoDataFullPath();
    static std::string ConfigInfoFullPath();
};
