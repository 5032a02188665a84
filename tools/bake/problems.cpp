/*
 * Turns what a step throws into a placed message, taking the lock only afterwards, so that steps
 * can run side by side and nest.
 */
#include "bake/problems.h"

namespace sb::bake {

void Problems::guard(const std::string& place, const std::function<void()>& step) {
    std::string message;
    try {
        return step();
    } catch (const PlacedError& error) {
        message = error.what();
    } catch (const std::exception& error) {
        message = place + ": " + error.what();
    }
    const std::scoped_lock lock(mutex_);
    messages_.insert(message);
}

}  // namespace sb::bake
