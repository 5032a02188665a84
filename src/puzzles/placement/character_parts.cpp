/*
 * Lets the player choose a slot and then press parts into it. Each slot has two records that must
 * change together: which of its children are shown, and the string in value that collects their
 * names. Every accepted press compares all the slots with their answers, so they can be filled in
 * any order.
 */
#include <algorithm>

#include "engine/base/strings.h"
#include "engine/ui/image.h"
#include "puzzles/buttons.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

// Compares characters, not bytes, as a part may take several bytes in UTF-8. Order is ignored:
// "BA" meets the answer "AB", while "A" fails on length.
bool hasSameParts(const std::string& pressed, const std::string& answer) {
    const std::u32string parts = decodeUtf8(pressed);
    const std::u32string wanted = decodeUtf8(answer);
    return parts.size() == wanted.size() &&
           std::ranges::all_of(wanted, [&](char32_t part) { return parts.find(part) != parts.npos; });
}

/// Slots in each of which a sign is put together from two parts, in either order.
class g10_zuhezimu final : public baseGuizi {
public:
    static void describe(Schema<g10_zuhezimu>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("shows", &g10_zuhezimu::shows);
        schema.field("btns", &g10_zuhezimu::btns);
        schema.field("answer", &g10_zuhezimu::answer);
    }

    // Click reads answer by the slot's index, so a shorter list would be read past its end.
    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(answer.size() == shows.size(), "needs an answer for each slot");
    }

private:
    void onStart() override {
        value.resize(shows.size());
        bindQuietly(shows, {this, &g10_zuhezimu::seleClick});
        bindQuietly(btns, {this, &g10_zuhezimu::Click});
    }

    void seleClick(int slot) {
        // The slot's own image marks the choice: opaque for the chosen slot, transparent for the
        // others.
        for (int i = 0; i < shows.size(); ++i)
            shows[i]->get<Image>()->color = Color::white.withAlpha(i == slot);
        nowSele = slot;
    }

    int count() const {
        const List<Handle<Object>> parts = shows[nowSele]->children();
        return static_cast<int>(
            std::ranges::count_if(parts, [](const Object& part) { return part.active(); }));
    }

    void Click(int button) {
        if (nowSele < 0) return;
        Object& part = shows[nowSele]->find(btns[button]->name);
        // A slot holds two parts, so a third press starts it over. This comes before the test
        // below, so with A and B shown, pressing A leaves A alone.
        if (count() >= 2) {
            showOnly(shows[nowSele]->children(), -1);
            value[nowSele].clear();
        }
        // A part that is already shown is not added twice, which would spoil the length compared
        // with the answer.
        if (!part.active()) value[nowSele] += part.name;
        part.show();

        for (int i = 0; i < shows.size(); ++i) {
            if (!hasSameParts(value[i], answer[i])) return;
        }
        log::info("1");
        if (GetCanOp()) OtherCheck();
    }

    List<Handle<Object>> shows;  ///< The slots, each with a child for every part.
    List<Handle<Object>> btns;   ///< Named after their parts, with one character each.
    List<std::string> answer;
    List<std::string> value;
    int nowSele = -1;
};

}  // namespace

SB_COMPONENT(g10_zuhezimu);

}  // namespace sb
