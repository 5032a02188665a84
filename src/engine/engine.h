#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_output.h"
#include "engine/base/list.h"
#include "engine/device/settings.h"

namespace sb {

/// Owns every service and runs the frame. It has no window and no clock of its own: the game's main loop,
/// the playtest tool and the tests each tell it what time has passed.
class Engine {
public:
    struct Options {
        std::string dataFolder;
        List<std::string> resourceRoots;
        Settings::Values settings;  ///< Every key, with its default.
        std::string settingsFile;
        std::uint64_t seed = 1;
        std::int64_t unixSeconds = 0;
        std::unique_ptr<AudioOutput> audioOutput;  ///< Silent without one.
    };

    /// A bad settings file, missing resources or a data folder in use are an `Error` of one line.
    explicit Engine(Options options);
    /// Destroys the scene, and saves what its last hooks write.
    ~Engine();

    /// Handles what was posted to `input()`, runs one frame and makes all its writes durable. `drawScene`
    /// then gives its picture.
    void runFrame(double elapsedSeconds);

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

}  // namespace sb
