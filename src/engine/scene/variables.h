#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/data/data.h"

namespace sb {

/// The parameters of a template and the counters of the repeats around a piece of scene data.
class Variables {
public:
    void set(const std::string& name, Data value) { values_[name] = std::move(value); }
    bool has(const std::string& name) const { return values_.contains(name); }

    /// The value with every `$name` and `$(name)` replaced. Nothing when it is just the name of a
    /// parameter that was not given; inside a list or a record such an entry is left out.
    /// A list entry that is just the name of a list parameter gives the list's entries in its place.
    std::optional<Data> applied(const Data& value) const;
    /// Whether the value names a parameter that is null, anywhere in it.
    bool namesNull(const Data& value) const;

private:
    std::optional<Data> appliedToText(const Data& value) const;

    std::map<std::string, Data> values_;
};

}  // namespace sb
