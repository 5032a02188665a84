/*
 * Checks Event, a static bus that queues calls to component methods by event name, in one queue
 * for In and one for Out. Tests register a receiver, fire events and then run frames, as nothing
 * is called at the moment of firing. The receiver's notes show which calls arrived and in which
 * order.
 */
#include "core/events/event_bus.h"

#include <thread>

#include "support/game_test.h"

namespace sb {
namespace {

using GameTool::Event;
using testing::HasSubstr;

class BusReceiver final : public Component {
public:
    // The methods are private; the bus reaches them through the names given here, and a name not
    // listed cannot be registered.
    static void describe(Schema<BusReceiver>& schema) {
        schema.method("note", &BusReceiver::note);
        schema.method("jam", &BusReceiver::jam);
        schema.method("echo", &BusReceiver::echo);
    }

    std::string notes;

private:
    void note(const std::string& text) { notes += text; }
    void jam() { fail("jammed"); }
    void echo() { Event::fireIn("bell", {"echo"}); }
};
SB_COMPONENT(BusReceiver);

class EventBus : public GameTest {
protected:
    EventBus() {
        // Registrations and queued calls are static and would otherwise carry over from one test
        // to the next.
        Event::clear();
        GameManager::GetInstance();
    }

    BusReceiver& receiver = world().create("receiver").add<BusReceiver>();
};

TEST_F(EventBus, CallsRunAtTheNextFixedStepInBeforeOutUnlessPaused) {
    Event::registerIn("bell", receiver, "note");
    // Registering the same method twice counts once. The frame then runs "a" from In, followed by
    // "o" and "a" from Out in the order of firing: "aoa".
    Event::registerIn("bell", receiver, "note");
    Event::registerOut("bell", receiver, "note");
    Event::fireOut("bell", {"o"});
    Event::fireAll("bell", {"a"});
    EXPECT_EQ(receiver.notes, "");
    runFrames();
    EXPECT_EQ(receiver.notes, "aoa");

    Event::pause();
    // Fired to both sides, but one of the two calls is held back until resume().
    Event::fireAll("bell", {"p"});
    runFrames();
    EXPECT_EQ(receiver.notes, "aoap");
    Event::resume();
    runFrames();
    EXPECT_EQ(receiver.notes, "aoapp");
}

TEST_F(EventBus, WhatAHandlerFiresWaitsAndWhatWasFiredOutlastsItsRegistration) {
    Event::registerIn("bell", receiver, "note");
    Event::registerIn("shout", receiver, "echo");
    Event::fireIn("shout");
    // Handling "shout" fires "bell". That call waits for the next pass, so the notes are still
    // empty.
    Event::processInEvents();
    EXPECT_EQ(receiver.notes, "");
    EXPECT_TRUE(Event::deregisterIn("bell", receiver, "note"));
    EXPECT_FALSE(Event::deregisterIn("bell", receiver, "note"));
    // The "echo" fired before the deregistration still arrives; "late", fired after it, reaches
    // nobody.
    Event::fireIn("bell", {"late"});
    runFrames();
    EXPECT_EQ(receiver.notes, "echo");
    EXPECT_FALSE(wasLogged("not found"));
}

TEST_F(EventBus, AFaultIsLoggedAndTheOtherCallsStillRun) {
    EXPECT_FALSE(Event::registerOut("bell", receiver, "ring"));
    EXPECT_THAT(takeErrors(), HasSubstr("not found method[ring]"));
    EXPECT_FALSE(Event::hasRegisterOut("bell"));

    BusReceiver& dead = world().create("dead").add<BusReceiver>();
    Event::registerOut("bell", dead, "note");
    Event::registerOut("bell", receiver, "jam");
    Event::registerOut("bell", receiver, "note");
    Event::fireAll("bell", {"x"});
    // Destroyed between firing and running: its call is skipped without an error, so the fault of
    // jam is the single one logged.
    dead.object().destroyNow();
    runFrames();
    EXPECT_EQ(receiver.notes, "x");
    EXPECT_EQ(takeErrors(), "error: Event::processOutEvents: event=jam\njammed\n");
    // fireAll also tries the In side, where "bell" has no registration.
    EXPECT_TRUE(wasLogged("Event::fireIn: event(bell) not found!"));
}

TEST_F(EventBus, NothingFiredFromOtherThreadsIsLost) {
    Event::registerIn("bell", receiver, "note");
    const auto ring = [] {
        for (int i = 0; i < 2000; ++i) Event::fireIn("bell", {"x"});
    };
    {
        // A jthread joins when it is destroyed, so both threads have fired their 2000 events by
        // the end of this block. The frames inside it process calls while others may still be
        // arriving; the one after it takes the rest.
        const std::jthread threads[] = {std::jthread(ring), std::jthread(ring)};
        runFrames(50);
    }
    runFrames();
    EXPECT_EQ(receiver.notes.size(), 4000u);
}

}  // namespace
}  // namespace sb
