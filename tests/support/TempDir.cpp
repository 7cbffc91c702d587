/*
 * Builds a folder name from the process id and a counter shared by all instances, and takes the
 * next number while a name is already in use.
 */
#include "tests/support/TempDir.h"

#include <unistd.h>
#include <atomic>
#include <system_error>

namespace lf::test {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ = base / ("lanternfield-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::error_code ec;
        if (std::filesystem::create_directory(path_, ec)) break;
    }
}

TempDir::~TempDir() {
    // With an error_code a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace lf::test
