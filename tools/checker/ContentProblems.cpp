/*
 * Joins asset, optional field path and message into one line, kept in order found.
 */
#include "tools/checker/ContentProblems.h"

void ContentProblems::Add(std::string_view asset, std::string_view path, std::string_view message) {
    std::string line(asset);
    if (!path.empty()) line += " " + std::string(path);
    line += ": " + std::string(message);
    lines_.push_back(std::move(line));
}
