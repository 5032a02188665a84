#pragma once

#include <functional>
#include <new>
#include <string>
#include <type_traits>

#include "playtest/run/session.h"

// The game keeps static state, so every start of it is a forked process. The tool's own process never
// runs the engine.

namespace sb {

enum class Outcome { Finished, Restart };

/// Starts the game and plays it, again and again on the same data folder, until a life says `Finished`.
/// One that ends in `killThisProcess` is followed by the next too. A failure is reported under the name,
/// with a screenshot, and gives false.
bool supervise(const std::string& name, Setup setup, const std::function<Outcome(Session&)>& life);

/// With SIGKILL: nothing is saved, closed or destroyed.
[[noreturn]] void killThisProcess();

using Job = std::function<bool()>;

/// Each in a process of its own, so many at a time. Returns how many failed.
int runInParallel(const List<Job>& jobs, int width);
/// Those of the machine that this process may run on.
int usableCores();

void* mapSharedMemory(std::size_t size);
void unmapSharedMemory(void* memory, std::size_t size);

/// A value that all lives of a run see: what the player remembers when the game is gone.
template <class T>
    requires std::is_trivially_copyable_v<T>
class Shared {
public:
    Shared() : value_(new(mapSharedMemory(sizeof(T))) T{}) {}
    ~Shared() { unmapSharedMemory(value_, sizeof(T)); }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    T& operator*() const { return *value_; }
    T* operator->() const { return value_; }

private:
    T* value_;
};

}  // namespace sb
