/*
 * Starts a program, gathers its output and errors through one pipe, and waits for its end.
 */
#include "bake/sound/process.h"

#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace sb::bake {

std::string runProgram(std::vector<std::string> command) {
    std::vector<char*> arguments;
    // The arguments must be writable, so they point into this function's own copy of the words.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    // The flag keeps both ends out of started programs, except for the copies made by dup2.
    if (pipe2(ends, O_CLOEXEC) != 0) fail("cannot start {}: {}", command[0], std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this end is open, the read below would never see the end of the output.
    close(ends[1]);

    std::string output;
    char buffer[4096];
    // Reading comes before waiting, as a child facing a full pipe would never exit.
    for (ssize_t size = 0; (size = read(ends[0], buffer, sizeof buffer)) > 0;) output.append(buffer, size);
    close(ends[0]);
    if (error != 0) fail("cannot start {}: {}", command[0], std::strerror(error));

    int status = 0;
    // A non-zero status covers an exit code as well as a death by signal.
    if (waitpid(child, &status, 0) != child || status != 0)
        fail("{} failed: {}", command[0], trimmed(output));
    return output;
}

}  // namespace sb::bake
