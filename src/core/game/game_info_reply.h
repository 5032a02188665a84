#pragma once

#include <string_view>

#include "engine/data/json.h"

namespace sb {

/// The game-info server's reply. The title screen shows our other games when both fields are 1.
struct cofigInfo {
    /// What is missing or unreadable stays 0.
    static cofigInfo CreateFromJSON(std::string_view text) {
        const Json json = Json::parse(text).value_or(Json{});
        return {json["state"].integer(), json["comment"].integer()};
    }

    int state = 0;
    int comment = 0;
};

}  // namespace sb
