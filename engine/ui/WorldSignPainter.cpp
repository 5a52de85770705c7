/*
 * Gathers a view's sprites and world labels in one fixed list, sorts it back to front and turns
 * the entries into screen quads and glyphs. A sign is judged by the position of its group: GroupOf
 * finds the group, Walled tests the line of sight to it, and its distance is the first sort key.
 * Sprites then go through a Projector and a SpriteDrawer, labels to UiPainter::PaintWorldLabel.
 * The list is shared static storage, so one Paint must finish before another starts.
 */
#include "engine/ui/WorldSignPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kCircleSteps = 24;  // segments of a full circle

struct Sign {
    float distance;  // of its sorting group from the eye
    int order;
    int kind;        // 0 sprite, 1 label
    int sequence;    // keeps the list's order among equals
    // Borrowed for one Paint. Its real type must match `kind`, which decides the cast when the
    // sign is drawn.
    const Component* item;
};

// Static storage keeps the large array off the stack and avoids an allocation per view. Entries
// past the current count are left over from earlier calls.
std::array<Sign, WorldSignPainter::kMaxSigns>& Signs() {
    static std::array<Sign, WorldSignPainter::kMaxSigns> signs{};
    return signs;
}

// The nearest group wins, starting at the object itself; without one the component's own transform
// is its group.
const Transform& GroupOf(const Component& c) {
    for (const Transform* t = &c.transform(); t; t = t->parent())
        if (t->gameObject().FindComponent<SortingGroup>()) return *t;
    return c.transform();
}

// Whether a still solid of the view's layers stands between the eye and a sign: walls hide
// a bubble; characters and moving bodies passing in front do not. The last stretch before
// the sign is left out, so that the head a bubble floats over does not hide it.
bool Walled(glm::vec3 eye, glm::vec3 sign, LayerMask mask) {
    constexpr float kClearance = 0.3f;
    constexpr int kMaxPassed = 4;  // characters looked past before the sign counts as seen
    glm::vec3 from = eye;
    // Casts at most five rays. If the fifth also hits something to look past, the sign counts as
    // seen.
    for (int i = 0; i <= kMaxPassed; ++i) {
        const glm::vec3 to = sign - from;
        const float reach = glm::length(to) - kClearance;
        // A sign 10 units away is tested over 9.7. One within the clearance is seen at once, which
        // also keeps a zero length out of the division below.
        if (reach <= 0.0f) return false;
        const glm::vec3 direction = to / (reach + kClearance);
        RaycastHit hit;
        if (!Physics::Raycast(from, direction, hit, reach, mask, QueryTriggerInteraction::Ignore)) return false;
        const Collider* c = hit.collider.tryGet();
        if (c && !hit.rigidbody && !dynamic_cast<const CharacterMover*>(c)) return true;
        from = hit.point + direction * 0.01f;  // a ray that starts inside a collider passes it
    }
    return false;
}

// Projects points of one sprite's plane (local x, y; z = 0) to the frame's pixels
// (top-left origin).
class Projector {
public:
    Projector(const glm::mat4& toClip, glm::vec4 viewport, float frameHeight)
        : toClip_(toClip), viewport_(viewport), frameHeight_(frameHeight) {}
    // On false `out` is left unset, so the caller must drop the shape. Unlike text layout, the
    // sprite's plane already has y up and needs no sign change.
    bool operator()(glm::vec2 local, glm::vec2& out) const {
        const glm::vec4 clip = toClip_ * glm::vec4(local.x, local.y, 0.0f, 1.0f);
        if (clip.w <= 1e-4f) return false;  // behind the eye
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        const glm::vec2 up = glm::vec2(viewport_) + (ndc * 0.5f + 0.5f) * glm::vec2(viewport_.z, viewport_.w);
        out = {up.x, frameHeight_ - up.y};
        return true;
    }

private:
    glm::mat4 toClip_;
    glm::vec4 viewport_;
    float frameHeight_;
};

class SpriteDrawer {
public:
    // The projector is held by reference and must outlive the drawer.
    SpriteDrawer(Renderer& r, const Projector& project, glm::vec2 size) : r_(r), project_(project), size_(size) {}

    void Draw(const SpriteShape& s, glm::vec4 color) {
        switch (s.kind) {
            case SpriteShape::Kind::Rect: return Quad(Box(s.min), Box({s.max.x, s.min.y}), Box(s.max), Box({s.min.x, s.max.y}), color);
            case SpriteShape::Kind::Circle: return Fan(Box(s.center), Scale(s.radius), 0.0f, 2.0f * kPi, color);
            case SpriteShape::Kind::Arc: return Arc(s, color);
            case SpriteShape::Kind::Polygon:
                // A fan from the first point: five points give three triangles, fewer than three
                // give none. Writing i + 1 < size() avoids the unsigned wrap of size() - 1 on an
                // empty list.
                for (size_t i = 1; i + 1 < s.points.size(); ++i)
                    Quad(Box(s.points[0]), Box(s.points[i]), Box(s.points[i + 1]), Box(s.points[i + 1]), color);
                return;
            case SpriteShape::Kind::RoundedBox: return RoundedBox(s.radius, color);
        }
    }

private:
    // Box units (0..1 from the bottom-left) to the plane's local units, centred.
    glm::vec2 Box(glm::vec2 p) const { return (p - 0.5f) * size_; }
    // Scales each axis by itself, so a circle of radius 0.5 in a 4 by 2 box becomes an ellipse of
    // 2 by 1.
    glm::vec2 Scale(float r) const { return size_ * r; }

    void Quad(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, glm::vec4 color) {
        glm::vec2 q[4];
        if (!project_(a, q[0]) || !project_(b, q[1]) || !project_(c, q[2]) || !project_(d, q[3])) return;
        r_.DrawUiQuad(q, color);
    }

    void Fan(glm::vec2 centre, glm::vec2 radius, float from, float to, glm::vec4 color) {
        const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / (2.0f * kPi) * kCircleSteps)));
        for (int i = 0; i < steps; ++i) {
            // Worked out from i rather than summed, so one slice's end equals the next one's start
            // and no gap opens.
            const float a0 = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
            const float a1 = from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(steps);
            const glm::vec2 p0 = centre + radius * glm::vec2(std::cos(a0), std::sin(a0));
            const glm::vec2 p1 = centre + radius * glm::vec2(std::cos(a1), std::sin(a1));
            Quad(centre, p0, p1, p1, color);
        }
    }

    void Arc(const SpriteShape& s, glm::vec4 color) {
        const float from = s.from * kPi / 180.0f, to = s.to * kPi / 180.0f;
        const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / (2.0f * kPi) * kCircleSteps)));
        const glm::vec2 c = Box(s.center);
        // The stroke straddles the radius: 0.4 with thickness 0.2 runs from 0.3 to 0.5. A stroke
        // too thick for its radius is clamped to a solid wedge.
        const glm::vec2 outer = Scale(s.radius + s.thickness * 0.5f), inner = Scale(std::max(0.0f, s.radius - s.thickness * 0.5f));
        for (int i = 0; i < steps; ++i) {
            const float a0 = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
            const float a1 = from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(steps);
            const glm::vec2 d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
            Quad(c + outer * d0, c + outer * d1, c + inner * d1, c + inner * d0, color);
        }
    }

    // Corners of `radius` world units whatever the size: the sliced look.
    void RoundedBox(float radius, glm::vec4 color) {
        const glm::vec2 h = size_ * 0.5f;
        // Limited to half the shorter side, so corners cannot cross: a 2 by 1 box with radius 0.8
        // gets 0.5.
        const float r = std::min({radius, h.x, h.y});
        // The middle slab has full height, the side slabs stop at the corners and fans fill the
        // rest. The pieces meet without overlapping, so a translucent colour is laid down once.
        Quad({-h.x + r, -h.y}, {h.x - r, -h.y}, {h.x - r, h.y}, {-h.x + r, h.y}, color);
        if (r <= 0.0f) return;
        Quad({-h.x, -h.y + r}, {-h.x + r, -h.y + r}, {-h.x + r, h.y - r}, {-h.x, h.y - r}, color);
        Quad({h.x - r, -h.y + r}, {h.x, -h.y + r}, {h.x, h.y - r}, {h.x - r, h.y - r}, color);
        const glm::vec2 rr{r, r};
        Fan({h.x - r, h.y - r}, rr, 0.0f, kPi * 0.5f, color);
        Fan({-h.x + r, h.y - r}, rr, kPi * 0.5f, kPi, color);
        Fan({-h.x + r, -h.y + r}, rr, kPi, kPi * 1.5f, color);
        Fan({h.x - r, -h.y + r}, rr, kPi * 1.5f, kPi * 2.0f, color);
    }

    Renderer& r_;
    const Projector& project_;
    glm::vec2 size_;
};

// The sprite is used without a null check: Paint lists only renderers that have one.
void PaintSprite(Renderer& renderer, const SpriteRenderer& sr, const glm::mat4& viewProjection, glm::vec4 viewport) {
    const Sprite* sprite = sr.sprite.tryGet();
    const Projector project(viewProjection * sr.transform().localToWorldMatrix(), viewport,
                            static_cast<float>(renderer.frameSize().y));
    SpriteDrawer drawer(renderer, project, sr.drawnSize());
    for (const SpriteShape& s : sprite->shapes) {
        const glm::vec4 color = s.color * sr.color;
        if (color.w > 0.0f) drawer.Draw(s, color);
    }
}

}  // namespace

void WorldSignPainter::Paint(Renderer& renderer, const RenderView& view) {
    const glm::vec2 frame(renderer.frameSize());
    const glm::vec4 viewport{view.viewport.x * frame.x, view.viewport.y * frame.y, view.viewport.z * frame.x,
                             view.viewport.w * frame.y};
    const glm::mat4 viewProjection = view.projection * view.view;
    auto& signs = Signs();
    int n = 0;
    // A bubble's parts share their group: one look past the walls serves them all.
    const Transform* lastGroup = nullptr;
    bool lastWalled = false;
    // The cheap count and layer tests come before the ray casts. The wall result is reused only
    // while consecutive items share a group, so a group met again later is tested again.
    auto add = [&](const Component& c, int order, int kind) {
        if (n >= kMaxSigns || !view.cullingMask.Contains(c.gameObject().layer())) return;
        const Transform& group = GroupOf(c);
        const glm::vec3 at = group.position();
        if (&group != lastGroup) {
            lastGroup = &group;
            lastWalled = Walled(view.position, at, view.cullingMask);
        }
        if (lastWalled) return;
        // Measured to the group, not the part, so parts of one group get exactly equal distances
        // and fall through to the later sort keys.
        const float d = glm::length(at - view.position);
        signs[static_cast<size_t>(n)] = Sign{d, order, kind, n, &c};
        ++n;
    };
    for (const SpriteRenderer* sr : SpriteRenderer::enabledRenderers())
        if (sr->isActiveAndEnabled() && sr->sprite && sr->color.w > 0.0f) add(*sr, sr->sortingOrder, 0);
    for (const TextLabel* label : TextLabel::enabledLabels())
        if (UiPainter::IsWorldLabel(*label)) add(*label, 0, 1);
    // A sign at 12 is drawn before a group at 8; within that group a sprite of order 0 comes
    // first, then the label, then a sprite of order 1. std::sort is not stable, so `sequence`
    // settles full ties.
    std::sort(signs.begin(), signs.begin() + n, [](const Sign& a, const Sign& b) {
        if (a.distance != b.distance) return a.distance > b.distance;
        if (a.order != b.order) return a.order < b.order;
        if (a.kind != b.kind) return a.kind < b.kind;
        return a.sequence < b.sequence;
    });
    for (int i = 0; i < n; ++i) {
        const Sign& s = signs[static_cast<size_t>(i)];
        if (s.kind == 0) PaintSprite(renderer, *static_cast<const SpriteRenderer*>(s.item), viewProjection, viewport);
        else UiPainter::PaintWorldLabel(renderer, *static_cast<const TextLabel*>(s.item), viewProjection, viewport);
    }
}

}  // namespace engine
