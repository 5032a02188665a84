/*
 * Flips one of nine cells per tap, saves the whole grid, then tests it against the patterns. The
 * same index from 0 to 8 ties together a button, its picture and its entry in value. The entries
 * are the state, and the pictures are set from them both at the start and after a tap.
 */
#include <array>

#include "core/game/game_manager.h"
#include "core/save/records.h"
#include "engine/base/strings.h"
#include "puzzles/buttons.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

constexpr const char* saveName = "g7_yinzhang";
constexpr int positions = 9;
// A stamped cell is "0" and an untouched one "1", so the ones in a pattern are the cells to leave
// empty.
constexpr const char* stamped = "0";
constexpr const char* blank = "1";

struct Pattern {
    std::string_view entries;
    int flag;
    int page;
};

// The first pattern wants every cell stamped but position 4; the second leaves positions 1, 4 and
// 7 blank.
constexpr std::array<Pattern, 2> patterns{{{"000010000", 100, 10}, {"010010010", 99, 28}}};
constexpr int flagLevel = 10;
constexpr int flagScene = 1;

/// A saved grid of nine stamps. Each of two patterns holds a finished flag for as long as it shows.
class g7_yinzhang final : public baseGuizi {
public:
    static void describe(Schema<g7_yinzhang>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("the stamped cells");
        schema.field("btns", &g7_yinzhang::btns);
        schema.entries("btns", &g7_yinzhang::btns, Count::exactly(positions));
        schema.field("shows", &g7_yinzhang::shows);
        schema.entries("shows", &g7_yinzhang::shows, Count::exactly(positions));
        schema.method("setSaveValue", &g7_yinzhang::setSaveValue);
        schema.method("check", &g7_yinzhang::compare);
    }

private:
    void onStart() override {
        bindButtons(btns, {this, &g7_yinzhang::click});
        value = split(GetOtherInfo(saveName, ""), ',');
        const auto isEntry = [](const std::string& entry) { return entry == stamped || entry == blank; };
        // A record without exactly nine valid entries, such as the empty default before the first
        // save, becomes a blank board. This keeps the indexing by position within bounds.
        if (value.size() != positions || !std::all_of(value.begin(), value.end(), isEntry))
            value.assign(positions, blank);
        for (int i = 0; i < positions; ++i) shows[i]->setActive(value[i] == stamped);
    }

    void click(int position) {
        value[position] = value[position] == stamped ? blank : stamped;
        shows[position]->setActive(value[position] == stamped);
        setSaveValue();
        compare();
    }

    void setSaveValue() { SetOtherInfo(saveName, join(value, ",")); }

    void compare() {
        for (const Pattern& pattern : patterns) {
            const bool matches = join(value, "") == pattern.entries;
            // Written on a mismatch too, so the flag falls back to 0 as soon as a tap breaks the
            // pattern. It must therefore stay ahead of the continue. The marked page is not taken
            // back.
            SQLManager::SaveOverGuiZi(flagLevel, flagScene, pattern.flag, matches ? 1 : 0);
            if (!matches) continue;
            markPage(pattern.page);
            log::info("save{}true", pattern.flag);
        }
    }

    List<Handle<Object>> btns;
    List<Handle<Object>> shows;
    List<std::string> value;
};

}  // namespace

SB_COMPONENT(g7_yinzhang);

}  // namespace sb
