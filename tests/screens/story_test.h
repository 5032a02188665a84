#pragma once

#include "engine/device/device.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace sb {

/// A running level in English, and a way to read its labels.
class StoryTest : public GameTest {
protected:
    StoryTest() {
        device().setLanguage(Language::English);
        enterLevel();
    }

    std::string words(const Target& label) { return shown(label).get<Text>()->text; }
    /// Counts its calls in `calls`.
    Callback<> counted() {
        return {&GameManager::GetInstance(), [this] { ++calls; }};
    }

    int calls = 0;
};

}  // namespace sb
