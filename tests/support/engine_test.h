#pragma once

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace sb {

/// A running engine on a virtual clock, with the baked resources and a new data folder. A logged error
/// that the test does not take fails it.
class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(Settings::Values settings = {});
    ~EngineTest() override;

    /// Brings a template, written out in the test, to life.
    Object& spawn(const std::string& yaml, Handle<Object> parent = {});

    void runFrames(int count = 1);
    void wait(double seconds);
    /// Quits and starts the engine again on the same data folder. Static state stays as it is.
    void restartEngine();

    /// The errors logged since the last call, one a line.
    std::string takeErrors();
    bool wasLogged(const std::string& text) const;

    Engine& engine() { return *engine_; }
    const TempFolder& dataFolder() const { return dataFolder_; }

private:
    TempFolder dataFolder_;
    Settings::Values settings_;
    std::string errors_;
    std::string everythingLogged_;
    log::Listener listener_;
    std::unique_ptr<Engine> engine_;
    int spawned_ = 0;
};

inline void PrintTo(Vec2 v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ')';
}

MATCHER_P(IsNear, expected, "") {
    return distance(arg, expected) < 0.01f;
}

}  // namespace sb
