#pragma once

#include "scene_ops/operation.h"

namespace sb {

/// Entries that must be pressed in the order of `Answerstr`. A wrong one starts the sequence over, and is
/// not itself taken as its first.
class OrderedPresses : public baseGuizi {
public:
    static void describe(Schema<OrderedPresses>& schema);
    void check(ContentReport& report) const override;

    /// True when the press was right and the sequence goes on; false also after the last one.
    bool check(const std::string& numb);

protected:
    void onStart() override;

    virtual void onWrongPress() {}
    /// The last entry has matched.
    virtual void onLastPress();
    void finish();

    int index = 0;
    bool isOver = false;

private:
    std::string Answerstr;
    List<std::string> st;
};

/// The plain board: its buttons relay their presses as "Click1" and count by their names.
class click_by_one_by : public OrderedPresses {
public:
    static void describe(Schema<click_by_one_by>& schema);

    void Click1(Object& button);
    /// Back to the first entry.
    virtual void init() { index = 0; }

protected:
    void onEnable() override;

    /// What any press shows, right or wrong.
    virtual void showPress(Object& /*button*/) {}
    virtual void showRightPress(Object& /*button*/) {}
    /// Whether the button is part of the sequence at all.
    virtual bool counts(const Object& /*button*/) const { return true; }

    static bool isDigit(const std::string& name) { return name.size() == 1 && name >= "0" && name <= "9"; }
    /// Turns the object to that angle and back to 0, each way in `seconds`.
    static void nudge(Object& target, float degrees, float seconds);
};

}  // namespace sb
