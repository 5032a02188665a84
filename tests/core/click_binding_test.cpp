/*
 * Checks how handlers are bound to pointer events on UI objects, both as callbacks and by method
 * name. The callbacks append letters to one string, so that its content shows which handlers ran,
 * how often and in which order. Taps and frames are simulated through the fixture.
 */
#include "core/events/click_binding.h"

#include "engine/ui/button.h"
#include "support/game_test.h"

namespace sb {
namespace {

class ClickReceiver final : public Component {
public:
    // Makes the method known under its name, by which AddOnEvent finds it.
    static void describe(Schema<ClickReceiver>& schema) { schema.method("Click", &ClickReceiver::Click); }
    void Click(Object& tapped) { last = tapped; }

    Handle<Object> last;
};
SB_COMPONENT(ClickReceiver);

class ClickBinding : public GameTest {
protected:
    // The letter is captured by value, since the callback runs long after this call has returned.
    NewEventInterface::callBC noting(char letter) {
        return {&button, [=, this] { calls += letter; }};
    }

    Object& button = spawn("use: ui/button");
    std::string calls;
};

TEST_F(ClickBinding, EachKindHoldsItsLatestHandler) {
    // An exclamation mark stands for a handler that must not be heard: this one, the first onDown,
    // the first onClick, and the one bound under "onclick", a spelling that matches no kind.
    button.get<Button>()->clicked.add({&button, [this] { calls += '!'; }});
    for (const auto& [kind, letter] : {std::pair{"onDown", '!'},
                                       {"onDown", 'd'},
                                       {"onUp", 'u'},
                                       {"onClick", '!'},
                                       {"ButtononClick", 'b'}}) {
        NewEventInterface::AddOnEvent(button, noting(letter), kind);
    }
    const auto withArguments = [this](Object&, const List<Argument>& given) {
        calls += std::get<std::string>(given[0]);
    };
    NewEventInterface::AddOnEvent(button, {&button, withArguments}, List<Argument>{"c"});
    NewEventInterface::AddOnEvent(button, noting('!'), "onclick");
    tap(button);
    EXPECT_EQ(calls, "dubc");
}

TEST_F(ClickBinding, APressRepeatsUntilItIsReleasedStoppedOrHidden) {
    NewEventInterface::AddOnEvent(button, noting('p'), "onPress");
    const std::function<void()> endings[] = {
        [&] { player.pointerUp(); },
        [&] { NewEventInterface::Get(button).desablePress(); },
        [&] {
            button.hide();
            button.show();
        },
    };
    for (const auto& end : endings) {
        calls.clear();
        player.pointerDown(button);
        runFrames(5);
        end();
        runFrames(5);
        EXPECT_EQ(calls, "ppppp");
        // Two of the endings leave the pointer down; releasing it here gives the next round a
        // fresh press.
        player.pointerUp();
    }
}

TEST_F(ClickBinding, ACallByNameCarriesTheBoundObject) {
    Object& receiver = spawn("ClickReceiver: {}");
    Object& slider = spawn("{use: ui/slider, at: [0, 200]}");
    EventInterface::AddOnEvent(button, receiver, "Click", "onClick");
    EventInterface::AddOnEvent(slider, receiver, "Click", "onSliderChang");
    tap(button);
    EXPECT_EQ(receiver.get<ClickReceiver>()->last, button);
    // The slider is centred at x 0, so a tap at 50 moves its value and raises the change event.
    tapAt({50, 200});
    EXPECT_EQ(receiver.get<ClickReceiver>()->last, slider);

    receiver.destroyNow();
    // The binding outlasts its receiver, and a tap must then pass without a call.
    tap(button);
}

}  // namespace
}  // namespace sb
