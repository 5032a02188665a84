/*
 * Converts between an item's name, the glass it stands for and the amount in it. The lookup by
 * name does no parsing: it builds the name of each size and form with item() and compares, so both
 * directions stay in step.
 */
#include "scene_ops/machines/measuring_glass.h"

#include <fmt/format.h>

#include "engine/base/strings.h"

namespace sb {

std::optional<MeasuringGlass> MeasuringGlass::named(const std::string& item) {
    for (const int capacity : {5, 9, 14}) {
        for (const Form form : {Form::Empty, Form::Half, Form::Full}) {
            const MeasuringGlass glass{capacity, form};
            if (glass.item() == item) return glass;
        }
    }
    return std::nullopt;
}

std::string MeasuringGlass::item() const {
    const bool isSmall = capacity == 5;
    // Only the size of 5 has the underscore, and its empty form has no suffix: "g6_5ml_量杯" against
    // "g6_9ml量杯_空".
    const std::string stem = fmt::format("g6_{}ml{}量杯", capacity, isSmall ? "_" : "");
    if (form == Form::Empty) return isSmall ? stem : stem + "_空";
    return stem + (form == Form::Half ? "_中" : "_满");
}

std::string MeasuringGlass::amountKey() const {
    return fmt::format("shui_{}ml", capacity);
}

int MeasuringGlass::amount(const std::string& saved) const {
    if (form == Form::Half) return savedAmount(saved, capacity);
    return form == Form::Full ? capacity : 0;
}

int savedAmount(const std::string& text, int capacity) {
    const int amount = parseInt(text).value_or(0);
    // For a capacity of 9, "9" gives 9, while "10", "-1" and text that is no number give 0.
    return amount >= 0 && amount <= capacity ? amount : 0;
}

}  // namespace sb
