#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/list.h"
#include "engine/scene/argument.h"
#include "engine/scene/handle.h"

namespace sb {

class Component;
class ComponentType;

/// Which placement an object keeps when it gets a new parent.
enum class Keep { Local, World };

/// A node of the scene tree: a named rectangle with a placement, components and children.
class Object final : public Entity {
public:
    /// A dormant object: nothing in it runs until a live object adopts it.
    explicit Object(std::string name);
    ~Object() override;

    std::string name;
    std::string tag;
    Vec2 position;  ///< Of the pivot, in the parent's space.
    Vec2 scale{1, 1};
    float angle = 0;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};  ///< From (0, 0), bottom left, to (1, 1).

    std::string path() const override;

    // Being shown. Hooks run inside these calls.

    /// The object's own flag.
    bool active() const { return active_; }
    /// Its own flag and those of all its ancestors.
    bool activeInTree() const { return activeInTree_; }
    /// Counts up whenever `activeInTree` turns false.
    int timesHidden() const { return timesHidden_; }
    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }

    // The tree.

    /// Empty at the top of the scene.
    Handle<Object> parent() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Object& child(int index) const;
    /// A snapshot: `for (Object& child : children())` may change the tree as it goes.
    List<Handle<Object>> children() const;
    /// By a path of names, "." and ".."; hidden objects count.
    Handle<Object> find(std::string_view path) const;
    /// This object and everything below it, parents first.
    List<Handle<Object>> subtree() const;
    bool isInside(const Object& ancestor) const;

    int siblingIndex() const;
    /// Clamped. A later sibling is drawn over an earlier one.
    void setSiblingIndex(int index);
    void bringToFront();
    /// Appends the object to the parent's children, or to the top of the scene without a parent.
    void setParent(Handle<Object> parent, Keep keep = Keep::Local);

    Object& addChild(std::string name);
    Object& adopt(std::unique_ptr<Object> dormant);

    /// A dormant deep copy. Components keep their described fields; references into the copied tree
    /// point into the copy.
    std::unique_ptr<Object> clone() const;
    /// A live deep copy with the same local placement.
    Object& copyTo(Handle<Object> parent) const;

    /// At the end of the frame.
    void destroy();
    void destroyAfter(float seconds);
    void destroyNow();
    /// Keeps the whole tree that this object is in.
    void keepAcrossScenes();

    // Placement. World space is the canvas.

    Rect rect() const { return {-pivot * size, (Vec2{1, 1} - pivot) * size}; }
    Affine toParent() const { return Affine::of(position, angle, scale); }
    Affine toWorld() const;
    /// The origin when a scale of 0 leaves no answer.
    Vec2 toLocal(Vec2 worldPoint) const;
    Vec2 worldPosition() const { return toWorld().origin; }
    /// Does nothing under a parent of scale 0.
    void setWorldPosition(Vec2 point);
    float worldAngle() const;
    void setWorldAngle(float degrees);
    Vec2 worldScale() const;

    // Components. Lookups match base classes too.

    /// The component is created and enabled inside this call if the object is shown.
    template <class T>
    T& add() {
        return static_cast<T&>(add(typeid(T)));
    }
    Component& add(const ComponentType& type);

    template <class T>
    Handle<T> get() const {
        return as<T>();
    }
    template <class T>
    T& getOrAdd() {
        T* found = as<T>();
        return found ? *found : add<T>();
    }
    template <class T>
    List<Handle<T>> getAll() const {
        List<Handle<T>> found;
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        return found;
    }
    /// Of this object and everything below it, hidden or not.
    template <class T>
    List<Handle<T>> getAllBelow() const {
        List<Handle<T>> found;
        for (const Object& object : subtree()) {
            for (const Handle<T>& match : object.getAll<T>()) found.push_back(match);
        }
        return found;
    }
    /// Of this object, else of the nearest ancestor that has one.
    template <class T>
    Handle<T> getAbove() const {
        for (const Object* object = this; object; object = object->parent_) {
            if (T* found = object->as<T>()) return found;
        }
        return {};
    }
    /// The first component that implements an interface, or null.
    template <class Interface>
    Interface* as() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<Interface*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Calls a described method on every component that has it. No receiver is a logged error.
    void call(std::string_view method, const Argument& argument = {});

    // For the engine's walks over the tree, during which nothing may change it.

    const std::vector<std::unique_ptr<Object>>& ownedChildren() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& ownedComponents() const { return components_; }

private:
    friend class Component;
    friend class World;
    friend class Cloner;

    Component& add(const std::type_info& type);
    Component& attach(std::unique_ptr<Component> component);
    Object& attach(std::unique_ptr<Object> child);
    std::unique_ptr<Object> detach();
    void refreshActiveFlags();
    void runPendingHooks();
    void retireTree();

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    int timesHidden_ = 0;
    bool active_ = true;
    bool activeInTree_ = false;
    bool isStage_ = false;
    bool kept_ = false;
    bool dying_ = false;
};

}  // namespace sb
