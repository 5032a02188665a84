#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sb::GameTool {

/// Calls described methods by the name of an event, in two independent directions. Any thread may fire;
/// the calls run on the main thread at the next fixed step.
class Event {
public:
    using Name = const std::string&;
    /// As many as the method takes: none or one.
    using Arguments = List<Argument>;

    Event() = delete;

    /// False, and a logged error, when the receiver describes no such method.
    static bool registerIn(Name eventname, Component& obj, Name funcname);
    static bool registerOut(Name eventname, Component& obj, Name funcname);
    static bool deregisterIn(Name eventname, Component& obj, Name funcname);
    static bool deregisterOut(Name eventname, Component& obj, Name funcname);
    static bool deregisterIn(Component& obj);
    static bool deregisterOut(Component& obj);
    /// Stays true when the last receiver has left.
    static bool hasRegisterIn(Name eventname);
    static bool hasRegisterOut(Name eventname);

    static void fireIn(Name eventname, const Arguments& args = {});
    static void fireOut(Name eventname, const Arguments& args = {});
    static void fireAll(Name eventname, const Arguments& args = {});

    static void processInEvents();
    static void processOutEvents();

    /// Holds back the out direction only.
    static void pause();
    static void resume();
    static bool isPause();

    static void clear();
    static void clearFiredEvents();

    /// Take and release the re-entrant lock that goes with an address.
    static void monitor_Enter(const void* obj);
    static void monitor_Exit(const void* obj);
};

}  // namespace sb::GameTool
