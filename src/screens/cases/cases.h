#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sb {

/// The culprit of a case page: its first child shows only once every clue of the case is found.
class showXiongShou final : public Component {
public:
    static constexpr int pageCount = 7;

    int pageIndex = 0;

    static void describe(Schema<showXiongShou>& schema);

    /// The clues of a page, from 1; none for any other number. Some belong to two pages.
    static List<std::string> cluesOf(int page);
    static bool pageIsOK(int page);
    bool check() const { return pageIsOK(pageIndex); }
    void check(ContentReport& report) const override;

private:
    void onEnable() override { object().child(0).setActive(check()); }
};

}  // namespace sb
