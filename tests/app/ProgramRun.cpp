/*
 * Starts a program in a child process, waits for it with a time limit and keeps its exit status
 * and output. The constructor forks with both output streams sent to files; Running polls the
 * child and, once it has ended, has Collect store the status and read the files. Out, Err and
 * ErrLines are thus empty until Running or Wait has seen the end. A set `status_` means the child
 * is reaped, after which its pid is no longer used.
 */
#include "tests/app/ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

extern char** environ;

namespace lf::test {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::pair<std::string, std::optional<std::string>> ProgramRun::WindowLibraries() {
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::string options = asan && *asan ? std::string(asan) + ":" : "";
    // Added last, since a later option overrides an earlier one: "verbosity=1" becomes
    // "verbosity=1:detect_leaks=0".
    return {"ASAN_OPTIONS", options + "detect_leaks=0"};
}

std::filesystem::path ProgramRun::Program() {
    return LANTERNFIELD_PROGRAM;
}

std::filesystem::path ProgramRun::ContentProgram() {
    return LANTERNFIELD_CONTENT_PROGRAM;
}

std::filesystem::path ProgramRun::Source() {
    const char* dir = std::getenv("LANTERNFIELD_SOURCE_DIR");
    // Made absolute, so the path still holds for a child started in another folder.
    return std::filesystem::weakly_canonical(std::filesystem::absolute(dir ? dir : "."));
}

ProgramRun::ProgramRun(const Launch& launch) {
    // Everything the child needs is made before the fork: it only opens files and executes.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const auto& [key, value] : launch.env)
            replaced = replaced || key == name;
        // Each variable named in the launch is dropped here, and the next loop adds back those
        // with a value; one without a value stays removed.
        if (!replaced) env.push_back(entry);
    }
    for (const auto& [key, value] : launch.env)
        if (value) env.push_back(key + "=" + *value);
    std::vector<std::string> args{(launch.program.empty() ? Program() : launch.program).string()};
    args.insert(args.end(), launch.args.begin(), launch.args.end());
    // These point into the strings of `args` and `env`, so neither vector may change from here to
    // execve.
    std::vector<char*> argv, envp;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string out = (files_.Path() / "out").string(), err = (files_.Path() / "err").string();
    const std::string folder = launch.folder.string();

    pid_ = fork();
    if (pid_ == 0) {
        // Files, unlike pipes, cannot fill up and block a child whose output is read only after
        // its end.
        int in = open("/dev/null", O_RDONLY);
        int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // 126 tells a failed setup from a failed execve, 127. _exit keeps the child from running
        // the exit handlers and flushing the stream buffers copied from this process.
        if (in < 0 || o < 0 || e < 0 || dup2(in, 0) < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0) _exit(126);
        if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(126);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
}

ProgramRun::~ProgramRun() {
    // The kill is followed by a wait so that no zombie stays behind and the child is gone before
    // `files_` is destroyed.
    if (pid_ > 0 && !status_) {
        kill(pid_, SIGKILL);
        int raw = 0;
        waitpid(pid_, &raw, 0);
    }
}

void ProgramRun::Collect(int raw) {
    // A program ended by SIGKILL, signal 9, gives 137.
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    out_ = ReadAll(files_.Path() / "out");
    err_ = ReadAll(files_.Path() / "err");
}

bool ProgramRun::Running() {
    if (status_ || pid_ <= 0) return false;
    int raw = 0;
    // With WNOHANG waitpid gives 0 at once while the child runs. Its pid comes back a single time,
    // so the status is collected right here.
    if (waitpid(pid_, &raw, WNOHANG) == pid_) {
        Collect(raw);
        return false;
    }
    return true;
}

int ProgramRun::Wait(double seconds) {
    // fork gave no child.
    if (pid_ <= 0) return -1;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (Running()) {
        if (std::chrono::steady_clock::now() > end) {
            kill(pid_, SIGKILL);
            int raw = 0;
            waitpid(pid_, &raw, 0);
            Collect(raw);
            // Replaces the 137 that Collect stored, so a later Wait gives -1 as well; the output
            // up to the kill stays readable.
            status_ = -1;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return *status_;
}

std::vector<std::string> ProgramRun::ErrLines() const {
    std::vector<std::string> lines;
    std::istringstream in(err_);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

int ProgramRun::Run(const Launch& launch, std::string* out, std::string* err, double seconds) {
    ProgramRun run(launch);
    int status = run.Wait(seconds);
    // Copied before `run` goes, after a timeout too, so a failing test can show what was printed.
    if (out) *out = run.Out();
    if (err) *err = run.Err();
    return status;
}

}  // namespace lf::test
