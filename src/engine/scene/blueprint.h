#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/geometry.h"
#include "engine/data/data.h"
#include "engine/resources/sprite.h"

namespace sb {

class Object;

/// One object of a template, with its reuse, overrides, parameters and repeats worked out.
struct Blueprint {
    std::string name;
    Data properties{Data::Kind::Record};
    Data components{Data::Kind::Record};
    std::vector<Blueprint> children;
    std::vector<Blueprint> beside;  ///< What its template adds next to it, among the children of its parent.

    Vec2 offset;              ///< From its place in a repeat.
    std::string slot;         ///< Where the children go that a user of this template adds.
    int writtenIn = 0;        ///< The scope of the file that made this object.
    std::vector<int> rootOf;  ///< The scopes whose files have this object as their top.
    Data writtenAt;           ///< Empty; its file and line are where the object is named first.
};

// Every fault in these is an `Error` with the file and the line. With `faults`, each is added there
// instead, and the work goes on without what it concerns.

/// Does the work, and adds its fault to `faults` if there are any; without them, a fault goes on up.
template <class Work>
void collectingFaults(std::vector<std::string>* faults, const Work& work) {
    if (!faults) return work();
    try {
        work();
    } catch (const Error& error) {
        faults->push_back(error.what());
    }
}

Blueprint expandTemplate(const std::string& name, std::vector<std::string>* faults = nullptr);
/// A dormant tree with all fields filled.
std::unique_ptr<Object> buildObjects(const Blueprint& blueprint, std::vector<std::string>* faults = nullptr);

/// With "./" and "../" taken from the folder of the value's file.
std::string resourceNameOf(const Data& value);
/// Null for a null value.
SpriteRef spriteOf(const Data& value);
/// From `[x, y]`, or from one number for both.
Vec2 vectorOf(const Data& value);

}  // namespace sb
