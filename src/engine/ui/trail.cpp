/*
 * Remembers where its object has been and draws a tapering line through those marks. Recording
 * runs in fixed steps and late frames, drops marks that are too old and adds the new position in
 * the ground's own coordinates. Drawing turns the marks into one mesh and hands it over with the
 * ground's present transform, so the line follows when the ground moves.
 */
#include "engine/ui/trail.h"

#include <algorithm>
#include <vector>

#include "engine/base/clock.h"
#include "engine/graphics/draw_list.h"

namespace sb {
namespace {

/// Triangles of plain colour.
struct Shapes {
    // Every triangle shares the first point, so the outline must be convex. Four points give the
    // triangles 0-1-2 and 0-2-3, counted from where this shape's vertices begin.
    void addFan(const List<Vec2>& outline) {
        const int first = static_cast<int>(vertices.size());
        for (const Vec2 point : outline) vertices.push_back({point});
        for (int i = 2; i < outline.size(); ++i)
            indices.insert(indices.end(), {first, first + i - 1, first + i});
    }

    void addDisc(Vec2 centre, float radius) {
        List<Vec2> rim;
        for (int degrees = 0; degrees < 360; degrees += 30)
            rim.push_back(centre + rotated({radius, 0}, static_cast<float>(degrees)));
        addFan(rim);
    }

    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace

void Trail::describe(Schema<Trail>& schema) {
    schema.field("startWidth", &Trail::startWidth);
    schema.field("endWidth", &Trail::endWidth);
    schema.field("time", &Trail::time);
    schema.field("ground", &Trail::ground);
}

void Trail::record() {
    expire();
    const auto toGround = ground ? ground->toWorld().inverse() : Affine{};
    // A ground whose transform cannot be inverted, such as one scaled to zero, gets no mark.
    if (!toGround) return;
    const Vec2 here = (*toGround)(object().worldPosition());
    // An object that rests or barely moves adds nothing.
    if (!marks_.empty() && distance(marks_.back().point, here) < 0.5f) return;
    // A lasting line needs only its corners.
    if (time <= 0 && marks_.size() >= 2) {
        const Vec2 last = marks_.back().point;
        const Vec2 heading = normalized(last - marks_[marks_.size() - 2].point);
        // When the way goes straight on, to within about 0.8 degrees, the middle mark is dropped:
        // (0,0), (10,0) and then (20,0) leaves (0,0) and (20,0). Timed lines keep such marks,
        // since each part must expire by itself.
        if (dot(heading, normalized(here - last)) > 0.9999f) marks_.pop_back();
    }
    marks_.push_back({here, gameClock().now()});
}

void Trail::expire() {
    if (time > 0) marks_.removeIf([this](const Mark& mark) { return mark.time + time < gameClock().now(); });
}

void Trail::draw(DrawList& list, const Affine&, Color shade) const {
    if (marks_.size() < 2) return;
    // The distance from the oldest mark to each mark, along the line.
    List<float> along{0};
    for (int i = 1; i < marks_.size(); ++i)
        along.push_back(along.back() + distance(marks_[i - 1].point, marks_[i].point));
    const auto radius = [&](int i) {
        // The oldest mark gets endWidth and the newest startWidth. With marks at distances 0, 30
        // and 40, the middle one is three quarters of the way to startWidth. Halving turns a width
        // into a radius.
        return mix(endWidth, startWidth, along[i] / along.back()) * canvasUnitsPerWorldUnit / 2;
    };

    Shapes shapes;
    shapes.addDisc(marks_[0].point, radius(0));
    for (int i = 1; i < marks_.size(); ++i) {
        const Vec2 from = marks_[i - 1].point;
        const Vec2 to = marks_[i].point;
        const Vec2 side = rotated(normalized(to - from), 90);
        shapes.addFan({from + side * radius(i - 1), from - side * radius(i - 1), to - side * radius(i),
                       to + side * radius(i)});
        // Discs round off the ends and fill the wedge that two straight pieces leave open at a
        // corner.
        shapes.addDisc(to, radius(i));
    }
    list.mesh({}, shapes.vertices, shapes.indices, ground ? ground->toWorld() : Affine{}, shade);
}

SB_COMPONENT(Trail);

}  // namespace sb
