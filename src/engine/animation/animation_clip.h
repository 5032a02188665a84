#pragma once

#include <memory>
#include <optional>

#include "engine/scene/action.h"
#include "engine/tween/ease.h"

namespace sb {

/// A value at a time in a clip.
template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    std::optional<Ease> ease;  ///< Of the way here; the track's without one.
};

/// In order of time. Written `{0: value, 0.5: {to: value, ease: OutBack}}`.
template <class T>
struct Keyframes : List<Keyframe<T>> {};

/// What a clip does to one object.
struct Track {
    static void describe(RecordSchema<Track>& schema);

    Handle<Object> of;
    Ease ease = Ease::Linear;
    Keyframes<Vec2> position;
    Keyframes<Vec2> scale;
    Keyframes<float> angle;
    Keyframes<float> alpha;
    Keyframes<Color> color;
    Keyframes<std::shared_ptr<Sprite>> sprite;
    Keyframes<bool> active;
};

void readField(const FieldSource& source, Track& track);

enum class ClipLoop { Once, Restart, Yoyo };
List<std::string> enumNames(ClipLoop);

/// A short animation. It holds no time of its own, so whoever plays it can switch between several.
struct AnimationClip {
    /// As a record, or as the fields of a component that is a clip.
    static void describe(auto& schema) {
        schema.field("tracks", &AnimationClip::tracks);
        schema.field("length", &AnimationClip::length);
        schema.field("loop", &AnimationClip::loop);
        schema.field("onEnd", &AnimationClip::onEnd);
    }

    /// Of one pass.
    float duration() const;
    /// Sets everything as it is at that time since the start.
    void show(double time) const;
    /// Shows the later time, and performs `onEnd` if a pass has ended on the way.
    void play(double from, double to) const;
    bool isOverAt(double time) const;
    void report(ContentReport& report) const;

    List<Track> tracks;
    float length = 0;  ///< Up to the last keyframe at least.
    ClipLoop loop = ClipLoop::Once;
    List<Action> onEnd;
};

}  // namespace sb
