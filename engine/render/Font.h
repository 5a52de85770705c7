#pragma once
// A TrueType face (DejaVu Sans, regular and bold) read with stb_truetype: metrics for
// text layout, which need no GL and work headless, and a signed-distance glyph atlas that
// the renderer uploads. All measures are in ems: multiply by the font size in pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Glyph {
    char32_t codepoint = 0;
    float advance = 0.0f;                // ems
    // The atlas quad around the pen position on the baseline, in ems, y down.
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;  // atlas texture coordinates
    bool visible = false;                // has an outline
};

class Font {
public:
    enum class Face { Regular, Bold };
    static constexpr int kAtlasSize = 1024;  // pixels, one channel
    static constexpr float kAtlasEm = 40.0f;  // pixels per em in the atlas
    static constexpr int kSdfPadding = 5;    // pixels of distance field around an outline

    // The face, read from its file the first time; valid for the whole run. A face whose
    // file cannot be read logs an error once and measures with plain fallback metrics.
    static const Font& Get(Face face);
    ~Font();

    bool loaded() const { return loaded_; }
    const std::string& file() const { return file_; }
    float ascent() const { return ascent_; }      // ems above the baseline
    float descent() const { return descent_; }    // ems below the baseline (negative)
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }

    // The glyph of a character, or of '?' when the face has none. Valid for the run.
    const Glyph& Find(char32_t codepoint) const;
    // Extra advance between two glyphs of this face, in ems.
    float Kerning(char32_t left, char32_t right) const;

    // Builds the distance-field atlas (once; slow, GL start-up only). Afterwards the glyphs
    // carry texture coordinates and atlasPixels() holds kAtlasSize^2 bytes.
    void BuildAtlas() const;
    const std::vector<uint8_t>& atlasPixels() const { return atlas_; }

private:
    struct Impl;
    explicit Font(const std::string& file);
    const Glyph* Lookup(char32_t codepoint) const;

    std::unique_ptr<Impl> impl_;
    std::string file_;
    bool loaded_ = false;
    float ascent_ = 0.8f, descent_ = -0.2f, lineGap_ = 0.0f;
    mutable std::vector<Glyph> glyphs_;       // sorted by codepoint
    static constexpr int kKernedCount = 95;   // printable ASCII
    mutable std::vector<float> kerning_;      // pairs of printable ASCII, filled as met
    int kernIndex_[kKernedCount] = {};
    mutable std::vector<uint8_t> atlas_;
};

// Decodes one UTF-8 character at text[i] and moves i past it (U+FFFD for a bad byte).
char32_t NextCodepoint(const char* text, size_t size, size_t& i);

}  // namespace engine
