/*
 * Gives tests a temporary folder to write files in, a way to run the playtest tool there, and
 * matchers for what it printed. The matchers rely on the exit line that playtest() puts last.
 */
#pragma once

#include <cstdio>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/start_up.h"
#include "playtest/player/camera.h"
#include "support/resource_roots.h"
#include "support/temp_folder.h"

namespace sb {

/// Runs the playtest tool's executable on files that the test writes.
class ToolTest : public ::testing::Test {
protected:
    /// All that the tool prints, and then "exit N".
    std::string playtest(const std::string& options) const {
        // Errors are merged into the output. The options are not quoted here, so the shell splits
        // them, and a path with spaces needs its own quotes.
        const std::string command =
            fmt::format("cd '{}' && '{}' --resources '{}' --assets . {} 2>&1; echo exit $?",
                        folder.path().string(), besideExecutable("playtest"), testResourceRoot, options);
        std::string said;
        std::FILE* pipe = popen(command.c_str(), "r");
        // An int keeps EOF apart from a byte of 0xFF.
        for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) said += static_cast<char>(c);
        pclose(pipe);
        return said;
    }

    void write(const std::string& name, const std::string& text) const {
        writeWholeFile(folder.path() / name, text);
    }

    TempFolder folder;
};

MATCHER_P(PassesSaying, text, "") {
    return arg.find(text) != arg.npos && arg.ends_with("exit 0\n");
}

// Only exit code 1 counts, so a crash with another code matches neither matcher.
MATCHER_P(FailsSaying, text, "") {
    return arg.find(text) != arg.npos && arg.ends_with("exit 1\n");
}

}  // namespace sb
