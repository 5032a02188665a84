/*
 * Checks that cutting marked-up text counts visible characters and closes open tags, and that
 * malformed tags stay as text.
 */
#include "engine/text/markup.h"

#include <gtest/gtest.h>

namespace sb {
namespace {

TEST(Markup, APrefixKeepsItsTagsWhole) {
    const std::string text = "a<color=#ff0000>钟<color=#00ff00>b</color>c</color>d";
    // Indexed by the number of visible characters. The text has five, so asking for six gives the
    // whole again.
    const std::string prefixes[] = {"",
                                    "a",
                                    "a<color=#ff0000>钟</color>",
                                    "a<color=#ff0000>钟<color=#00ff00>b</color></color>",
                                    "a<color=#ff0000>钟<color=#00ff00>b</color>c</color>",
                                    text,
                                    text};
    for (int count = 0; count < std::ssize(prefixes); ++count)
        EXPECT_EQ(visiblePrefix(text, count), prefixes[count]);

    const auto characters = parseMarkup(text);
    ASSERT_EQ(characters.size(), 5u);
    EXPECT_EQ(characters[2].color, (Color{0, 1, 0}));
    // After the inner tag closes, the outer colour applies again; outside both there is none.
    EXPECT_EQ(characters[3].color, (Color{1, 0, 0}));
    EXPECT_FALSE(characters[4].color);
}

TEST(Markup, WhatIsNoTagIsShown) {
    for (const char* text : {"1 < 2 > 0", "<color=#ff00", "<color=plaid>x", "x</color>"}) {
        EXPECT_EQ(withoutTags(text), text);
    }
}

}  // namespace
}  // namespace sb
