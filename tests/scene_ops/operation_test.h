#pragma once

#include "engine/base/strings.h"
#include "support/game_test.h"

namespace sb {

/// Sets up one operation, "op", in a close-up, and counts its completions across restarts.
class OperationTest : public GameTest {
protected:
    /// Beside "op" lie "x", "y" and "z", hidden, and "lid", shown: things for it to open and close.
    Object& openOperation(const std::string& type, const std::string& fields,
                          const std::string& children = "") {
        const Object& panel = openCloseUp(fmt::format(R"([
            {{name: $item, repeat: {{each: [x, y, z]}}, size: 10, active: false}},
            {{name: lid, size: 10}},
            {{name: op, {}: {{CallOverMethodString: 99, {}}}, children: [{}]}}])",
                                                      type, fields, children));
        return panel.find("root/op");
    }

    /// Hidden pictures named after the items, which are joined by commas.
    static std::string pictures(const std::string& items) {
        return "{name: $item, repeat: {each: [" + items + "]}, size: 40, color: '#ffffff', active: false}";
    }

    void giveAll(const std::string& items) {
        for (const std::string& item : split(items, ',')) give(item);
    }
    std::string bar() { return join(inventory(), ","); }
    static int uses(const std::string& item) { return SQLManager::GetItemCount(item); }
    static void setFlag(int index) { SQLManager::SaveOverGuiZi(1, 1, index, 1); }

    int completions = 0;

private:
    log::Listener counter_{
        [this](const log::Entry& entry) { completions += entry.message == "save: ---99"; }};
};

/// Names a row of a table of cases by its `name`.
inline constexpr auto rowName = [](const auto& row) { return std::string(row.param.name); };

}  // namespace sb
