#pragma once

#include <optional>
#include <string>

#include "engine/scene/object.h"

namespace sb {

/// What a player aims at: an object, an object described by the end of its path, or a point of the canvas.
///
/// "lock/click" describes every "click" whose parent is a "lock"; when there is none, every "click"
/// anywhere below a "lock". "item#2" is the second "item" among its siblings.
class Target {
public:
    Target(std::string path) : path_(std::move(path)) {}
    Target(const char* path) : path_(path) {}
    Target(Object& object) : Target(Handle<Object>(object)) {}
    Target(Handle<Object> object) : object_(object) {}
    Target(Vec2 point) : point_(point) {}

    const std::optional<Vec2>& point() const { return point_; }
    /// Every object that fits, hidden ones too.
    List<Handle<Object>> matches() const;
    List<Handle<Object>> shownMatches() const;
    /// The one shown object that fits; of several, the only one that a tap can reach. Otherwise empty.
    Handle<Object> meant() const;
    /// For messages.
    std::string text() const;

private:
    std::string path_;
    Handle<Object> object_;
    std::optional<Vec2> point_;
};

/// Active, and not scaled to nothing.
bool isOnShow(const Object& object);
/// A point of the canvas at which the real hit test finds the object; if nothing would hear a tap
/// there, rather one on a control inside it.
std::optional<Vec2> pointOn(const Object& object);
/// The object's box on the canvas; for one without a size, the box around what is shown inside it.
Rect boxAround(const Object& object);
Rect united(const Rect& a, const Rect& b);
/// Each on an indented line, for messages.
std::string pathsOf(const List<Handle<Object>>& objects);

}  // namespace sb
