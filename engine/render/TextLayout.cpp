/*
 * Turns marked-up text into placed glyphs in two passes over the same characters. A reader
 * consumes the tags and keeps the current colour and weight, so both passes see only visible
 * characters and their byte offsets. The first pass records line breaks and widths in a shared
 * list; the second uses those widths to align each line and hands the glyphs to the sink.
 * Stripping the mark-up uses the same reader, so it agrees with the layout on what counts as a
 * tag.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr int kMaxColourDepth = 8;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA", quoted or not.
bool ParseColour(std::string_view s, glm::vec4& out) {
    // The size test keeps a lone quote from being taken as both the opening and the closing one.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float c[4] = {1, 1, 1, 1};
    // "#FF8000" has 7 characters, so k runs over 0, 1 and 2 and gives 1.0, 128/255 and 0; alpha
    // keeps its 1. With 9 characters a fourth turn reads alpha.
    for (size_t k = 0; k * 2 + 1 < s.size(); ++k) {
        const int hi = HexDigit(s[1 + k * 2]), lo = HexDigit(s[2 + k * 2]);
        if (hi < 0 || lo < 0) return false;
        c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// Walks the characters of rich text, taking the tags into its state.
class RichTextReader {
public:
    // Keeps a view and a reference, not copies: the text and the style must outlive the reader.
    RichTextReader(std::string_view text, const TextStyle& style) : text_(text), style_(style) {}

    // The next character (false at the end); `offset` is its first byte.
    bool Next(char32_t& cp, size_t& offset) {
        while (pos_ < text_.size()) {
            if (text_[pos_] == '<' && TakeTag()) continue;
            offset = pos_;
            cp = NextCodepoint(text_.data(), text_.size(), pos_);
            return true;
        }
        return false;
    }
    bool bold() const { return style_.bold || boldDepth_ > 0; }
    glm::vec4 color() const {
        if (depth_ == 0) return style_.color;
        glm::vec4 c = colours_[depth_ - 1];
        // The tag's alpha is scaled by the style's, so fading a label fades its coloured parts
        // too: 0.5 in both gives 0.25.
        c.w *= style_.color.w;
        return c;
    }

private:
    // Takes the tag at pos_ and steps past it, or returns false with pos_ unmoved, and Next then
    // hands out the '<' as a character.
    bool TakeTag() {
        const size_t close = text_.find('>', pos_);
        // Limits how long a tag can be. The longest colour form, quoted with alpha, has its '>' 18
        // bytes after the '<', well within the limit.
        if (close == std::string_view::npos || close - pos_ > 32) return false;
        const std::string_view tag = text_.substr(pos_ + 1, close - pos_ - 1);
        glm::vec4 c;
        if (tag == "b") {
            ++boldDepth_;
        } else if (tag == "/b") {
            // A closing tag without an opening one is swallowed and changes nothing.
            if (boldDepth_ > 0) --boldDepth_;
        } else if (tag == "/color") {
            if (depth_ > 0) --depth_;
        } else if (tag.starts_with("color=") && ParseColour(tag.substr(6), c)) {
            // When the stack is full the new colour replaces the top one, which keeps the write
            // inside the array.
            if (depth_ < kMaxColourDepth) colours_[depth_++] = c;
            else colours_[kMaxColourDepth - 1] = c;
        } else {
            return false;
        }
        pos_ = close + 1;
        return true;
    }

    std::string_view text_;
    const TextStyle& style_;
    size_t pos_ = 0;
    int boldDepth_ = 0;
    glm::vec4 colours_[kMaxColourDepth];
    int depth_ = 0;
};

struct Line {
    size_t start;  // first byte of its first character
    size_t end;    // one past its last character (the break itself is not in it)
    float width;
};

// One list serves all layouts and keeps its capacity between them. LayoutText still reads it while
// it calls the sink, so a sink must not lay out text from Place.
std::vector<Line>& Lines() {
    static std::vector<Line> lines = [] {
        std::vector<Line> v;
        v.reserve(64);
        return v;
    }();
    return lines;
}

const Font& FaceOf(bool bold) { return Font::Get(bold ? Font::Face::Bold : Font::Face::Regular); }

}  // namespace

TextMetrics LayoutText(std::string_view text, const TextStyle& style, GlyphSink* sink) {
    const float size = style.fontSize;
    std::vector<Line>& lines = Lines();
    lines.clear();

    // Pass 1: where the lines break, and how wide each is.
    {
        RichTextReader reader(text, style);
        size_t lineStart = 0;
        float x = 0.0f;
        char32_t prev = 0;
        bool prevBold = false;
        bool haveSpace = false;
        size_t spaceAt = 0;
        float beforeSpace = 0.0f, throughSpace = 0.0f;
        char32_t cp;
        size_t at;
        bool any = false;
        while (reader.Next(cp, at)) {
            any = true;
            if (cp == U'\n') {
                lines.push_back({lineStart, at, x});
                // The newline is one byte, so the next line starts right after it.
                lineStart = at + 1;
                x = 0.0f;
                prev = 0;
                haveSpace = false;
                continue;
            }
            const bool bold = reader.bold();
            const Font& font = FaceOf(bold);
            float advance = font.Find(cp).advance * size;
            // Kerning applies only between neighbours of the same face; pass 2 follows the same
            // rule so that its pens match these widths.
            if (prev && prevBold == bold) advance += font.Kerning(prev, cp) * size;
            // A space doesn't trigger a break, and x > 0 leaves at least one character on a line
            // however narrow the wrap width is.
            if (style.wrapWidth > 0.0f && cp != U' ' && x > 0.0f && x + advance > style.wrapWidth) {
                if (haveSpace) {
                    lines.push_back({lineStart, spaceAt, beforeSpace});
                    lineStart = spaceAt + 1;
                    // The part of the word already measured moves to the new line. With a width of
                    // 50 and advances of 10, "ab cdefg" overflows at 'e': the line "ab" is stored
                    // with width 20, and x becomes 50 - 30 = 20 for "cd".
                    x -= throughSpace;
                } else {
                    lines.push_back({lineStart, at, x});
                    lineStart = at;
                    x = 0.0f;
                    advance = font.Find(cp).advance * size;
                }
                haveSpace = false;
            }
            if (cp == U' ') {
                haveSpace = true;
                spaceAt = at;
                beforeSpace = x;
                throughSpace = x + advance;
            }
            x += advance;
            prev = cp;
            prevBold = bold;
        }
        // Empty text, or text of tags alone, has no lines; returning here also keeps pass 2 from
        // reading lines[0].
        if (!any) return {};
        // The last line has no break to close it. After a final '\n' it is empty but still counts.
        lines.push_back({lineStart, text.size(), x});
    }

    const Font& regular = FaceOf(false);
    TextMetrics m;
    m.lineCount = static_cast<int>(lines.size());
    for (const Line& l : lines) m.size.x = std::max(m.size.x, l.width);
    // Three lines are one ascent-to-descent span plus two line heights.
    m.size.y = (regular.ascent() - regular.descent()) * size +
               static_cast<float>(m.lineCount - 1) * regular.lineHeight() * size;
    if (!sink) return m;

    // Pass 2: the glyphs, line by line.
    const float boxWidth = style.box.x > 0.0f ? style.box.x : m.size.x;
    const float boxHeight = style.box.y > 0.0f ? style.box.y : m.size.y;
    // A text 40 high, centred in a box of 100, starts at 30; a text taller than its box gets a
    // negative offset.
    const float top = (boxHeight - m.size.y) * style.align.y;
    RichTextReader reader(text, style);
    size_t line = 0;
    float x = (boxWidth - lines[0].width) * style.align.x;
    char32_t prev = 0;
    bool prevBold = false;
    char32_t cp;
    size_t at;
    while (reader.Next(cp, at)) {
        // Compares with >= because tags may lie between a line's start and its first character: in
        // "a\n<b>c" the line starts at 2 but 'c' is at 5.
        while (line + 1 < lines.size() && at >= lines[line + 1].start) {
            ++line;
            x = (boxWidth - lines[line].width) * style.align.x;
            prev = 0;
        }
        if (at >= lines[line].end) continue;  // the space or newline a line broke at
        const bool bold = reader.bold();
        const Font& font = FaceOf(bold);
        const Glyph& g = font.Find(cp);
        if (prev && prevBold == bold) x += font.Kerning(prev, cp) * size;
        const float baseline =
            top + regular.ascent() * size + static_cast<float>(line) * regular.lineHeight() * size;
        if (cp != U' ') sink->Place(PlacedGlyph{&g, {x, baseline}, size, reader.color(), bold});
        x += g.advance * size;
        prev = cp;
        prevBold = bold;
    }
    return m;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    TextStyle style;
    RichTextReader reader(text, style);
    char32_t cp;
    size_t at;
    while (reader.Next(cp, at)) {
        size_t i = at;
        // Decoded again only to find where the character ends; the source bytes are then copied as
        // they stand.
        NextCodepoint(text.data(), text.size(), i);
        out.append(text.substr(at, i - at));
    }
    return out;
}

}  // namespace engine
