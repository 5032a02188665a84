#pragma once

#include <map>
#include <vector>

#include "engine/storage/file_system.h"

namespace sb {

using Files = std::map<std::string, std::string>;

/// What a simulated disk holds, and which of its steps fail.
struct DiskState {
    explicit DiskState(const Files& start = {}) : files(start), synced(start) {}

    /// Every way in which a power cut could leave the disk: each unsynced name is old or new by itself.
    /// What a kill leaves is among them.
    std::vector<Files> afterPowerCut() const {
        Files everyName = files;
        everyName.insert(synced.begin(), synced.end());
        std::vector<Files> outcomes = {files};
        for (const auto& [name, bytes] : everyName) {
            if (files.contains(name) && synced.contains(name) && synced.at(name) == bytes) continue;
            for (Files outcome : std::vector(outcomes)) {
                outcome.erase(name);
                if (synced.contains(name)) outcome[name] = synced.at(name);
                outcomes.push_back(outcome);
            }
        }
        return outcomes;
    }

    Files files;
    Files synced;
    int steps = 0;         ///< Changing steps so far.
    int failFrom = -1;     ///< The first step that fails, counted from 0; -1 for none.
    int failures = 1'000;  ///< How many steps fail from there on.
    std::string unreadable;
};

/// A disk in memory. A write that fails leaves half of its bytes.
class SimulatedDisk final : public FileSystem {
public:
    static std::unique_ptr<FileSystem> on(DiskState& state) { return std::make_unique<SimulatedDisk>(state); }
    explicit SimulatedDisk(DiskState& state) : state_(state) {}

    std::string location() const override { return "memory"; }
    bool exists(const std::string& name) override { return state_.files.contains(name); }
    std::optional<std::string> read(const std::string& name) override {
        if (!exists(name)) return std::nullopt;
        if (name == state_.unreadable) throw FileError("simulated read failure");
        return state_.files[name];
    }
    void write(const std::string& name, std::string_view bytes) override {
        step();
        state_.files[name] = bytes.substr(0, bytes.size() / 2);
        step();
        state_.files[name] = bytes;
    }
    void rename(const std::string& from, const std::string& to) override {
        step();
        state_.files[to] = state_.files.at(from);
        state_.files.erase(from);
    }
    void remove(const std::string& name) override {
        step();
        state_.files.erase(name);
    }
    void makeFolder(const std::string&) override { step(); }
    void syncFolder(const std::string& folder) override {
        step();
        const auto inFolder = [&](const auto& file) {
            const auto slash = file.first.rfind('/');
            return file.first.substr(0, slash == std::string::npos ? 0 : slash) == folder;
        };
        std::erase_if(state_.synced, inFolder);
        for (const auto& file : state_.files) {
            if (inFolder(file)) state_.synced.insert(file);
        }
    }

private:
    void step() {
        const int sinceFirstFailure = state_.steps++ - state_.failFrom;
        if (state_.failFrom < 0 || sinceFirstFailure < 0 || sinceFirstFailure >= state_.failures) return;
        throw FileError("simulated failure");
    }

    DiskState& state_;
};

}  // namespace sb
