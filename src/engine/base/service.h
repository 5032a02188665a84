#pragma once

#include "engine/base/error.h"

namespace sb {

/// A facility of which one exists at a time. Whoever owns it decides its life; everyone else reaches it
/// through the short function beside its class, such as `world()` or `prefs()`.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool exists() { return current_ != nullptr; }

    static T& current() {
        if (!current_) throw Error("an engine service was used while the engine was not running");
        return static_cast<T&>(*current_);
    }

protected:
    Service() { current_ = this; }
    ~Service() {
        if (current_ == this) current_ = nullptr;
    }

private:
    static inline Service* current_ = nullptr;
};

}  // namespace sb
