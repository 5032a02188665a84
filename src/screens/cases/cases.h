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
    static bool page1IsOK() { return pageIsOK(1); }
    static bool page2IsOK() { return pageIsOK(2); }
    static bool page3IsOK() { return pageIsOK(3); }
    static bool page4IsOK() { return pageIsOK(4); }
    static bool page5IsOK() { return pageIsOK(5); }
    static bool page6IsOK() { return pageIsOK(6); }
    static bool page7IsOK() { return pageIsOK(7); }
    bool check() const { return pageIsOK(pageIndex); }
    void check(ContentReport& report) const override;

private:
    void onEnable() override { object().child(0).setActive(check()); }
};

}  // namespace sb
