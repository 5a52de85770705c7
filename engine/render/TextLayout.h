#pragma once
// Lays out rich text: <color=#RRGGBB> (or #RRGGBBAA) ... </color> and <b> ... </b>, nested;
// any other '<' is a plain character. Lines break at '\n' and, with a wrap width, at the
// last space that fits (a word longer than the line breaks where it must). Sizes come
// from the real font metrics, so this works headless.
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Font.h"

namespace engine {

struct TextStyle {
    float fontSize = 36.0f;  // pixels per em
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};  // outside <color> tags
    bool bold = false;                        // outside <b> tags
    float wrapWidth = 0.0f;  // pixels; 0: lines break only at '\n'
    // The box the text is placed in (pixels; 0: the text's own width or height) and where
    // in it: x 0 left, 0.5 centred, 1 right; y 0 top, 0.5 middle, 1 bottom. Text larger
    // than its box overflows it on the sides the alignment says.
    glm::vec2 box{0.0f};
    glm::vec2 align{0.0f};
};

struct PlacedGlyph {
    const Glyph* glyph;  // valid for the run
    glm::vec2 pen;       // on the baseline, pixels from the box's top-left, y down
    float fontSize;
    glm::vec4 color;
    bool bold;
};

struct TextMetrics {
    glm::vec2 size{0.0f};  // pixels: the widest line, and the lines' height
    int lineCount = 0;
};

// Receives the visible glyphs of a layout in text order.
class GlyphSink {
public:
    virtual ~GlyphSink() = default;
    virtual void Place(const PlacedGlyph& glyph) = 0;
};

// Lays the text out; `sink` (if any) receives the glyphs. Allocates nothing once a text
// of as many lines has been laid out before.
TextMetrics LayoutText(std::string_view text, const TextStyle& style, GlyphSink* sink = nullptr);

// The text without its mark-up tags.
std::string StripRichText(std::string_view text);

}  // namespace engine
