#pragma once

#include <memory>
#include <string>

#include "engine/base/list.h"
#include "engine/base/service.h"
#include "engine/resources/sprite.h"

namespace sb {

/// The templates that are likely to be shown next, so that a window can get their pictures ready.
class Forecast : public Service<Forecast> {
public:
    /// Replaces the last forecast. Nothing is read until somebody asks for the pictures.
    void expect(List<std::string> templateNames);
    /// The large pictures that those templates show at first, the largest in front. A template that is
    /// missing or faulty has none; that is for whoever opens it to report.
    List<SpriteRef> pictures();

private:
    List<std::string> unread_;
    List<std::weak_ptr<Sprite>> pictures_;
};

inline Forecast& forecast() {
    return Forecast::current();
}

}  // namespace sb
