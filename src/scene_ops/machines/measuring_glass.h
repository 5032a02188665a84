#pragma once

#include <optional>
#include <string>

namespace sb {

/// One of the three measuring glasses, as an item's name tells it: each size is three items.
struct MeasuringGlass {
    enum class Form { Empty, Half, Full };

    int capacity = 0;
    Form form = Form::Empty;

    /// Nothing for any other item.
    static std::optional<MeasuringGlass> named(const std::string& item);

    std::string item() const;
    /// The name of the saved text that holds the amount of the half form.
    std::string amountKey() const;
    /// `saved` counts only for the half form, and as 0 unless it is an amount that fits.
    int amount(const std::string& saved) const;
};

/// A saved amount; 0 unless it is a number that the vessel can hold.
int savedAmount(const std::string& text, int capacity);

}  // namespace sb
