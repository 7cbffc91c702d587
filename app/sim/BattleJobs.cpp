/*
 * Plays battles in forked processes that draw their work from one shared counter. Each job sends
 * its results as lines through its own pipe; the parent polls the pipes, files each result by the
 * battle's index and reports them in battle order, whatever order they finish in. With one job, or
 * when no shared memory or no process can be had, the battles are played one after another in the
 * calling process.
 */
#include "app/sim/BattleJobs.h"

#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <optional>
#include <string>
#include <thread>

namespace {

// Writes all of `text` to the descriptor, through interruptions.
bool WriteAll(int fd, const std::string& text) {
    // A write may take only part of the text, so `done` marks where the next one goes on.
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

int BattleJobs::DefaultJobs() {
    // hardware_concurrency may return 0 when the number is not known; one job is used then.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::vector<BattleRunner::Result> BattleJobs::Play(const std::vector<BattleRunner::Battle>& battles, int jobs,
                                                   const std::filesystem::path& assetsDir,
                                                   const std::filesystem::path& dataDir,
                                                   const Report& report) {
    std::vector<BattleRunner::Result> results(battles.size());
    // No more jobs than battles: 8 jobs for 3 battles become 3. The inner max keeps the upper
    // bound at 1 for an empty list, as clamp needs bounds in order.
    jobs = std::clamp(jobs, 1, std::max(1, static_cast<int>(battles.size())));
    if (jobs == 1) {
        BattleRunner runner(assetsDir, dataDir);
        for (std::size_t i = 0; i < battles.size(); ++i) {
            results[i] = runner.Run(battles[i]);
            if (report) report(i, results[i]);
        }
        return results;
    }

    // The next battle to take, shared by the jobs.
    void* shared = ::mmap(nullptr, sizeof(std::atomic<std::size_t>), PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return Play(battles, 1, assetsDir, dataDir, report);
    // The counter lives in a shared mapping because fork gives each job its own copy of ordinary
    // memory; each would then play every battle.
    auto* next = new (shared) std::atomic<std::size_t>(0);

    struct Job {
        pid_t pid = -1;
        int fd = -1;
        std::string pending;  // a line not yet whole
    };
    std::vector<Job> running;
    for (int k = 0; k < jobs; ++k) {
        int fds[2];
        // Failing to start another job is no error: those already running take all the battles
        // between them.
        if (::pipe(fds) != 0) break;
        const pid_t pid = ::fork();
        if (pid < 0) {
            ::close(fds[0]);
            ::close(fds[1]);
            break;
        }
        if (pid == 0) {
            // The job: its own runner and data folder; each result a line "index<TAB>json".
            ::close(fds[0]);
            // The read ends of earlier jobs came along with the fork; this job has no use for them
            // and must not keep those pipes open.
            for (const Job& other : running)
                ::close(other.fd);
            int status = 0;
            {
                // The block destroys the runner before its folder is removed, and before _exit,
                // which runs no destructors.
                BattleRunner runner(assetsDir, dataDir / ("job" + std::to_string(k)));
                // fetch_add returns the value before the addition, so no index is handed out
                // twice. With 5 battles the jobs share 0 to 4, and each stops at the first number
                // from 5 up.
                for (std::size_t i = next->fetch_add(1); i < battles.size(); i = next->fetch_add(1)) {
                    const BattleRunner::Result r = runner.Run(battles[i]);
                    // The newline ends a message, so the JSON itself must hold none.
                    if (!WriteAll(fds[1], std::to_string(i) + "\t" + r.Json(true) + "\n")) {
                        status = 1;
                        break;
                    }
                }
            }
            ::close(fds[1]);
            // _exit then skips the exit handlers and the stdio buffers copied from the parent,
            // which would otherwise be run and flushed twice.
            std::error_code ec;
            std::filesystem::remove_all(dataDir / ("job" + std::to_string(k)), ec);
            ::_exit(status);
        }
        ::close(fds[1]);
        // The parent has closed its write end before the next fork, so later jobs do not inherit
        // it and the end of this job shows as end of file.
        running.push_back({pid, fds[0], {}});
    }
    if (running.empty()) {
        ::munmap(shared, sizeof(std::atomic<std::size_t>));
        return Play(battles, 1, assetsDir, dataDir, report);
    }

    // `in` marks results that have arrived, `reported` the first index not yet reported.
    std::vector<bool> in(battles.size(), false);
    std::size_t reported = 0;
    // A line that cannot be read is dropped; its battle stays unmarked and is given an error at
    // the end.
    auto take = [&](const std::string& line) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) return;
        std::size_t index = 0;
        try {
            index = std::stoul(line.substr(0, tab));
        } catch (...) {
            return;
        }
        if (index >= battles.size()) return;
        if (BattleRunner::Result::FromJson(line.substr(tab + 1), results[index])) in[index] = true;
        // If battle 2 arrives first it waits; once 0 and 1 are in, all that follow without a gap
        // are reported in a row.
        while (reported < battles.size() && in[reported]) {
            if (report) report(reported, results[reported]);
            ++reported;
        }
    };
    std::size_t open = running.size();
    while (open > 0) {
        std::vector<pollfd> polls;
        for (const Job& job : running)
            if (job.fd >= 0) polls.push_back({job.fd, POLLIN, 0});
        // Waits without a time limit. Any failure but an interruption ends the reading, and
        // battles still out become errors below.
        if (::poll(polls.data(), polls.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (const pollfd& p : polls) {
            // A hang-up is read as well: the pipe may still hold the last results, and only a read
            // of 0 shows that it is empty.
            if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Job& job =
                *std::find_if(running.begin(), running.end(), [&](const Job& j) { return j.fd == p.fd; });
            char buffer[65536];
            const ssize_t n = ::read(job.fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ::close(job.fd);
                job.fd = -1;
                --open;
                continue;
            }
            // One read may bring several lines or part of one; what follows the last newline stays
            // here for the next read.
            job.pending.append(buffer, static_cast<std::size_t>(n));
            for (std::size_t end = job.pending.find('\n'); end != std::string::npos;
                 end = job.pending.find('\n')) {
                take(job.pending.substr(0, end));
                job.pending.erase(0, end + 1);
            }
        }
    }
    for (Job& job : running) {
        // Open only when poll failed. Closing it first makes a job's next write fail, so the wait
        // below does not hang on a full pipe.
        if (job.fd >= 0) ::close(job.fd);
        int status = 0;
        while (::waitpid(job.pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    ::munmap(shared, sizeof(std::atomic<std::size_t>));
    // A battle whose job ended before it handed the result over (the job died) is an error.
    for (std::size_t i = reported; i < battles.size(); ++i) {
        if (!in[i]) {
            results[i].stage = std::to_string(battles[i].chapter) + "-" + std::to_string(battles[i].stage);
            results[i].plan = !battles[i].plan ? "none" : battles[i].halfPlan ? "half" : "auto";
            results[i].progress = battles[i].expectedProgress ? "expected" : "none";
            results[i].result = "error";
            results[i].error = "the job playing it ended without its result";
        }
        if (report) report(i, results[i]);
    }
    return results;
}
