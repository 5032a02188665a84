/*
 * Draws a turning page by cutting its flat pictures into strips and bending each round a cylinder.
 * The constructor settles the direction of the pull, the radius and the line where the paper
 * lifts, and all later steps measure depth from that line. Drawing goes from back to front: the
 * shadow under the roll, the front face, the shadow of the flap, then the back face.
 */
#include "engine/graphics/page_curl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sb {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
// Stands for the open end of the two flat strips, so every depth on a page must stay below it.
constexpr float far = 1e5f;
// Gives the perspective: a point raised by 180 is enlarged 1.1 times.
constexpr float eyeHeight = 1800;
constexpr int stripsPerFace = 8;

void fill(DrawList& list, const SpriteRef& sprite, const std::vector<Vertex>& polygon, const Affine& place,
          Color shade) {
    std::vector<int> fan;
    // Five corners give 0 1 2, 0 2 3 and 0 3 4. This needs a convex polygon, which a triangle or
    // rectangle remains after straight cuts. Fewer than three corners draw nothing.
    for (int i = 2; i < std::ssize(polygon); ++i) fan.insert(fan.end(), {0, i - 1, i});
    list.mesh(sprite, polygon, fan, place, shade);
}

}  // namespace

PageCurl::PageCurl(Vec2 pageSize, Vec2 grip, Vec2 held) : size_(pageSize) {
    const Vec2 spineEnds[] = {{0, size_.y / 2}, {0, -size_.y / 2}};
    for (const Vec2 end : spineEnds) {
        // Paper does not stretch, so the held point may be no further from a spine end than the
        // grip is.
        held = end + normalized(held - end) * std::min(distance(held, end), distance(grip, end));
    }
    const float pulled = distance(grip, held);
    if (pulled > 0) outward_ = (grip - held) / pulled;
    // The roll swells as the page lifts, and flattens as it lands.
    const float swell = std::max(0.0f, std::sin(pi * pulled / (2 * size_.x)));
    // The roll uses up `pi * radius_` of paper, which the second bound keeps within the distance
    // pulled. The lower bound is there because `bent` divides by the radius.
    radius_ = std::max(0.01f, std::min(size_.x * 0.13f * std::sqrt(swell), pulled / pi));
    // Puts the grip exactly where it is held. Say the grip lies at 300 along `outward_`, is pulled
    // 200, and the roll takes 40: the line is at 180, the grip's depth is 120, and it comes back
    // 80 behind the line, at 100.
    liftsAt_ = dot(grip, outward_) - (pulled + pi * radius_) / 2;
    // The line may not pass behind either spine end, or bound paper would lift.
    for (const Vec2 end : spineEnds) liftsAt_ = std::max(liftsAt_, dot(end, outward_));
}

// Up to depth 0 the paper stays put. Then it climbs round the cylinder for half a turn, and any
// overhang runs back flat at twice the radius. With radius 10 and 20 of overhang, a point ends 20
// behind the line at height 20. Light falls to 0.55 at the quarter turn and is full again at the
// half.
Vertex PageCurl::bent(Vertex flat) const {
    const float depth = depthOf(flat.position);
    const float angle = std::clamp(depth / radius_, 0.0f, pi);
    const float overhang = std::max(0.0f, depth - pi * radius_);
    const float reach = std::min(depth, 0.0f) + radius_ * std::sin(angle) - overhang;
    const float height = radius_ * (1 - std::cos(angle));
    const float light = 1 - 0.45f * std::pow(std::abs(std::sin(angle)), 3.0f);
    return {(flat.position + outward_ * (reach - depth)) * (1 + height / eyeHeight), flat.uv,
            (flat.color * light).withAlpha(flat.color.a)};
}

PageCurl::Polygon PageCurl::between(const Polygon& whole, float from, float to) const {
    const auto cut = [this](const Polygon& polygon, float depth, float keptSide) {
        Polygon kept;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vertex& a = polygon[i];
            const Vertex& b = polygon[(i + 1) % polygon.size()];
            const float aIn = (depthOf(a.position) - depth) * keptSide;
            const float bIn = (depthOf(b.position) - depth) * keptSide;
            if (aIn >= 0) kept.push_back(a);
            if ((aIn >= 0) == (bIn >= 0)) continue;
            // The ends lie on different sides, so the divisor is not zero. With 3 and -1 the cut
            // is three quarters of the way to `b`.
            const float way = aIn / (aIn - bIn);
            kept.push_back(
                {mix(a.position, b.position, way), mix(a.uv, b.uv, way), mix(a.color, b.color, way)});
        }
        return kept;
    };
    return cut(cut(whole, from, 1), to, -1);
}

PageCurl::Polygon PageCurl::outline(Color color) const {
    const float top = size_.y / 2;
    return {{{0, -top}, {}, color},
            {{size_.x, -top}, {}, color},
            {{size_.x, top}, {}, color},
            {{0, top}, {}, color}};
}

template <class Use>
void PageCurl::bend(const Polygon& flat, bool isBack, Use use) const {
    // The front shows up to a quarter turn and the back from there on. Each has one strip that lies flat.
    const auto edge = [&](int strip) {
        if (strip < 0) return -far;
        return strip > 2 * stripsPerFace ? far
                                         : pi * radius_ * static_cast<float>(strip) / (2 * stripsPerFace);
    };
    const auto [least, most] =
        std::ranges::minmax(flat, {}, [this](const Vertex& v) { return depthOf(v.position); });
    // The front takes strips -1 to 7, where -1 is the flat part before the line. The back takes 8
    // to 16, where 16 is the flat overhang.
    const int first = isBack ? stripsPerFace : -1;
    for (int strip = first; strip <= first + stripsPerFace; ++strip) {
        if (edge(strip) > depthOf(most.position) || edge(strip + 1) < depthOf(least.position)) continue;
        Polygon piece = between(flat, edge(strip), edge(strip + 1));
        for (Vertex& vertex : piece) vertex = bent(vertex);
        use(piece);
    }
}

void PageCurl::drawFace(DrawList& list, const DrawList& face, bool isBack, const Affine& place,
                        Color shade) const {
    for (const DrawList::Batch& batch : face.batches()) {
        list.setSilhouette(batch.silhouette);
        for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
            Polygon triangle;
            for (const int index : std::span(face.indices()).subspan(i, 3)) {
                triangle.push_back(face.vertices()[index]);
                // The back is given as it will lie on the left, so it is mirrored onto the sheet
                // before bending.
                if (isBack) triangle.back().position.x *= -1;
            }
            bend(triangle, isBack,
                 [&](const Polygon& piece) { fill(list, batch.sprite, piece, place, shade); });
        }
    }
    list.setSilhouette(false);
}

void PageCurl::draw(DrawList& list, const DrawList& front, const DrawList& back, const Affine& place,
                    Color shade) const {
    const float shadowReach = 2.8f * radius_;
    Polygon underRoll = between(outline(Color::black), 0, shadowReach);
    // Fades from 0.7 at the line to nothing at the end of its reach.
    for (Vertex& vertex : underRoll) vertex.color.a = 0.7f * (1 - depthOf(vertex.position) / shadowReach);
    fill(list, nullptr, underRoll, place, shade);

    drawFace(list, front, false, place, shade);

    // Faint copies of the flap, each a little further out, add up to a soft shadow.
    for (int copy = 1; copy <= 8; ++copy) {
        // The copies shift by 0.05 to 0.4 of the radius. The back face, drawn afterwards, covers
        // all but their fringe.
        const Affine cast{.origin =
                              (Vec2{0, -0.5f} - outward_) * (radius_ * 0.05f * static_cast<float>(copy))};
        bend(outline(Color::black.withAlpha(0.045f)), true,
             [&](const Polygon& piece) { fill(list, nullptr, piece, place * cast, shade); });
    }
    drawFace(list, back, true, place, shade);
}

}  // namespace sb
