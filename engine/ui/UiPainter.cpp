/*
 * Turns canvas UI and world labels into rectangles, quads and glyphs queued on the Renderer. Paint
 * finds canvases through the active graphics and labels below them, gathers them in a Painter that
 * lives for that one call, and has it sort them and walk each hierarchy. World labels take another
 * path: the text layout hands glyphs to a WorldSink, which projects them through the camera. Both
 * paths end with y flipped on the frame height, because the renderer counts it downwards.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/FrameLayers.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldSignPainter.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
// The frame round the selected control, so keyboard and gamepad players see where they are.
constexpr glm::vec4 kSelectionColor{1.0f, 0.85f, 0.3f, 1.0f};
constexpr float kSelectionWidth = 4.0f;  // pixels

// The search starts at the object itself, so a canvas counts for components beside it. Whether the
// canvas is enabled is left to Painter::Add.
Canvas* NearestCanvas(const GameObject& g) {
    for (const Transform* t = &g.transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().FindComponent<Canvas>()) return c;
    return nullptr;
}

class Painter {
public:
    explicit Painter(Renderer& r) : r_(r), screenHeight_(static_cast<float>(r.frameSize().y)) {
        if (const EventSystem* es = EventSystem::Current()) selected_ = es->currentSelectedGameObject();
    }

    // Takes null so that Paint can pass NearestCanvas straight in. Canvases past kMaxCanvases are
    // ignored.
    void Add(Canvas* c) {
        if (!c || !c->isActiveAndEnabled()) return;
        for (int i = 0; i < count_; ++i)
            if (canvases_[static_cast<size_t>(i)] == c) return;
        if (count_ < UiPainter::kMaxCanvases) canvases_[static_cast<size_t>(count_++)] = c;
    }

    // Equal orders keep the order of Add: 2, 0, 2, 1 becomes 0, 1, 2, 2 with the first 2 still
    // ahead.
    void PaintAll() {
        // Insertion sort: stable, and it allocates nothing.
        for (int i = 1; i < count_; ++i)
            for (int j = i; j > 0 && canvases_[j - 1]->sortingOrder > canvases_[j]->sortingOrder; --j)
                std::swap(canvases_[j - 1], canvases_[j]);
        for (int i = 0; i < count_; ++i) Visit(canvases_[static_cast<size_t>(i)]->gameObject(), true);
    }

private:
    void Visit(const GameObject& g, bool canvasRoot) {
        if (!g.activeInHierarchy()) return;
        // A nested canvas waits for its own entry in the list. canvasRoot exempts the starting
        // object, whose own canvas would otherwise end the walk at once.
        if (!canvasRoot && g.FindComponent<Canvas>()) return;
        for (const auto& c : g.components()) {
            if (!c->enabled()) continue;
            if (auto* image = dynamic_cast<const Image*>(c.get())) DrawImage(*image);
            else if (auto* raw = dynamic_cast<const RawImage*>(c.get())) DrawRawImage(*raw);
            else if (auto* label = dynamic_cast<const TextLabel*>(c.get())) DrawLabel(*label);
        }
        // Compared by address only. The frame covers the object's own graphics but not its
        // children, which are visited next.
        if (&g == selected_) DrawSelectionFrame(g);
        const Transform& t = g.transform();
        for (int i = 0; i < t.childCount(); ++i) Visit(t.GetChild(i).gameObject(), false);
    }

    // The rectangle in the renderer's space: top-left corner, y down.
    bool ScreenRect(const GameObject& g, glm::vec2& topLeft, glm::vec2& size) const {
        const RectTransform* rt = g.FindComponent<RectTransform>();
        if (!rt) return false;
        const Rect r = rt->rect();
        // rect() counts y from the bottom, so a frame 1080 high with min.y 100 and height 50 gives
        // a top of 930.
        topLeft = {r.min.x, screenHeight_ - r.min.y - r.size.y};
        size = r.size;
        return size.x > 0.0f && size.y > 0.0f;
    }

    void DrawSelectionFrame(const GameObject& g) {
        glm::vec2 p, s;
        if (!ScreenRect(g, p, s)) return;
        const float w = kSelectionWidth;
        // The strips lie outside the rectangle, and only the top and bottom ones take in the
        // corners, so none overlap: a 100 by 40 control gets two of 108 by 4 and two of 4 by 40.
        r_.DrawUiRect({p.x - w, p.y - w}, {s.x + 2 * w, w}, kSelectionColor);
        r_.DrawUiRect({p.x - w, p.y + s.y}, {s.x + 2 * w, w}, kSelectionColor);
        r_.DrawUiRect({p.x - w, p.y}, {w, s.y}, kSelectionColor);
        r_.DrawUiRect({p.x + s.x, p.y}, {w, s.y}, kSelectionColor);
    }

    void DrawImage(const Image& image) {
        const glm::vec4 color = image.shownColor();
        glm::vec2 p, s;
        if (color.w <= 0.0f || !ScreenRect(image.gameObject(), p, s)) return;
        if (image.imageType == Image::Type::Simple) return r_.DrawUiRect(p, s, color);
        const float fill = image.fillAmount();
        if (fill <= 0.0f) return;
        switch (image.fillMethod) {
            case Image::FillMethod::Horizontal: return r_.DrawUiRect(p, {s.x * fill, s.y}, color);
            case Image::FillMethod::Vertical:
                // Fills from the bottom up: at height 200 and fill 0.25 the bar starts 150 down
                // and is 50 high.
                return r_.DrawUiRect({p.x, p.y + s.y * (1.0f - fill)}, {s.x, s.y * fill}, color);
            case Image::FillMethod::Radial360: return DrawPie(p, s, fill, color);
        }
    }

    // Clockwise from the top, as far as `fill` of the full turn, clipped to the rectangle.
    void DrawPie(glm::vec2 p, glm::vec2 s, float fill, glm::vec4 color) {
        const glm::vec2 centre = p + s * 0.5f;
        // Follows the angle from the centre to the side it meets first. For a direction parallel
        // to a pair of sides, 1e9 avoids a division by zero and loses the min.
        auto edgePoint = [&](float angle) {
            const glm::vec2 d{std::sin(angle), -std::cos(angle)};  // y down: -cos is up
            const float tx = std::abs(d.x) > 1e-6f ? s.x * 0.5f / std::abs(d.x) : 1e9f;
            const float ty = std::abs(d.y) > 1e-6f ? s.y * 0.5f / std::abs(d.y) : 1e9f;
            return centre + d * std::min(tx, ty);
        };
        // Steps, plus the corners so that the clipped edge stays straight.
        std::array<float, 72> angles{};
        // At most 65 steps, 4 corners and the end are stored, 70 in all, so the 72 slots suffice
        // for any fill.
        int n = 0;
        const float end = fill * 2.0f * kPi;
        for (int k = 0; k <= 64; ++k) {
            const float a = static_cast<float>(k) * 2.0f * kPi / 64.0f;
            if (a >= end) break;
            angles[static_cast<size_t>(n++)] = a;
        }
        // Angles start at the top, hence x before y: a 200 by 100 box has its first corner at
        // about 63 degrees.
        const float corner = std::atan2(s.x, s.y);
        for (float a : {corner, kPi - corner, kPi + corner, 2.0f * kPi - corner})
            if (a < end) angles[static_cast<size_t>(n++)] = a;
        angles[static_cast<size_t>(n++)] = end;
        // The corners were appended after the steps, but slices need neighbouring angles. A
        // quarter fill of a square sorts 16 steps, one corner and the end into 17 triangles.
        std::sort(angles.begin(), angles.begin() + n);
        for (int i = 0; i + 1 < n; ++i) {
            const glm::vec2 a = edgePoint(angles[static_cast<size_t>(i)]);
            const glm::vec2 b = edgePoint(angles[static_cast<size_t>(i + 1)]);
            const glm::vec2 quad[4] = {centre, a, b, b};
            r_.DrawUiQuad(quad, color);
        }
    }

    void DrawRawImage(const RawImage& raw) {
        const glm::vec4 color = raw.shownColor();
        glm::vec2 p, s;
        if (color.w <= 0.0f || !ScreenRect(raw.gameObject(), p, s)) return;
        const RenderTexture* tex = raw.texture.tryGet();
        if (!tex) return r_.DrawUiRect(p, s, color);
        const glm::vec4 uv = raw.uvRect;
        r_.DrawUiRect(p, s, color, r_.TargetFor(*tex).texture(), {uv.x, uv.y + uv.w, uv.x + uv.z, uv.y});
    }

    void DrawLabel(const TextLabel& label) {
        glm::vec2 p, s;
        if (label.text().empty() || label.color.w <= 0.0f || !ScreenRect(label.gameObject(), p, s)) return;
        // Not null here: ScreenRect has just succeeded, and it needs the same component.
        const RectTransform* rt = label.gameObject().FindComponent<RectTransform>();
        const float scale = rt->scaleFactor();
        TextStyle style;
        style.fontSize = label.fontSize * scale;
        style.color = label.color;
        style.wrapWidth = label.wordWrapping ? s.x : 0.0f;
        style.box = s;
        const int a = static_cast<int>(label.alignment);
        // Alignment values run row by row, three to a row: 5 is column 2, row 1, so {1.0, 0.5}.
        // The division must stay an integer one.
        style.align = {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
        r_.DrawText(label.text(), style, p);
    }

    Renderer& r_;
    float screenHeight_;
    const GameObject* selected_ = nullptr;
    std::array<Canvas*, UiPainter::kMaxCanvases> canvases_{};
    int count_ = 0;
};

// Glyphs of a world label, projected to the frame's pixels (top-left origin).
class WorldSink : public GlyphSink {
public:
    WorldSink(Renderer& r, const glm::mat4& toClip, glm::vec2 blockAnchor, glm::vec4 viewport, float frameHeight)
        : r_(r), toClip_(toClip), anchor_(blockAnchor), viewport_(viewport), frameHeight_(frameHeight) {}
    void Place(const PlacedGlyph& p) override {
        const Glyph& g = *p.glyph;
        glm::vec2 c[4];
        const glm::vec2 e[4] = {{g.x0, g.y0}, {g.x1, g.y0}, {g.x1, g.y1}, {g.x0, g.y1}};
        for (int i = 0; i < 4; ++i) {
            // Moves the anchor to the origin and scales to world units: with anchor {20, 5}, the
            // point {40, 5} lands 2 units to the right.
            const glm::vec2 local = (p.pen + e[i] * p.fontSize - anchor_) / UiPainter::kWorldLabelUnits;
            const glm::vec4 clip = toClip_ * glm::vec4(local.x, -local.y, 0.0f, 1.0f);
            // One such corner drops the whole glyph, since dividing by a w near or below zero
            // would throw it across the screen.
            if (clip.w <= 1e-4f) return;  // behind the eye
            const glm::vec2 ndc = glm::vec2(clip) / clip.w;
            const glm::vec2 up = glm::vec2(viewport_) + (ndc * 0.5f + 0.5f) * glm::vec2(viewport_.z, viewport_.w);
            c[i] = {up.x, frameHeight_ - up.y};
        }
        r_.DrawGlyph(c, g, p.color, p.bold);
    }

private:
    Renderer& r_;
    glm::mat4 toClip_;
    glm::vec2 anchor_;
    glm::vec4 viewport_;
    float frameHeight_;
};

// Run for its side effect: the initialiser sets both hooks, and the bool only gives it something
// to initialise.
[[maybe_unused]] const bool kRegistered = [] {
    FrameLayers& layers = FrameLayers::Get();
    layers.paintWorldText = &WorldSignPainter::Paint;
    layers.paintUi = &UiPainter::Paint;
    return true;
}();

}  // namespace

bool UiPainter::IsWorldLabel(const TextLabel& label) {
    return label.isActiveAndEnabled() && !label.text().empty() && label.color.w > 0.0f &&
           !NearestCanvas(label.gameObject());
}

void UiPainter::PaintWorldLabel(Renderer& renderer, const TextLabel& label, const glm::mat4& viewProjection,
                                glm::vec4 viewport) {
    TextStyle style;
    style.fontSize = label.fontSize;
    style.color = label.color;
    const int a = static_cast<int>(label.alignment);
    style.align = {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
    // This first layout only measures. The sink needs its anchor before the first glyph, so the
    // text is laid out twice: a 40 by 10 block aligned {0.5, 0.5} is anchored at {20, 5}.
    const glm::vec2 size = LayoutText(label.text(), style).size;
    WorldSink sink(renderer, viewProjection * label.transform().localToWorldMatrix(), size * style.align, viewport,
                   static_cast<float>(renderer.frameSize().y));
    LayoutText(label.text(), style, &sink);
}

void UiPainter::PaintWorldText(Renderer& renderer, const RenderView& view) {
    const glm::vec2 frame(renderer.frameSize());
    const glm::vec4 viewport{view.viewport.x * frame.x, view.viewport.y * frame.y, view.viewport.z * frame.x,
                             view.viewport.w * frame.y};
    const glm::mat4 viewProjection = view.projection * view.view;
    for (TextLabel* label : TextLabel::enabledLabels()) {
        if (!IsWorldLabel(*label) || !view.cullingMask.Contains(label->gameObject().layer())) continue;
        PaintWorldLabel(renderer, *label, viewProjection, viewport);
    }
}

void UiPainter::Paint(Renderer& renderer) {
    Painter painter(renderer);
    // The order of adding settles ties in sortingOrder, so canvases found through graphics precede
    // those found only through labels.
    if (const UiSystem* ui = UiSystem::Current())
        for (Graphic* g : ui->graphics())
            if (g->isActiveAndEnabled()) painter.Add(NearestCanvas(g->gameObject()));
    for (TextLabel* label : TextLabel::enabledLabels())
        if (label->isActiveAndEnabled()) painter.Add(NearestCanvas(label->gameObject()));
    painter.PaintAll();
}

}  // namespace engine
