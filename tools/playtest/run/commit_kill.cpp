#include "playtest/run/commit_kill.h"

#include <string_view>

#include <unistd.h>

#include "playtest/run/supervisor.h"

namespace sb {
namespace {

constexpr std::string_view journal = ".journal";

std::function<void(bool)> doom;
int stepsLeft = 0;
bool journalIsInPlace = false;

bool isFatalStep() {
    return doom && stepsLeft-- == 0;
}

[[noreturn]] void die() {
    doom(journalIsInPlace);
    killThisProcess();
}

}  // namespace

void killInNextCommit(int steps, std::function<void(bool saved)> lastWords) {
    doom = std::move(lastWords);
    stepsLeft = steps;
    journalIsInPlace = false;
}

void spareCommits() {
    doom = {};
}

// The linker sends this tool's calls of NAME to __wrap_NAME, so the game needs no hook for them.
extern "C" {

int __real_fdatasync(int file);
int __real_fsync(int folder);
int __real_renameat(int fromFolder, const char* from, int toFolder, const char* to);
int __real_unlinkat(int folder, const char* name, int flags);

int __wrap_fdatasync(int file) {
    // As if the kill had come in the middle of the write.
    if (isFatalStep() && ftruncate(file, lseek(file, 0, SEEK_CUR) / 2) == 0) die();
    return __real_fdatasync(file);
}

int __wrap_fsync(int folder) {
    if (isFatalStep()) die();
    return __real_fsync(folder);
}

int __wrap_renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    if (isFatalStep()) die();
    journalIsInPlace |= to == journal;
    return __real_renameat(fromFolder, from, toFolder, to);
}

int __wrap_unlinkat(int folder, const char* name, int flags) {
    if (isFatalStep() || (doom && name == journal)) die();
    return __real_unlinkat(folder, name, flags);
}

}  // extern "C"

}  // namespace sb
