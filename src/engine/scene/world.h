#pragma once

#include <memory>
#include <vector>

#include "engine/base/service.h"
#include "engine/scene/callback.h"
#include "engine/scene/object.h"

namespace sb {

/// The live scene tree and the order in which its components run.
class World : public Service<World> {
public:
    World();
    ~World();

    /// A new object at the top of the scene.
    Object& create(std::string name) { return stage_->addChild(std::move(name)); }
    /// By a path from the top of the scene, such as "Canvas_ui/Root".
    Handle<Object> find(std::string_view path) const { return stage_->find(path); }
    /// The nameless object whose children are the top of the scene.
    Object& stage() const { return *stage_; }

    /// In game time, and also while the owner is hidden.
    void after(float seconds, Callback<> action) { schedule(seconds, {std::move(action)}); }
    void atFrameEnd(Callback<> action) { atFrameEnd_.push_back(std::move(action)); }

    /// Destroys everything that is not kept across scenes, then brings the children of `scene` to life
    /// together.
    void replaceScene(std::unique_ptr<Object> scene);
    /// Destroys everything, what is kept last.
    void clear();

    // The steps of a frame, for the engine.

    void runFixedStep() { runAll(Step::Fixed); }
    void runFrame();
    void runLateFrame() { runAll(Step::Late); }
    void endFrame();
    /// Called by `endFrame` while what was destroyed in the frame is still in memory.
    std::function<void()> beforeFreeing;

private:
    friend class Object;
    friend class Component;

    enum class Step { Fixed, Frame, Late };

    struct Delayed {
        Callback<> action;
        std::string method;
        float repeatEvery = 0;
        double due = 0;

        bool isCallOf(const Entity& owner, std::string_view name) const {
            return !method.empty() && action.owner() == owner && (name.empty() || method == name);
        }
    };

    void schedule(float seconds, Delayed delayed);
    void enlist(Component& component);
    void discharge(Component& component);
    void runStarts();
    void runAll(Step step);
    void runDelayed();
    void destroyTogether(std::vector<Object*> roots);
    void destroyTop(bool alsoKept);

    std::unique_ptr<Object> stage_;
    std::vector<Component*> running_;  ///< In order of enabling; null where one has stopped this frame.
    List<Handle<Component>> starting_;
    List<Delayed> delayed_;
    List<Callback<>> atFrameEnd_;
    std::vector<std::unique_ptr<Entity>> graveyard_;
};

inline World& world() {
    return World::current();
}

}  // namespace sb
