#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/service.h"

namespace sb {

/// Texts by key that whoever installs the game may change, such as server addresses.
class Settings : public Service<Settings> {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// The defaults name every key there is; any other is an `Error` wherever it turns up.
    explicit Settings(Values defaults = {}) : values_(std::move(defaults)) {}

    /// Takes the values of a flat YAML file. A bad one is an `Error` of one line and changes nothing.
    void loadFile(const std::string& path);
    /// The same from memory; `source` names it in messages.
    void load(std::string_view yaml, std::string_view source);

    const std::string& text(std::string_view key) const;
    void set(std::string_view key, std::string value);

private:
    Values values_;
};

inline Settings& settings() {
    return Settings::current();
}

}  // namespace sb
