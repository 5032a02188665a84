#pragma once

#include <memory>
#include <string>

#include "engine/base/service.h"
#include "engine/scene/object.h"

namespace sb {

/// Changes the engine scene: the children of the template "scenes/<name>" replace everything that is not
/// kept across scenes. A load takes a few frames, and the old scene gets no input during them.
class Scenes : public Service<Scenes> {
public:
    enum class Activation { WhenReady, Held };

    /// The progress at which a load is ready and waits for its activation.
    static constexpr float ready = 0.9f;

    /// Replaces a load that is under way. A scene that does not exist is a logged error.
    void load(const std::string& name, Activation activation = Activation::WhenReady);
    void allowActivation() { activation_ = Activation::WhenReady; }

    bool isLoading() const { return !next_.empty(); }
    /// 1 when no load is under way.
    float progress() const { return !isLoading() ? 1 : built_ ? ready : 0; }
    /// Empty before the first scene.
    const std::string& currentName() const { return current_; }
    /// The scene being loaded, from when it is built until it replaces the current one.
    const Object* incoming() const { return built_.get(); }

    /// Takes the load one step further: once a frame, before any hook.
    void advance();

private:
    std::string current_;
    std::string next_;
    std::unique_ptr<Object> built_;
    Activation activation_ = Activation::WhenReady;
};

inline Scenes& scenes() {
    return Scenes::current();
}

}  // namespace sb
