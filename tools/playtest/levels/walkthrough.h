#pragma once

#include <optional>

#include "playtest/script/script.h"

namespace sb {

/// What the player does in one place: a hint page, or the exit.
struct Page {
    int number = 0;  ///< 0 for the exit.
    List<int> needs;
    std::string where;
    Script steps;
    List<std::string> ring;
    std::string marker;  ///< The class whose code marks the page, where no field does.
    std::string place;   ///< "file:line".
};

/// A way between two panels that the views' own buttons do not show.
struct Way {
    std::string from;
    std::string to;
    List<int> needs;
    Script steps;
};

/// One level's walkthrough.yaml.
struct Walkthrough {
    /// Any fault in it is an `Error` with the file and the line.
    static Walkthrough read(const Setup& setup, int level);

    /// The pages' numbers in a random order that their needs allow.
    List<int> shuffledOrder(int seed) const;

    int level = 0;
    /// Lands with only some of its pages, and is missing for a player until it is whole.
    bool draft = false;
    List<Page> pages;  ///< Page 1 first.
    List<Way> ways;
    std::optional<Page> exit;  ///< Only a draft may have none yet.
    /// The level's collectible, off the way of the pages: where and how it is found once its needs are done.
    std::optional<Page> keepsake;
};

std::string levelFolder(const Setup& setup, int level);
List<int> levelsWithWalkthrough(const Setup& setup);
/// Those of them whose walkthrough says `draft: true`.
List<int> draftLevels(const Setup& setup);
/// Those that are not drafts: the levels that a player can play to their exit.
List<int> wholeLevels(const Setup& setup);

}  // namespace sb
