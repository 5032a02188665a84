/*
 * Keeps the scene tree: each parent owns its children, and parent_ is a plain link back. detach
 * and attach only move links; setParent and adopt then refresh activeInTree_ through the whole
 * subtree before running hooks, so that a hook sees settled flags. Without a parent only the stage
 * can be shown, which is what keeps a dormant tree quiet. Placement is stored relative to the
 * parent, and world values are worked out up the chain on each call.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace sb {
namespace {

/// Hooks change the lists that are being walked; what they remove stays in memory for the frame.
template <class T>
std::vector<T*> snapshot(const std::vector<std::unique_ptr<T>>& owned) {
    std::vector<T*> pointers;
    pointers.reserve(owned.size());
    for (const auto& each : owned) pointers.push_back(each.get());
    return pointers;
}

void collect(const Object& object, List<Handle<Object>>& into) {
    into.push_back(const_cast<Object&>(object));
    for (const auto& child : object.ownedChildren()) collect(*child, into);
}

/// In a mirror, angles turn the other way.
float senseInside(const Object& object) {
    const Vec2 scale = object.worldScale();
    // Scale (-1, 1) gives -1, while (-1, -1) is a half turn and gives 1.
    return scale.x * scale.y < 0 ? -1 : 1;
}

}  // namespace

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

std::string Object::path() const {
    return parent_ && !parent_->isStage_ ? parent_->path() + "/" + name : name;
}

void Object::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    refreshActiveFlags();
    runPendingHooks();
}

void Object::refreshActiveFlags() {
    const bool shown = active_ && !dying_ && (isStage_ || (parent_ && parent_->activeInTree_));
    // Children depend on this object only through activeInTree_, so an unchanged value ends the
    // walk.
    if (shown == activeInTree_) return;
    activeInTree_ = shown;
    if (!shown) ++timesHidden_;
    for (const auto& child : children_) child->refreshActiveFlags();
}

void Object::runPendingHooks() {
    for (Component* component : snapshot(components_)) component->runPendingHooks();
    for (Object* child : snapshot(children_)) child->runPendingHooks();
}

Handle<Object> Object::parent() const {
    return parent_ && !parent_->isStage_ ? parent_ : nullptr;
}

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount())
        fail("{} has no child {} among its {}", path(), index, childCount());
    return *children_[index];
}

List<Handle<Object>> Object::children() const {
    List<Handle<Object>> all;
    all.reserve(children_.size());
    for (const auto& child : children_) all.push_back(*child);
    return all;
}

Handle<Object> Object::find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    // Searches on behind the slash, or ends at the last step: "Panel/Button" finds "Panel" and
    // then looks in it for "Button".
    const auto rest = [&](Handle<Object> next) {
        return next && slash != path.npos ? next->find(path.substr(slash + 1)) : next;
    };
    if (step == ".") return rest(const_cast<Object*>(this));
    if (step == "..") return rest(parent());
    for (const auto& child : children_) {
        if (child->name != step) continue;
        // Siblings may share a name, so a dead end in one moves on to the next.
        if (const Handle<Object> found = rest(*child)) return found;
    }
    return {};
}

List<Handle<Object>> Object::subtree() const {
    List<Handle<Object>> all;
    collect(*this, all);
    return all;
}

bool Object::isInside(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

int Object::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

void Object::setSiblingIndex(int index) {
    if (!parent_) return;
    Object& parent = *parent_;
    // detach clears parent_, hence the reference taken before it. It also shortens the list: with
    // three siblings, index 3 is clamped to 2, the new end.
    std::unique_ptr<Object> self = detach();
    parent_ = &parent;
    parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.childCount()),
                            std::move(self));
}

void Object::bringToFront() {
    if (parent_) setSiblingIndex(parent_->childCount());
}

void Object::setParent(Handle<Object> parent, Keep keep) {
    Object& target = parent ? *parent : world().stage();
    // An object without a parent is the stage or the top of a dormant tree; the latter has to be
    // adopted instead.
    if (!parent_ || dying_ || &target == parent_) return;
    // Otherwise the two would own each other in a loop cut off from the tree. isInside counts the
    // object itself, so it cannot become its own parent either.
    if (target.isInside(*this)) fail("{} cannot become a child of {}", path(), target.path());
    if (target.dying_) return destroyNow();

    // World values depend on the old parents, so they are read before the object is detached.
    const Vec2 oldPosition = worldPosition();
    const Vec2 oldScale = worldScale();
    const float oldAngle = worldAngle();
    target.attach(detach());
    if (keep == Keep::World) {
        setWorldPosition(oldPosition);
        setWorldAngle(oldAngle);
        const Vec2 above = target.worldScale();
        // A world scale of 2 under a parent of 4 needs a local 0.5. With a 0 above on either axis
        // the local scale stays as it is.
        if (above.x != 0 && above.y != 0) scale = {oldScale.x / above.x, oldScale.y / above.y};
    }
    refreshActiveFlags();
    runPendingHooks();
}

Object& Object::addChild(std::string name) {
    return adopt(std::make_unique<Object>(std::move(name)));
}

Object& Object::adopt(std::unique_ptr<Object> dormant) {
    Object& child = attach(std::move(dormant));
    // What a destroyed object adopts is retired at once, and dying_ then keeps it from being
    // shown.
    if (!alive()) child.retireTree();
    child.refreshActiveFlags();
    if (child.activeInTree_) child.runPendingHooks();
    return child;
}

Object& Object::attach(std::unique_ptr<Object> child) {
    child->parent_ = this;
    return *children_.emplace_back(std::move(child));
}

// Needs a parent. The pointer is moved out before the erase, which would otherwise destroy the
// object; from then on the caller is its only owner.
std::unique_ptr<Object> Object::detach() {
    const auto place = parent_->children_.begin() + siblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

Object& Object::copyTo(Handle<Object> parent) const {
    // The clone is complete before adopt starts, so an object can be copied into its own subtree.
    return (parent ? *parent : world().stage()).adopt(clone());
}

void Object::destroy() {
    world().atFrameEnd({this, &Object::destroyNow});
}

void Object::destroyAfter(float seconds) {
    // Leads to destroy, not destroyNow, so the object still lasts to the end of that frame.
    world().after(seconds, {this, &Object::destroy});
}

void Object::destroyNow() {
    world().destroyTogether({this});
}

// Only marks the tree: memory and links stay, while handles to its objects and components read as
// empty.
void Object::retireTree() {
    dying_ = true;
    retire();
    for (const auto& component : components_) component->retire();
    for (const auto& child : children_) child->retireTree();
}

void Object::keepAcrossScenes() {
    if (const Handle<Object> above = parent()) return above->keepAcrossScenes();
    kept_ = true;
}

Affine Object::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

Vec2 Object::toLocal(Vec2 worldPoint) const {
    const auto inverse = toWorld().inverse();
    return inverse ? (*inverse)(worldPoint) : Vec2{};
}

void Object::setWorldPosition(Vec2 point) {
    if (const auto inverse = (parent_ ? parent_->toWorld() : Affine{}).inverse())
        position = (*inverse)(point);
}

float Object::worldAngle() const {
    // Under a mirrored parent at 30 degrees, a local 10 gives 30 - 10 = 20. setWorldAngle(20)
    // turns that back: -1 * (20 - 30) = 10.
    return parent_ ? parent_->worldAngle() + senseInside(*parent_) * angle : angle;
}

void Object::setWorldAngle(float degrees) {
    angle = parent_ ? senseInside(*parent_) * (degrees - parent_->worldAngle()) : degrees;
}

Vec2 Object::worldScale() const {
    return parent_ ? parent_->worldScale() * scale : scale;
}

Component& Object::add(const std::type_info& type) {
    return add(ComponentType::of(type));
}

Component& Object::add(const ComponentType& type) {
    Component& component = attach(type.create());
    if (!alive()) component.retire();
    // Child links are filled before the hooks run, so that hooks can use them.
    type.findChildren(component);
    component.runPendingHooks();
    return component;
}

Component& Object::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    return *components_.emplace_back(std::move(component));
}

void Object::call(std::string_view method, const Argument& argument) {
    bool received = false;
    // The |= does not stop at the first receiver, so the remaining components get the call too.
    for (Component* component : snapshot(components_)) received |= component->tryCall(method, argument);
    if (!received) log::error("{} has no receiver for \"{}\"", path(), method);
}

}  // namespace sb
