/*
 * Judges whether the nodes show a wanted row of symbols, and deals random rows that are not solved
 * from the start. Sprites and texts share the same logic and differ in the accessor, `spriteOf` or
 * `textOf`. A set-up asks its listed checks about each deal, using the same `Check` that compares
 * the nodes with the answer.
 */
#include "minigames/framework/symbols.h"

#include <algorithm>

#include "engine/base/random.h"

namespace sb {
namespace {

// `shownBy` returns a reference, so the deal writes through it. Nodes draw independently: a symbol
// may turn up twice or not at all.
template <class Symbol, class CompletionCheck>
void deal(const MiniGameController& game, Symbol& (*shownBy)(const Object&), const List<Symbol>& symbols,
          const List<Handle<CompletionCheck>>& checks) {
    constexpr int mostDeals = 1000;
    const auto holds = [&](const CompletionCheck& check) { return check.Check(game); };
    // The limit ends the loop when no deal can be unsolved, as with a single symbol and an answer
    // made of it. The last deal then stays on the nodes.
    for (int i = 0; i < mostDeals; ++i) {
        for (const Object& node : game.Nodes) shownBy(node) = symbols[dice().range(0, symbols.size())];
        // One check that holds is enough for a new deal. With no checks listed, the first deal
        // stands.
        if (std::none_of(checks.begin(), checks.end(), holds)) return;
    }
    log::error("{} is solved however it is dealt", game.path());
}

}  // namespace

SB_COMPONENT(MiniGameSpriteOrderCompletionCheck);
SB_COMPONENT(MiniGameTextOrderCompletionCheck);
SB_COMPONENT(MiniGameGeneralSprtesSetUp);
SB_COMPONENT(MiniGameGeneralTextSetUp);

void MiniGameSpriteOrderCompletionCheck::describe(Schema<MiniGameSpriteOrderCompletionCheck>& schema) {
    schema.field("CorrectSpritesOrder", &MiniGameSpriteOrderCompletionCheck::CorrectSpritesOrder);
}

void MiniGameSpriteOrderCompletionCheck::check(ContentReport& report) const {
    // A list of another length could never equal the row read from the nodes.
    checkOneEach(report, "CorrectSpritesOrder", CorrectSpritesOrder.size());
}

bool MiniGameSpriteOrderCompletionCheck::Check(const MiniGameController& game) const {
    // Compares position by position in the order of `Nodes`: an answer of A, B is not met by B, A.
    return readEach(game.Nodes, spriteOf) == CorrectSpritesOrder;
}

void MiniGameTextOrderCompletionCheck::describe(Schema<MiniGameTextOrderCompletionCheck>& schema) {
    schema.field("CorrectTextsOrder", &MiniGameTextOrderCompletionCheck::CorrectTextsOrder);
}

void MiniGameTextOrderCompletionCheck::check(ContentReport& report) const {
    checkOneEach(report, "CorrectTextsOrder", CorrectTextsOrder.size());
}

bool MiniGameTextOrderCompletionCheck::Check(const MiniGameController& game) const {
    return readEach(game.Nodes, textOf) == CorrectTextsOrder;
}

void MiniGameGeneralSprtesSetUp::describe(Schema<MiniGameGeneralSprtesSetUp>& schema) {
    schema.field("Sprites", &MiniGameGeneralSprtesSetUp::Sprites);
    schema.field("spriteOrderCompletionChecks", &MiniGameGeneralSprtesSetUp::spriteOrderCompletionChecks);
}

void MiniGameGeneralSprtesSetUp::SetUp() {
    deal(controller(), spriteOf, Sprites, spriteOrderCompletionChecks);
}

void MiniGameGeneralTextSetUp::describe(Schema<MiniGameGeneralTextSetUp>& schema) {
    schema.field("Texts", &MiniGameGeneralTextSetUp::Texts);
    schema.field("textOrderCompletionChecks", &MiniGameGeneralTextSetUp::textOrderCompletionChecks);
}

void MiniGameGeneralTextSetUp::SetUp() {
    deal(controller(), textOf, Texts, textOrderCompletionChecks);
}

}  // namespace sb
