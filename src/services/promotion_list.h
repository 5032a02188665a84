#pragma once

#include <map>
#include <string>
#include <string_view>

namespace sb {

/// What the promotion server's list file says: after one character that means nothing, a line
/// "address|index|game id" for each game.
struct PromotionList {
    /// Every entry costs a request, so a server cannot be allowed any number of them.
    static constexpr int mostLines = 200;

    /// Leaves out the game with that id, blank lines, and entries whose index is not a number.
    static PromotionList read(std::string_view file, const std::string& ownGameId);

    std::map<std::string, std::string> addresses;  ///< By index, as it is written.
    bool whole = false;                            ///< False when a fault ended the reading early.
};

}  // namespace sb
