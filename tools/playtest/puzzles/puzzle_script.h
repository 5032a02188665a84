#pragma once

#include "playtest/script/script.h"

namespace sb {

/// A puzzle's *.play file: what its header asks of the bench, and the steps that win.
struct PuzzleScript {
    /// A fault in it is an `Error` with the file and the line.
    static PuzzleScript read(const Setup& setup, const std::string& name);

    struct Item {
        std::string name;
        int uses = 1;
    };

    std::string name;  ///< Its path under the assets, without the extension.
    std::string templateName;
    std::string parameters = "{}";
    std::string viewerOf;  ///< The item whose viewer holds the template, in place of the close-up.
    std::string inView;    ///< A template that the view holds.
    int level = 1;
    List<Item> items;
    std::optional<std::string> completion;
    bool random = false;
    bool restartsSettled = false;
    bool restartsAtOnce = false;
    Script steps;

    bool completes() const { return completion != "none"; }
};

/// Sorted.
List<std::string> puzzleScriptNames(const Setup& setup);

}  // namespace sb
