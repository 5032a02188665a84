#pragma once

#include "scene_ops/operation.h"
#include "support/game_test.h"

namespace sb {

/// One puzzle in a close-up, with a count of its completions.
class PicturePuzzleTest : public GameTest {
protected:
    /// Fields for a prerequisite that holds only after `meetPrerequisite`.
    static inline const std::string gated = "isCheck: true, checkStringList: '7', ";
    static void meetPrerequisite() { SQLManager::SaveOverGuiZi(1, 1, 7, 1); }

    /// A row of hot-spots named from 1, each with these further keys.
    static std::string row(int count, const std::string& keys = "") {
        return fmt::format(
            "{{name: $i, repeat: {{count: {}, step: [80, 0]}}, at: [-400, 0], size: 70, Hotspot: {{}}, {}}}",
            count, keys);
    }

    void open(const std::string& type, const std::string& fields, const std::string& children) {
        puzzle =
            openCloseUp(fmt::format("- {{name: puzzle, {}: {{{}}}, children: [{}]}}", type, fields, children))
                .find("root/puzzle");
        puzzle->get<baseGuizi>()->OverEvent.add({&*puzzle, [this] { ++completions; }});
    }

    Object& at(const std::string& path) { return puzzle->find(path); }

    /// Taps the children of `parent` that the characters name, without waiting in between.
    void press(std::string_view names, const std::string& parent = ".") {
        for (const char name : names) tap(at(parent + "/" + name));
    }

    /// The names of the shown children, joined.
    std::string shownIn(const std::string& path) {
        std::string names;
        for (const Object& child : at(path).children()) names += child.active() ? child.name : "";
        return names;
    }

    void showAgain() {
        puzzle->hide();
        puzzle->show();
        settle();
    }

    List<std::string> problems() const {
        ContentReport report;
        puzzle->get<baseGuizi>()->check(report);
        return report.problems;
    }

    Handle<Object> puzzle;
    int completions = 0;
};

}  // namespace sb
