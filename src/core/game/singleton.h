#pragma once

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace sb {

/// The manager that the handle holds; when it is empty, a new one on a new object of that name.
template <class Manager>
Manager& managerOnDemand(Handle<Manager>& instance, const char* objectName) {
    if (!instance) instance = world().create(objectName).add<Manager>();
    return *instance;
}

}  // namespace sb
