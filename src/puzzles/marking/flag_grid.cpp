/*
 * Lets flags be set and removed on a row of cells, and completes when they equal any one of three
 * stored patterns. The flags' active state is the only record of the board: a click flips one, and
 * Check then reads them all afresh. Each enabling puts back the same starting flags.
 */
#include "puzzles/buttons.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// Cells whose flags, the second child of each, must form one of three patterns.
class SaoLei final : public baseGuizi {
public:
    static void describe(Schema<SaoLei>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("btns", &SaoLei::btns);
        // Init names cell 9, so there must be at least ten cells.
        schema.entries("btns", &SaoLei::btns, Count::atLeast(10));
        schema.field("rightBtn", &SaoLei::rightBtn);
        schema.field("start", &SaoLei::start);
        schema.field("ans", &SaoLei::ans);
        schema.field("ans2", &SaoLei::ans2);
        schema.field("ans3", &SaoLei::ans3);
        schema.method("Init", &SaoLei::Init);
        schema.method("Check", &SaoLei::Check);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        for (const List<bool>* pattern : {&ans, &ans2, &ans3}) {
            // The comparison in Check is between whole lists, so a pattern of another length could
            // not match.
            report.require(pattern->size() == btns.size(), "a pattern needs an entry for each cell");
        }
    }

private:
    Object& flag(int cell) const { return btns[cell]->child(1); }

    void onStart() override { bindQuietly(btns, {this, &SaoLei::Click}); }
    void onEnable() override { Init(); }

    void Init() {
        for (int cell = 0; cell < btns.size(); ++cell)
            flag(cell).setActive(cell == 3 || cell == 8 || cell == 9);
    }

    void Click(int cell) {
        flag(cell).setActive(!flag(cell).active());
        Check();
    }

    void Check() {
        List<bool> flags;
        for (int cell = 0; cell < btns.size(); ++cell) flags.push_back(flag(cell).active());
        if (flags != ans && flags != ans2 && flags != ans3) return;
        // This is logged for every match, even one that GetCanOp then refuses; the flags stay, and
        // a later match asks again.
        log::info("success");
        if (GetCanOp()) onOpen();
    }

    List<Handle<Object>> btns;
    List<bool> ans, ans2, ans3;
    List<Handle<Object>> rightBtn;  ///< Has no effect.
    List<bool> start;               ///< Has no effect.
};

}  // namespace

SB_COMPONENT(SaoLei);

}  // namespace sb
