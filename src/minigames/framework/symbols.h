#pragma once

#include "minigames/framework/families.h"

// Games in which each node shows one symbol of a set: a sprite or a text.

namespace sb {

/// Holds when the nodes show these sprites.
class MiniGameSpriteOrderCompletionCheck final : public MiniGameCompletionCheck {
public:
    static void describe(Schema<MiniGameSpriteOrderCompletionCheck>& schema);
    void check(ContentReport& report) const override;
    bool Check(const MiniGameController& game) const override;

private:
    List<SpriteRef> CorrectSpritesOrder;
};

/// Holds when the nodes show these texts.
class MiniGameTextOrderCompletionCheck final : public MiniGameCompletionCheck {
public:
    static void describe(Schema<MiniGameTextOrderCompletionCheck>& schema);
    void check(ContentReport& report) const override;
    bool Check(const MiniGameController& game) const override;

private:
    List<std::string> CorrectTextsOrder;
};

/// Gives each node a random sprite, and deals again while one of the listed checks holds.
class MiniGameGeneralSprtesSetUp final : public MiniGameSetUp {
public:
    List<SpriteRef> Sprites;

    static void describe(Schema<MiniGameGeneralSprtesSetUp>& schema);
    void SetUp() override;

private:
    List<Handle<MiniGameSpriteOrderCompletionCheck>> spriteOrderCompletionChecks;
};

/// Gives each node a random text, and deals again while one of the listed checks holds.
class MiniGameGeneralTextSetUp final : public MiniGameSetUp {
public:
    List<std::string> Texts;

    static void describe(Schema<MiniGameGeneralTextSetUp>& schema);
    void SetUp() override;

private:
    List<Handle<MiniGameTextOrderCompletionCheck>> textOrderCompletionChecks;
};

}  // namespace sb
