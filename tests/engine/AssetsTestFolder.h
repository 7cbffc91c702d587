/*
 * Gives a test its own assets folder on disk for as long as the object lives: the constructor
 * creates it and redirects the store, Write fills it, and the destructor deletes it.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "engine/assets/AssetStore.h"

namespace lf::test {

// A temporary assets folder for one test: files are written below GameRes/, and the store points at it.
class AssetsTestFolder {
  public:
    AssetsTestFolder() {
        static std::atomic<int> counter{0};
        // The process id separates test programs running at once, the counter separates folders
        // within one program.
        dir_ = std::filesystem::temp_directory_path() /
               ("lf-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "GameRes");
        AssetStore::SetAssetsDir(dir_);
    }
    ~AssetsTestFolder() {
        // The error_code overload does not throw on a failed removal; an exception leaving a
        // destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    AssetsTestFolder(const AssetsTestFolder&) = delete;
    AssetsTestFolder& operator=(const AssetsTestFolder&) = delete;

    // Writes GameRes/<path> with these bytes.
    std::filesystem::path Write(std::string_view path, std::string_view bytes) const {
        std::filesystem::path file = dir_ / "GameRes" / path;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before the caller loads the file.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    std::filesystem::path File(std::string_view path) const { return dir_ / "GameRes" / path; }
    const std::filesystem::path& Dir() const { return dir_; }

  private:
    std::filesystem::path dir_;
};

}  // namespace lf::test
