/*
 * Runs the game in forked processes and judges them by how they end. supervise starts one life
 * after another on the same data folder; in the child, live turns the outcome or an Error into an
 * exit code, which the parent reads to go on, stop or report a crash. runInParallel uses the same
 * spawn for whole jobs, which may supervise lives of their own. Values that must survive a process
 * lie in shared mappings made before the fork.
 */
#include "playtest/run/supervisor.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <thread>

#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/error.h"

namespace sb {
namespace {

// A sanitizer's report ends a process with 1, so the tool's own codes stay clear of that.
enum ExitCode { finished = 0, reportedFailure = 64, restart = 65 };

/// Set by a life that kills itself, to tell that from a kill by the system.
bool* killIsMeant = nullptr;

pid_t spawn(const std::function<ExitCode()>& work) {
    // Text still in the buffers would be copied by the fork and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) fail("cannot start a process: {}", std::strerror(errno));
    if (child > 0) return child;

    // Takes the child down with its parent, so that stopping the tool leaves no games running.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    ExitCode code = reportedFailure;
    try {
        code = work();
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
    }
    std::fflush(nullptr);
    // Leaves without running destructors copied from the parent; the one of Scratch would delete
    // the data folder that the next life needs. Since this does not flush either, the line before
    // does.
    _exit(code);
}

int statusOf(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) < 0) fail("lost a process: {}", std::strerror(errno));
    return status;
}

bool exitedWith(int status, ExitCode code) {
    return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

std::string photographFailure(Session& session, const std::string& name) {
    std::string file = "failed-";
    // Runs of other characters shrink to one dash: "puzzles/box --seed 1" becomes
    // "failed-puzzles-box-seed-1". The character is unsigned because isalnum is undefined for
    // negative values.
    for (const unsigned char c : name) {
        if (std::isalnum(c))
            file += static_cast<char>(c);
        else if (file.back() != '-')
            file += '-';
    }
    try {
        return "screenshot: " + session.screenshot(file);
    } catch (const Error& error) {
        // A failed screenshot becomes part of the message, so it does not hide the error that led
        // to it.
        return fmt::format("no screenshot: {}", error.what());
    }
}

ExitCode live(const std::string& name, Session& session, const std::function<Outcome(Session&)>& life) {
    try {
        const Outcome outcome = life(session);
        // Inside the try, so errors logged while the game closes fail the life as well.
        session.quit();
        return outcome == Outcome::Finished ? finished : restart;
    } catch (const Error& error) {
        fmt::print(stderr, "FAILED {}\n  {}\n  {}\n", name, error.what(), photographFailure(session, name));
        return reportedFailure;
    }
}

/// A data folder that goes with this object.
struct Scratch {
    Scratch() {
        // mkdtemp replaces the X's in the path itself, so the member then holds the real folder.
        if (!mkdtemp(path.data())) fail("cannot make {}: {}", path, std::strerror(errno));
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
};

}  // namespace

bool supervise(const std::string& name, Setup setup, const std::function<Outcome(Session&)>& life) {
    const Scratch scratch;
    if (setup.dataFolder.empty()) setup.dataFolder = scratch.path;
    const Shared<bool> meant;
    // Points into shared memory before the fork, so that the parent sees what a dying child writes
    // there.
    killIsMeant = &*meant;

    for (int count = 0;; ++count) {
        *meant = false;
        const int status = statusOf(spawn([&] {
            Session session(setup, count);
            return live(name, session, life);
        }));
        // A meant kill also shows up as a signal, so the mark has to be looked at before the crash
        // report.
        if (exitedWith(status, restart) || *meant) continue;
        if (WIFSIGNALED(status)) {
            fmt::print(stderr, "FAILED {}\n  the game crashed: {}\n", name, strsignal(WTERMSIG(status)));
        } else if (!exitedWith(status, finished) && !exitedWith(status, reportedFailure)) {
            // Code 64 has been reported in the child already. Others, such as 1 from a sanitizer,
            // are named here.
            fmt::print(stderr, "FAILED {}\n  the game ended with code {}\n", name, WEXITSTATUS(status));
        }
        return exitedWith(status, finished);
    }
}

void killThisProcess() {
    *killIsMeant = true;
    // SIGKILL would lose whatever the buffers still hold.
    std::fflush(nullptr);
    std::raise(SIGKILL);
    std::abort();
}

int runInParallel(const List<Job>& jobs, int width) {
    int failed = 0;
    for (int started = 0, ended = 0; ended < jobs.size();) {
        // With 3 jobs and a width of 2, two start, one of them has to end, and then the third
        // starts. The width must be at least 1, or the wait below finds no child and fails.
        if (started < jobs.size() && started - ended < width) {
            const Job& job = jobs[started++];
            spawn([&] { return job() ? finished : reportedFailure; });
        } else {
            failed += !exitedWith(statusOf(-1), finished);
            ++ended;
        }
    }
    return failed;
}

int usableCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) {
        return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    }
    // Counts the cores in the process's affinity mask, which can be fewer than the machine has.
    return std::max(1, CPU_COUNT(&cores));
}

void* mapSharedMemory(std::size_t size) {
    // Shared and anonymous: forked processes see the same pages, which start as zeros.
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) fail("cannot share memory: {}", std::strerror(errno));
    return memory;
}

void unmapSharedMemory(void* memory, std::size_t size) {
    munmap(memory, size);
}

}  // namespace sb
