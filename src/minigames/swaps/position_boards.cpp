#include "engine/base/random.h"
#include "minigames/swaps/magic_square.h"
#include "minigames/swaps/swap_board.h"

namespace sb {
namespace {

/// Things on a shelf, which start as `numb` says and must end as `ansStr` says.
class changePosOP final : public SwapBoard {};

/// The same with a gap, number 5, which can be moved into but not picked up.
class g3_moveBook final : public SwapBoard {
    static constexpr int gap = 5;

    bool canSelect(int slot) const override { return GetNumb(slot) != gap; }
};

/// A shuffled 4 x 4 square whose rows and columns must each add up to `ansNumb`.
class changePosOP_shudu final : public SwapBoard {
public:
    changePosOP_shudu() { hasSeleTransform = true; }

    static void describe(Schema<changePosOP_shudu>& schema) {
        schema.field("ansNumb", &changePosOP_shudu::ansNumb);
    }

    static List<int>& ListRandom(List<int>& numbers) {
        for (int i = 0; i < numbers.size(); ++i)
            std::swap(numbers[i], numbers[dice().range(0, numbers.size() - 1)]);
        return numbers;
    }

private:
    void shuffle() override { ListRandom(numb); }
    bool goalIsReachable() const override { return MagicSquare{ansNumb}.arrange(numb).has_value(); }

    bool solved() const override {
        for (int cell = 0; cell < numb.size(); ++cell) log::info("{}-{}", cell / MagicSquare::side, cell);
        return MagicSquare{ansNumb}.isMetBy(numb);
    }

    int ansNumb = 0;
};

}  // namespace

SB_COMPONENT(changePosOP);
SB_COMPONENT(g3_moveBook);
SB_COMPONENT(changePosOP_shudu);

}  // namespace sb
