/*
 * Runs an Xvfb server as a child process for as long as the object lives. The constructor forks,
 * hands the server the write end of a pipe and waits there for the display number, which becomes
 * the name; each way of failing leaves the name empty and a reason in problem_. The server's
 * output goes to a log in the object's folder, read back only when no number arrives. The
 * destructor ends and reaps the child, also after a failed start.
 */
#include "tests/app/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace lf::test {
namespace {

// Xvfb found on PATH (it lives in /usr/bin on Debian), or empty.
std::string FindXvfb() {
    const char* path = std::getenv("PATH");
    // With PATH unset, the two usual system folders are searched instead.
    std::istringstream dirs(path ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        std::filesystem::path candidate = std::filesystem::path(dir) / "Xvfb";
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

constexpr int kStartSeconds = 5;

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
    const std::string xvfb = FindXvfb();
    if (xvfb.empty()) {
        problem_ = "Xvfb is not installed (Debian package xvfb, listed in scripts/packages.txt)";
        return;
    }
    int ready[2];
    if (pipe(ready) != 0) {
        problem_ = "no pipe for Xvfb";
        return;
    }
    // Width, height and colour depth, so 640 by 1000 becomes "640x1000x24".
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(ready[1]);
    const std::string log = (folder_.Path() / "xvfb.log").string();
    pid_ = fork();
    if (pid_ == 0) {
        // Xvfb picks a free display number and writes it to the pipe once it takes connections.
        close(ready[0]);
        int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int in = open("/dev/null", O_RDONLY);
        if (out >= 0) dup2(out, 1), dup2(out, 2);
        if (in >= 0) dup2(in, 0);
        // In a process group of its own, the server does not get the Ctrl-C typed at the terminal
        // for the tests.
        setpgid(0, 0);
        execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
              "tcp", "-noreset", static_cast<char*>(nullptr));
        // Reached only if execl fails. The exit closes the child's write end, so the parent reads
        // end of file and need not wait out the time limit.
        _exit(127);
    }
    // The parent's copy of the write end must go, or read would never report end of file when Xvfb
    // dies.
    close(ready[1]);
    std::string number;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(kStartSeconds);
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{ready[0], POLLIN, 0};
        // Waiting at most 100 ms at a time lets the loop check its deadline. A closed pipe also
        // wakes poll, and read then returns 0.
        if (poll(&p, 1, 100) > 0) {
            char buffer[32];
            ssize_t n = read(ready[0], buffer, sizeof buffer);
            if (n <= 0) break;  // Xvfb ended without a display
            number.append(buffer, static_cast<size_t>(n));
            // The number may come in pieces; the newline marks its end.
            if (number.find('\n') != std::string::npos) break;
        }
    }
    close(ready[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == ' '))
        number.pop_back();
    if (number.empty()) {
        std::ifstream in(log);
        std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        problem_ = "Xvfb did not start within " + std::to_string(kStartSeconds) + " s" +
                   (said.empty() ? std::string() : ": " + said.substr(0, 300));
        return;
    }
    name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
    // Without a child pid_ is -1, and kill(-1) would signal every process this user may signal.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // 200 tries 10 ms apart give the server about two seconds to end by itself before it is
    // killed.
    for (int i = 0; i < 200; ++i) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
}

}  // namespace lf::test
