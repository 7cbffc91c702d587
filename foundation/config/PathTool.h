#pragma once

#include <string>
#include <string_view>

// Path helpers of the configuration-table tools ("/" or "\" separate folders).
class PathTool {
  public:
    static std::string GetFileName(std::string_view path);
    static std::string GetFileNameWithoutExtension(std::string_view path);
    static std::string GetExtension(std::string_view path);
    static std::string GetDirectoryName(std::string_view path);
    // The path after the last folder named `root` ("a/Res/b/c.txt", "Res" -> "b/c.txt"); the whole path
    // when there is no such folder.
    static std::string GetPathWithOutRoot(std::string_view root, std::string_view path);
    // The same without the file name; empty when no folder follows the root.
    static std::string GetPathWithOutFileAndRoot(std::string_view root, std::string_view path);
    // The path from the last folder named `root` on, root included.
    static std::string GetRelativePath(std::string_view root, std::string_view path);
    // Whether the folder exists, creating it when `create` is set.
    static bool SeekDirectoryByPath(std::string_view path, bool create);
};
