// Text measured with the real font: headless, no GL.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/TextLabel.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

using engine::LayoutText;
using engine::TextStyle;

// Lays the text out without a glyph sink and keeps just the measured size. A wrap of 0 is what the
// tests below rely on for a line that breaks only where the text has a newline.
glm::vec2 Size(const std::string& text, float fontSize = 36.0f, float wrap = 0.0f) {
    TextStyle style;
    style.fontSize = fontSize;
    style.wrapWidth = wrap;
    return LayoutText(text, style).size;
}

TEST(TextLayout, SizesComeFromTheDejaVuMetrics) {
    // Stops the test at once if a face is missing, because the numbers below mean nothing without
    // the font's own metrics.
    ASSERT_TRUE(engine::Font::Get(engine::Font::Face::Regular).loaded());
    ASSERT_TRUE(engine::Font::Get(engine::Font::Face::Bold).loaded());
    // DejaVu Sans: 2048 units an em, ascent 1901, descent -483, 'W' advances 2025.
    const glm::vec2 w = Size("W", 100.0f);
    // At size 100 the expected width is 100 * 2025 / 2048 = 98.88, and the height is 100 * 2384 /
    // 2048 = 116.41.
    EXPECT_NEAR(w.x, 100.0f * 2025 / 2048, 0.01f);
    EXPECT_NEAR(w.y, 100.0f * (1901 + 483) / 2048, 0.01f);
    // Empty text has no height either; it does not count as one blank line.
    EXPECT_EQ(Size(""), glm::vec2(0.0f));
}

TEST(TextLayout, TheSizeGrowsWithLengthAndFontSizeAndLines) {
    const glm::vec2 base = Size("Find the package");
    EXPECT_GT(Size("Find the package now").x, base.x);
    // The height is compared exactly: it follows from the font size and the number of lines, so
    // more letters on the same line must not change it.
    EXPECT_EQ(Size("Find the package now").y, base.y);
    const glm::vec2 twice = Size("Find the package", 72.0f);
    EXPECT_NEAR(twice.x, base.x * 2, 0.01f);
    EXPECT_NEAR(twice.y, base.y * 2, 0.01f);
    const glm::vec2 two = Size("Find the\npackage");
    EXPECT_LT(two.x, base.x);
    EXPECT_GT(two.y, base.y * 1.9f);
}

TEST(TextLayout, MarkUpIsNotMeasuredButBoldAndUnknownTagsAre) {
    struct Case {
        const char* plain;
        const char* rich;
        bool same;
    };
    for (const Case& c : std::vector<Case>{
             {"Find and collect", "<color=#FF1E00>Find</color> and collect", true},
             {"press Jump", "press <color=#FFE9AE><b>Jump</b></color>", false},  // bold is wider
             {"x", "<i>x</i>", false},                                          // not a tag we know: text
             {"a<b", "a<b", true},
         }) {
        const float plain = Size(c.plain).x, rich = Size(c.rich).x;
        // Equal rows allow for float rounding; in the other rows the rich text must come out
        // strictly wider, either through bold glyphs or through tag characters that are measured
        // as text.
        if (c.same) EXPECT_FLOAT_EQ(plain, rich) << c.rich;
        else EXPECT_GT(rich, plain) << c.rich;
    }
    EXPECT_EQ(engine::StripRichText("<color=#FF1E00>Find</color> and <b>go</b>"), "Find and go");
}

TEST(TextLayout, WrappingBreaksAtSpacesAndKeepsLinesInsideTheWidth) {
    const std::string text = "press Jump button while Moving forward to climb up.";
    const glm::vec2 one = Size(text);
    TextStyle style;
    // Two lines of this width hold at most 2 / 2.5 = 80% of the text, so at least three are
    // needed.
    style.wrapWidth = one.x / 2.5f;
    const engine::TextMetrics m = LayoutText(text, style);
    EXPECT_GE(m.lineCount, 3);
    EXPECT_LE(m.size.x, style.wrapWidth);
    // A word longer than the line breaks where it must.
    style.wrapWidth = 40.0f;
    // At size 36 the word is far wider than 40 and has no space, so a second line can only come
    // from a break inside the word.
    EXPECT_GT(LayoutText("Dissappointed", style).lineCount, 1);
}

// Keeps a copy of each placed glyph in the order of placing, so a test can look at positions and
// colours after the layout is done.
class Pens : public engine::GlyphSink {
public:
    void Place(const engine::PlacedGlyph& g) override { glyphs.push_back(g); }
    std::vector<engine::PlacedGlyph> glyphs;
};

TEST(TextLayout, GlyphsSitWhereTheAlignmentPutsThemAndCarryTheirColour) {
    TextStyle style;
    style.box = {500.0f, 200.0f};
    style.align = {1.0f, 1.0f};  // bottom right
    Pens pens;
    const engine::TextMetrics m = LayoutText("a <color=#FF0000>b</color>", style, &pens);
    ASSERT_EQ(pens.glyphs.size(), 2u);  // spaces place nothing
    const engine::PlacedGlyph& b = pens.glyphs[1];
    // The advance is a fraction of the font size, hence the product. For right alignment, the pen
    // plus the last glyph's advance must land on the box's right edge.
    EXPECT_NEAR(b.pen.x + b.glyph->advance * style.fontSize, 500.0f, 0.01f);
    // y grows downwards: the text block ends at 200, begins its own height above that, and the
    // baseline lies one ascent below its top. With one line at size 36 that is 200 - 41.91 + 33.42
    // = 191.51. The literal 36 has to equal TextStyle's default font size, which this test leaves
    // alone.
    EXPECT_NEAR(b.pen.y, 200.0f - m.size.y + engine::Font::Get(engine::Font::Face::Regular).ascent() * 36.0f, 0.01f);
    EXPECT_EQ(b.color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(pens.glyphs[0].color, style.color);
}

class TextLabelTest : public SceneFixture {};

TEST_F(TextLabelTest, ALabelsRenderedSizeFollowsItsTextAndFontSizeHeadless) {
    LoadScene(R"({"objects": [{"name": "Tip", "components": [
        {"type": "TextLabel", "text": "Hello", "fontSize": 20}]}]})");
    auto& label = Get<engine::TextLabel>("/Tip");
    const glm::vec2 hello = label.renderedSize();
    EXPECT_EQ(hello, Size("Hello", 20.0f));
    label.SetText("Hello there");
    label.ForceMeshUpdate();
    EXPECT_GT(label.renderedSize().x, hello.x);
    // The field is written directly, with no ForceMeshUpdate() after it as there was for the text,
    // so renderedSize() must take the new size into account by itself. Going from 20 to 40 doubles
    // the height.
    label.fontSize = 40.0f;
    EXPECT_NEAR(label.renderedSize().y, hello.y * 2, 0.01f);
}

TEST_F(TextLabelTest, AWrappingLabelWrapsAtItsRectangle) {
    LoadScene(R"({"objects": [{"name": "HUD", "components": [{"type": "Canvas"}], "children": [
        {"name": "Tip", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]},
            {"type": "TextLabel", "text": "press Jump button while Moving forward", "wordWrapping": true}]}]}]})");
    const glm::vec2 size = Get<engine::TextLabel>("/HUD/Tip").renderedSize();
    EXPECT_LE(size.x, 200.0f);
    EXPECT_GT(size.y, Size("press").y * 2);
}

}  // namespace
}  // namespace courier::test
