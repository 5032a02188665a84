/*
 * Holds ints, floats and strings under string keys, and a flag for changes not yet staged.
 * `Storage` is a friend because it alone decides when to call `stage()`, as part of its commit.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/service.h"

namespace sb {

class DataFolder;

/// Small values by key, kept between runs. A key that holds another type reads as the fallback.
class Preferences : public Service<Preferences> {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // Keeps a reference to the folder, which must outlive this object, and loads the stored values
    // at once.
    explicit Preferences(DataFolder& folder);

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    bool has(std::string_view key) const;
    void remove(std::string_view key);

    static std::string encode(const Values& values);
    static std::optional<Values> decode(std::string_view bytes);

private:
    friend class Storage;
    void stage();
    // The three typed setters end here, so this is where a write is compared with the stored
    // value.
    void set(std::string_view key, Value value);

    DataFolder& folder_;
    Values values_;
    // Raised by a real change and lowered by `stage()`; setting an equal value doesn't raise it.
    bool changed_ = false;
};

inline Preferences& prefs() {
    return Preferences::current();
}

}  // namespace sb
