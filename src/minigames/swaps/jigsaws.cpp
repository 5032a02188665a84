#include <cstdlib>

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "minigames/swaps/swap_board.h"

namespace sb {
namespace {

List<int> oneTo(int last) {
    List<int> numbers;
    for (int number = 1; number <= last; ++number) numbers.push_back(number);
    return numbers;
}

/// A jigsaw whose slots are its own children. Slot k starts with piece k, and a 0 in the answer accepts any
/// piece.
class pingtuOP : public SwapBoard {
protected:
    List<int> pieces() const override { return oneTo(maxBtn); }

private:
    void onStart() override {
        for (const Object& child : object().children()) init(child);
        SwapBoard::onStart();
    }

    Handle<Object> btnRoot() const override { return object(); }

    bool solved() const override {
        for (int i = 0; i < maxBtn; ++i) {
            if (ansArray[i] != 0 && ansArray[i] != numb[i]) return false;
        }
        return true;
    }

    bool goalIsReachable() const override {
        List<int> unused = pieces();
        for (const int piece : answer()) {
            if (piece != 0 && !unused.remove(piece)) return false;
        }
        return true;
    }
};

/// A scrambled 3 x 3 jigsaw in which only neighbours swap. It ignores its prerequisites.
class pingtuOP_1 final : public pingtuOP {
    List<int> pieces() const override { return {9, 8, 5, 4, 1, 7, 6, 3, 2, 10, 11, 12, 13, 14, 15, 16}; }
    bool mayComplete() const override { return true; }

    bool canSwap(int pressed, int selected) const override {
        const auto row = [](int slot) { return std::min((slot - 1) / 3, 2); };
        const bool sameRow = row(pressed) == row(selected);
        if (std::abs(pressed - selected) == (sameRow ? 1 : 3)) return true;
        log::info("{}----{}--{}", sameRow ? 1111 : 222, pressed, selected);
        return false;
    }
};

/// A jigsaw that starts at random, with as many pieces as its answer has entries.
class exchangePic_rand final : public SwapBoard {
    List<int> pieces() const override { return oneTo(split(ansStr, ',').size()); }
    void shuffle() override { dice().shuffle(numb); }
};

}  // namespace

SB_COMPONENT(pingtuOP);
SB_COMPONENT(pingtuOP_1);
SB_COMPONENT(exchangePic_rand);

}  // namespace sb
