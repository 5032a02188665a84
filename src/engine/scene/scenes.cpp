/*
 * Spreads a scene change over calls of advance: load names the next scene, one advance builds it,
 * and a later one swaps it in once activation allows.
 */
#include "engine/scene/scenes.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"

namespace sb {

void Scenes::load(const std::string& name, Activation activation) {
    if (!templates().has("scenes/" + name)) return log::error("there is no engine scene \"{}\"", name);
    next_ = name;
    built_.reset();
    activation_ = activation;
}

void Scenes::advance() {
    if (!isLoading()) return;
    if (!built_) {
        try {
            built_ = templates().build("scenes/" + next_);
        } catch (const Error& error) {
            log::error("{}", error.what());
            next_.clear();
        }
    } else if (activation_ == Activation::WhenReady) {
        // next_ is emptied first, so during the replacement the load already counts as finished.
        current_ = std::exchange(next_, {});
        world().replaceScene(std::move(built_));
    }
}

}  // namespace sb
