#pragma once

#include "core/level/level_manager.h"
#include "scene_ops/operation.h"

namespace sb {

/// An operation on a view that it knows by name. A view that has not been opened yet is not there.
class ViewStep : public baseGuizi {
public:
    static void describe(Schema<ViewStep>& schema) { schema.field("sceneName", &ViewStep::sceneName); }

protected:
    Handle<Object> view() const { return gameSceneManager::instance->FindGlobalOBJ(sceneName); }

    std::string sceneName;
};

}  // namespace sb
