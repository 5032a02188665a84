#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/base/list.h"
#include "engine/base/service.h"
#include "engine/resources/sprite.h"

namespace sb {

class Object;

/// The templates that are likely to be shown next, so that a window can get their pictures ready.
class Forecast : public Service<Forecast> {
public:
    /// Replaces the last forecast of one opener, such as the view in front or the inventory; an empty list
    /// ends it. An opener keeps its place in the order from its first forecast until it ends. Nothing is read
    /// until somebody asks for the pictures.
    void expect(List<std::string> templateNames, const std::string& opener = "view");
    /// The large pictures that the templates of all openers show at first, each once, the largest in
    /// front; after them, those that they hold hidden, which fill what room the textures have left. A
    /// template that is missing or faulty has none; that is for whoever opens it to report.
    /// Building a template takes a while, so only so many are built in one call, in the order expected;
    /// those left wait for the next.
    List<SpriteRef> pictures(int templatesToBuild = std::numeric_limits<int>::max());

private:
    struct Expected {
        std::string opener;
        List<std::string> unread;
        List<std::weak_ptr<Sprite>> pictures;
        List<std::weak_ptr<Sprite>> hiddenPictures;
    };

    /// In the order expected.
    List<Expected> openers_;
};

/// The large pictures that an object and those of its children that are active show, the largest first.
List<SpriteRef> largePicturesOf(const Object& object);

inline Forecast& forecast() {
    return Forecast::current();
}

}  // namespace sb
