#pragma once

#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "minigames/framework/controller.h"
#include "support/player_test.h"

namespace sb {

/// A mini-game with the nodes "a", "b" and "c", which show the pictures "red", "green" and "blue" and the
/// text "x". Beside them lie "back", the hidden "won", and "other", an object for a second controller.
class MiniGameTest : public PlayerTest {
protected:
    MiniGameTest() {
        for (const char* name : {"red", "green", "blue", "white"}) resources().addSprite(name, {80, 80});
    }

    static std::string yamlOf(const std::string& members, const std::string& settings = "",
                              const std::string& other = "") {
        return fmt::format(R"({{
            MiniGameController: {{Nodes: [a, b, c], ReturnButton: back, {1}}},
            MiniGameCompleteSetActivation: {{ActiveGO: won}},
            children: [
              {{name: a, image: red, at: [-200, 0], Text: {{text: x}}}},
              {{name: b, image: green, Text: {{text: x}}}},
              {{name: c, image: blue, at: [200, 0], Text: {{text: x}}}},
              {{name: back, image: white, at: [0, -200], Button: {{}}}},
              {{name: won, active: false}},
              {{name: other, {2}}}],
            {0}}})",
                           members, settings, other);
    }

    /// Replaces the game before it.
    void start(const std::string& members, const std::string& settings = "", const std::string& other = "") {
        if (game) game->destroyNow();
        game = spawn(yamlOf(members, settings, other));
        runFrames();
    }

    /// One tap on each of these nodes, waiting for each to be dealt with.
    void play(std::string_view nodes) {
        for (const char node : nodes) {
            tap(std::string(1, node));
            player.waitUntil([this] { return canReach("back"); });
        }
    }

    Object& at(const std::string& path) const { return game->find(path); }
    MiniGameController& controller() const { return game->get<MiniGameController>(); }
    bool won() const { return at("won").active(); }
    std::string pictures() const {
        return join(readEach(controller().Nodes, [](const Object& node) { return spriteOf(node)->name(); }),
                    " ");
    }

    Handle<Object> game;
};

}  // namespace sb
