/*
 * Queues method calls by event name and runs them later on the thread that processes them. Firing
 * copies the current receivers and arguments into firedEvents under the lock; process moves these
 * to doingEvents and calls them one by one with the lock released. The two Direction objects share
 * no lists, and the static functions of Event only forward to one or both. Failures in a call are
 * logged and do not stop the rest.
 */
#include "core/events/event_bus.h"

#include <list>
#include <map>
#include <mutex>
#include <utility>

namespace sb::GameTool {
namespace {

// Creates the lock on first use and keeps it, and as map entries do not move, the reference stays
// valid after the guard is released. Being local statics, guard and map are ready when the global
// directions are constructed.
std::recursive_mutex& monitorOf(const void* address) {
    static std::mutex guard;
    static std::map<const void*, std::recursive_mutex> monitors;
    const std::lock_guard lock(guard);
    return monitors[address];
}

struct Pair {
    Handle<Component> obj;
    std::string funcname;

    friend bool operator==(const Pair&, const Pair&) = default;
};

struct EventObj {
    Pair info;
    Event::Arguments args;

    void call() const {
        // No argument is passed on as an empty Argument, which also takes part in choosing the
        // method.
        const Argument argument = args.empty() ? Argument() : args.front();
        const Method* method = info.obj->type().method(info.funcname, argument);
        if (args.size() > 1 || !method) fail("the method does not take these arguments");
        method->invoke(*info.obj, argument);
    }
};

/// The registrations and the fired calls of one direction.
class Direction {
public:
    explicit Direction(const char* name) : name(name) {}

    bool paused = false;

    bool add(Event::Name eventname, Component& obj, Event::Name funcname) {
        // Registering the same pair twice leaves one entry, now last in order, so the method is
        // called once per firing.
        remove(eventname, {obj, funcname});
        if (obj.type().methods(funcname).empty()) {
            log::error("Event::register: {}not found method[{}]", obj.path(), funcname);
            return false;
        }
        const std::lock_guard lock(monitor);
        events[eventname].push_back({obj, funcname});
        return true;
    }

    bool remove(Event::Name eventname, const Pair& pair) {
        const std::lock_guard lock(monitor);
        const auto found = events.find(eventname);
        return found != events.end() && found->second.remove(pair);
    }

    // Leaves the event names in the map, even with no receivers, so firing such an event is not
    // reported as unknown.
    bool remove(Component& obj) {
        const std::lock_guard lock(monitor);
        for (auto& [eventname, pairs] : events)
            pairs.removeIf([&](const Pair& pair) { return pair.obj == obj; });
        return true;
    }

    bool has(Event::Name eventname) {
        const std::lock_guard lock(monitor);
        return events.contains(eventname);
    }

    void fire(Event::Name eventname, const Event::Arguments& args) {
        const std::lock_guard lock(monitor);
        const auto found = events.find(eventname);
        if (found == events.end()) return unknownEvents.push_back(eventname);
        // One call per receiver at this moment: two receivers give two entries. A receiver that
        // registers later misses this firing, and one that deregisters still gets it.
        for (const Pair& pair : found->second) firedEvents.push_back({pair, args});
    }

    void process() {
        // What the called methods fire in this direction lands in firedEvents and waits for the
        // next process, so a method that fires its own event cannot keep this loop going.
        for (Event::Name eventname : takeOverFired()) {
            log::warning("Event::fire{}: event({}) not found!", name, eventname);
        }
        // Checked before every call, so a method that pauses its direction holds back the calls
        // behind it.
        while (!doingEvents.empty() && !paused) {
            // Taken off the list before the call, as the method may clear the fired events, which
            // empties doingEvents.
            const EventObj event = std::move(doingEvents.front());
            doingEvents.pop_front();
            try {
                // The receiver may have been destroyed since the firing; its handle is then empty
                // and the call is skipped.
                if (event.info.obj) event.call();
            } catch (const std::exception& error) {
                log::error("Event::process{}Events: event={}\n{}", name, event.info.funcname, error.what());
            }
        }
    }

    void clearRegistrations() {
        const std::lock_guard lock(monitor);
        events.clear();
    }

    // The names of unknown events are dropped without a log, and a pause ends here too.
    void clearFired() {
        takeOverFired();
        doingEvents.clear();
        paused = false;
    }

private:
    /// Gives the names that were fired in vain: the log belongs to the main thread, so they wait until now.
    List<std::string> takeOverFired() {
        const std::lock_guard lock(monitor);
        // Appended at the end, so calls left over from a pause run before newer ones.
        doingEvents.splice(doingEvents.end(), firedEvents);
        return std::exchange(unknownEvents, {});
    }

    const char* name;
    std::map<std::string, List<Pair>> events;
    // Recursive, so a thread that already holds it can enter again. Declared after events, whose
    // address is its key.
    std::recursive_mutex& monitor = monitorOf(&events);
    std::list<EventObj> firedEvents;
    std::list<EventObj> doingEvents;
    List<std::string> unknownEvents;
};

Direction in("In");
Direction out("Out");

}  // namespace

bool Event::registerIn(Name eventname, Component& obj, Name funcname) {
    return in.add(eventname, obj, funcname);
}

bool Event::registerOut(Name eventname, Component& obj, Name funcname) {
    return out.add(eventname, obj, funcname);
}

bool Event::deregisterIn(Name eventname, Component& obj, Name funcname) {
    return in.remove(eventname, {obj, funcname});
}

bool Event::deregisterOut(Name eventname, Component& obj, Name funcname) {
    return out.remove(eventname, {obj, funcname});
}

bool Event::deregisterIn(Component& obj) {
    return in.remove(obj);
}

bool Event::deregisterOut(Component& obj) {
    return out.remove(obj);
}

bool Event::hasRegisterIn(Name eventname) {
    return in.has(eventname);
}

bool Event::hasRegisterOut(Name eventname) {
    return out.has(eventname);
}

void Event::fireIn(Name eventname, const Arguments& args) {
    in.fire(eventname, args);
}

void Event::fireOut(Name eventname, const Arguments& args) {
    out.fire(eventname, args);
}

void Event::fireAll(Name eventname, const Arguments& args) {
    fireIn(eventname, args);
    fireOut(eventname, args);
}

void Event::processInEvents() {
    in.process();
}

void Event::processOutEvents() {
    out.process();
}

// Firing goes on during a pause; the out calls pile up and run after resume.
void Event::pause() {
    out.paused = true;
}

void Event::resume() {
    out.paused = false;
}

bool Event::isPause() {
    return out.paused;
}

// Ends a pause as well, through clearFired.
void Event::clear() {
    out.clearRegistrations();
    in.clearRegistrations();
    clearFiredEvents();
}

void Event::clearFiredEvents() {
    out.clearFired();
    in.clearFired();
}

// Each enter needs an exit with the same address on the same thread, since the lock counts its
// entries.
void Event::monitor_Enter(const void* obj) {
    monitorOf(obj).lock();
}

void Event::monitor_Exit(const void* obj) {
    monitorOf(obj).unlock();
}

}  // namespace sb::GameTool
