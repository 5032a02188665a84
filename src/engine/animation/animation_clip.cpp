/*
 * Reads keyframed clips from content and sets scene objects to their state at a given time.
 * Playing shows the later of two times, then compares the passes ended at both to decide on the
 * end actions. Showing folds the time into a single pass and hands it to each track. Positions,
 * scales, angles, colours and alphas are blended between keyframes, while sprites and activity
 * switch at them.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/strings.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/modifiers.h"

namespace sb {

template <class T>
void readField(const FieldSource& source, Keyframes<T>& keys) {
    keys.clear();
    for (const FieldSource& member : source.members()) {
        const auto time = parseFloat(member.key());
        // Strictly rising times are what the binary search in `reached` relies on, and they keep
        // the division in `blended` from being by zero.
        if (!time || *time < 0 || (!keys.empty() && *time <= keys.back().time))
            member.reject("keyframes stand under their times in seconds, in rising order");
        Keyframe<T> key{*time};
        // Any record is taken for the long form, so it must hold exactly `to` and `ease`.
        if (member.isRecord()) {
            const auto to = member.member("to");
            const auto ease = member.member("ease");
            if (!to || !ease || member.members().size() != 2)
                member.reject("a keyframe is a value, or {to: value, ease: name}");
            readField(*to, key.value);
            readField(*ease, key.ease);
        } else {
            readField(member, key.value);
        }
        keys.push_back(std::move(key));
    }
}

namespace {

/// The index of the last keyframe that has been reached, or -1.
template <class T>
int reached(const Keyframes<T>& keys, double time) {
    // Finds the first keyframe still ahead; the slack lets one count as reached when rounding
    // leaves the time just short. With keys at 0, 0.5 and 1, time 0.7 finds index 2 and gives 1.
    const auto next = std::ranges::upper_bound(keys, time + Clock::slack, {}, &Keyframe<T>::time);
    return static_cast<int>(next - keys.begin()) - 1;
}

// Needs at least one keyframe. The first value holds before its time and the last one after.
template <class T>
T blended(const Keyframes<T>& keys, Ease ease, double time) {
    const int last = reached(keys, time);
    if (last < 0) return keys.front().value;
    if (last == keys.size() - 1) return keys.back().value;
    const Keyframe<T>& from = keys[last];
    const Keyframe<T>& to = keys[last + 1];
    const auto progress = static_cast<float>((time - from.time) / (to.time - from.time));
    // The ease is that of the keyframe being approached. From 0 at 1 s to 10 at 3 s, time 2 gives
    // a progress of 0.5, and so 5 with a linear ease.
    return mix(from.value, to.value, eased(to.ease.value_or(ease), progress));
}

void showTrack(const Track& track, double time) {
    Object& object = track.of;
    if (!track.position.empty()) object.position = blended(track.position, track.ease, time);
    if (!track.scale.empty()) object.scale = blended(track.scale, track.ease, time);
    if (!track.angle.empty()) object.angle = blended(track.angle, track.ease, time);
    if (!track.color.empty()) object.get<Graphic>()->color = blended(track.color, track.ease, time);
    // Comes after the colour, which also writes the graphic's alpha, so the alpha track has the
    // last word. A `Group` is preferred to the graphic.
    if (!track.alpha.empty()) {
        const Handle<Group> group = object.get<Group>();
        (group ? group->alpha : object.get<Graphic>()->color.a) = blended(track.alpha, track.ease, time);
    }
    // Before the first keyframe the sprite stays as it is, unlike blended values; the same holds
    // for activity.
    if (const int key = reached(track.sprite, time); key >= 0)
        object.get<Image>()->sprite = track.sprite[key].value;
    if (const int key = reached(track.active, time); key >= 0) object.setActive(track.active[key].value);
}

template <class... T>
float endOf(const Keyframes<T>&... keys) {
    return std::max({(keys.empty() ? 0 : keys.back().time)...});
}

// A clip that plays once, or has no duration to divide by, counts 0 or 1. A looping one of 2
// seconds has ended 2 passes at time 5.
double passesEnded(const AnimationClip& clip, double time) {
    if (clip.loop == ClipLoop::Once || clip.duration() == 0) return clip.isOverAt(time);
    return std::floor((time + Clock::slack) / clip.duration());
}

}  // namespace

void Track::describe(RecordSchema<Track>& schema) {
    schema.field("of", &Track::of);
    schema.field("ease", &Track::ease);
    schema.field("position", &Track::position);
    schema.field("scale", &Track::scale);
    schema.field("angle", &Track::angle);
    schema.field("alpha", &Track::alpha);
    schema.field("color", &Track::color);
    schema.field("sprite", &Track::sprite);
    schema.field("active", &Track::active);
}

void readField(const FieldSource& source, Track& track) {
    // Set before the fields are read, so a track that names no object works on its owner.
    track.of = source.owner();
    // The explicit template argument picks the general record reader; a plain call would come back
    // to this overload.
    readField<Track>(source, track);
}

List<std::string> enumNames(ClipLoop) {
    return {"Once", "Restart", "Yoyo"};
}

float AnimationClip::duration() const {
    float end = length;
    for (const Track& t : tracks)
        end = std::max(end, endOf(t.position, t.scale, t.angle, t.alpha, t.color, t.sprite, t.active));
    return end;
}

bool AnimationClip::isOverAt(double time) const {
    // One of no duration has nothing to loop, but lasts into its first frame like any other.
    return (loop == ClipLoop::Once || duration() == 0) && time > 0 && time + Clock::slack >= duration();
}

void AnimationClip::show(double time) const {
    if (loop != ClipLoop::Once) {
        const double passes = passesEnded(*this, time);
        time -= passes * duration();
        // Odd passes run backwards. With a duration of 2, time 2.5 is 0.5 into the second pass and
        // shows 1.5.
        if (loop == ClipLoop::Yoyo && std::fmod(passes, 2) == 1) time = duration() - time;
    }
    for (const Track& track : tracks) {
        if (track.of) showTrack(track, time);
    }
}

void AnimationClip::play(double from, double to) const {
    show(to);
    // Performs the actions once even if several passes ended between the two times, and after
    // `show`, so they act on the updated objects.
    if (passesEnded(*this, to) > passesEnded(*this, from)) perform(onEnd);
}

void AnimationClip::report(ContentReport& report) const {
    for (const Track& track : tracks) {
        if (!track.of) continue;
        const auto require = [&](bool holds, const char* what) {
            report.require(holds, fmt::format("the clip needs {} on {}", what, track.of->path()));
        };
        // These checks mirror what `showTrack` uses without testing.
        const bool drawn = track.of->as<Graphic>() != nullptr;
        require(track.color.empty() || drawn, "something to colour");
        require(track.alpha.empty() || drawn || track.of->as<Group>(), "something to fade");
        require(track.sprite.empty() || track.of->as<Image>(), "an Image");
    }
}

}  // namespace sb
