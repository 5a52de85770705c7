/*
 * Reads a font file into em-based metrics and, on request, renders its glyphs into one
 * distance-field texture. The constructor fills glyphs_ in code point order, which Lookup's binary
 * search relies on, and falls back to fixed metrics when the file cannot be used. Kerning fills
 * its table pair by pair, and BuildAtlas later adds quads and texture coordinates to the same
 * glyphs, which is why those members are mutable. NextCodepoint stands apart and splits UTF-8 text
 * into the code points that Find and Kerning take.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";
constexpr char32_t kFirstKerned = 32, kLastKerned = 126;
constexpr int kKernSpan = kLastKerned - kFirstKerned + 1;
static_assert(kKernSpan == 95);
constexpr float kFallbackAdvance = 0.55f;
// Marks a pair not looked up yet. The exact float comparison in Kerning works because this same
// constant is what the table is filled with.
constexpr float kUnknownKerning = 1e30f;

// What the game's texts use: ASCII, Latin-1 and a few typographic signs.
std::vector<char32_t> Repertoire() {
    std::vector<char32_t> cps;
    for (char32_t c = 32; c <= 126; ++c) cps.push_back(c);
    for (char32_t c = 160; c <= 255; ++c) cps.push_back(c);
    // Keep these ascending and above 255: the glyph list inherits this order, and Lookup would
    // miss characters in an unsorted list.
    for (char32_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x2190, 0x2191,
                       0x2192, 0x2193, 0x2605, 0x2606, 0xFFFD})
        cps.push_back(c);
    return cps;
}

}  // namespace

// Holds the stb_truetype state so that the header need not include the library. info points into
// bytes, so bytes must stay unchanged for as long as info is used.
struct Font::Impl {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    float emScale = 0.0f;  // font units to ems
    std::vector<int> glyphIndex;  // parallel to glyphs_
    bool atlasBuilt = false;
};

Font::Font(const std::string& file) : impl_(std::make_unique<Impl>()), file_(file) {
    // Opened at the end, so tellg gives the file size before seeking back to read.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (in) {
        const std::streamsize size = in.tellg();
        in.seekg(0);
        impl_->bytes.resize(size > 0 ? static_cast<size_t>(size) : 0);
        if (!in.read(reinterpret_cast<char*>(impl_->bytes.data()), size)) impl_->bytes.clear();
    }
    const int offset = impl_->bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(impl_->bytes.data(), 0);
    loaded_ = offset >= 0 && stbtt_InitFont(&impl_->info, impl_->bytes.data(), offset) != 0;
    if (!loaded_) {
        Log::Error("font " + file + " cannot be read; text is measured with fallback metrics");
        impl_->bytes.clear();
    }

    stbtt_fontinfo* info = loaded_ ? &impl_->info : nullptr;
    if (info) {
        // The scale for a one-pixel em turns font units into ems: in a face with 2048 units per
        // em, an advance of 1024 becomes 0.5.
        impl_->emScale = stbtt_ScaleForMappingEmToPixels(info, 1.0f);
        int a = 0, d = 0, g = 0;
        stbtt_GetFontVMetrics(info, &a, &d, &g);
        ascent_ = static_cast<float>(a) * impl_->emScale;
        descent_ = static_cast<float>(d) * impl_->emScale;
        lineGap_ = static_cast<float>(g) * impl_->emScale;
    }
    for (char32_t cp : Repertoire()) {
        Glyph glyph;
        glyph.codepoint = cp;
        int index = 0;
        if (info) {
            index = stbtt_FindGlyphIndex(info, static_cast<int>(cp));
            // Index 0 is the missing-glyph box. '?' is kept even then, because Find dereferences
            // its entry without a check.
            if (index == 0 && cp != U'?') continue;  // the face lacks it: '?' stands in
            int advance = 0, bearing = 0;
            stbtt_GetGlyphHMetrics(info, index, &advance, &bearing);
            glyph.advance = static_cast<float>(advance) * impl_->emScale;
        } else {
            glyph.advance = kFallbackAdvance;
        }
        glyphs_.push_back(glyph);
        impl_->glyphIndex.push_back(index);
    }
    // Pairs are looked up when first met (a GPOS search each): reading them all up front
    // would cost every start-up a noticeable moment.
    kerning_.assign(static_cast<size_t>(kKernSpan * kKernSpan), info ? kUnknownKerning : 0.0f);
    for (int k = 0; k < kKernSpan; ++k)
        kernIndex_[static_cast<size_t>(k)] = info ? stbtt_FindGlyphIndex(info, static_cast<int>(kFirstKerned) + k) : 0;
}

Font::~Font() = default;

// Both faces are read on the first call, whichever one is asked for.
const Font& Font::Get(Face face) {
    static const Font regular(std::string(kFontDir) + "DejaVuSans.ttf");
    static const Font bold(std::string(kFontDir) + "DejaVuSans-Bold.ttf");
    return face == Face::Bold ? bold : regular;
}

const Glyph* Font::Lookup(char32_t codepoint) const {
    auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), codepoint,
                               [](const Glyph& g, char32_t c) { return g.codepoint < c; });
    return it != glyphs_.end() && it->codepoint == codepoint ? &*it : nullptr;
}

const Glyph& Font::Find(char32_t codepoint) const {
    if (const Glyph* g = Lookup(codepoint)) return *g;
    return *Lookup(U'?');
}

float Font::Kerning(char32_t left, char32_t right) const {
    if (left < kFirstKerned || left > kLastKerned || right < kFirstKerned || right > kLastKerned) return 0.0f;
    const size_t l = left - kFirstKerned, r = right - kFirstKerned;
    // One row of 95 per left character: 'A' (65) and 'V' (86) give 33 * 95 + 54 = 3189. With
    // fallback metrics the table starts at 0, so the lookup below never touches an unusable info.
    float& k = kerning_[l * kKernSpan + r];
    if (k == kUnknownKerning)
        k = static_cast<float>(stbtt_GetGlyphKernAdvance(&impl_->info, kernIndex_[l], kernIndex_[r])) * impl_->emScale;
    return k;
}

void Font::BuildAtlas() const {
    if (impl_->atlasBuilt) return;
    // Set before the work, so a face that failed to load keeps an all-zero atlas and is not tried
    // again.
    impl_->atlasBuilt = true;
    atlas_.assign(static_cast<size_t>(kAtlasSize * kAtlasSize), 0);
    if (!loaded_) return;

    struct Bitmap {
        unsigned char* pixels = nullptr;
        int w = 0, h = 0, xoff = 0, yoff = 0;
    };
    std::vector<Bitmap> bitmaps(glyphs_.size());
    std::vector<stbrp_rect> rects;
    const float scale = kAtlasEm * impl_->emScale;
    // The outline has the value 128 and each pixel outwards takes off 128 / 5 = 25.6, so the field
    // reaches 0 just at the edge of the padding.
    const float distScale = 128.0f / static_cast<float>(kSdfPadding);
    for (size_t i = 0; i < glyphs_.size(); ++i) {
        Bitmap& b = bitmaps[i];
        b.pixels = stbtt_GetGlyphSDF(&impl_->info, scale, impl_->glyphIndex[i], kSdfPadding, 128, distScale, &b.w,
                                     &b.h, &b.xoff, &b.yoff);
        // Glyphs without an outline, such as the space, give no bitmap; they stay invisible but
        // keep their advance.
        if (!b.pixels) continue;
        stbrp_rect r{};
        r.id = static_cast<int>(i);
        // The spare column and row keep neighbouring glyphs from touching; only b.w by b.h pixels
        // are copied and mapped.
        r.w = b.w + 1;
        r.h = b.h + 1;
        rects.push_back(r);
    }
    // With as many nodes as the atlas is wide, the packer can place rectangles at single-pixel
    // steps.
    std::vector<stbrp_node> nodes(kAtlasSize);
    stbrp_context ctx;
    stbrp_init_target(&ctx, kAtlasSize, kAtlasSize, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()));
    const float inv = 1.0f / static_cast<float>(kAtlasSize);
    // Glyphs without a bitmap have no rectangle, so the id and not the position leads back to the
    // glyph.
    for (const stbrp_rect& r : rects) {
        const Bitmap& b = bitmaps[static_cast<size_t>(r.id)];
        Glyph& g = glyphs_[static_cast<size_t>(r.id)];
        if (!r.was_packed) {
            Log::Error("font " + file_ + ": glyph atlas is full");
            continue;
        }
        for (int y = 0; y < b.h; ++y)
            std::memcpy(&atlas_[static_cast<size_t>((r.y + y) * kAtlasSize + r.x)], b.pixels + y * b.w,
                        static_cast<size_t>(b.w));
        g.visible = true;
        // Bitmap offsets are pixels at 40 per em, padding included: an xoff of -3 becomes -0.075
        // em.
        g.x0 = static_cast<float>(b.xoff) / kAtlasEm;
        g.y0 = static_cast<float>(b.yoff) / kAtlasEm;
        g.x1 = static_cast<float>(b.xoff + b.w) / kAtlasEm;
        g.y1 = static_cast<float>(b.yoff + b.h) / kAtlasEm;
        g.u0 = static_cast<float>(r.x) * inv;
        g.v0 = static_cast<float>(r.y) * inv;
        g.u1 = static_cast<float>(r.x + b.w) * inv;
        g.v1 = static_cast<float>(r.y + b.h) * inv;
    }
    // Frees the bitmaps of glyphs that did not fit as well, since the loop above skips those.
    for (Bitmap& b : bitmaps)
        if (b.pixels) stbtt_FreeSDF(b.pixels, nullptr);
}

// The caller must ensure i < size, as the first byte is read unchecked. The lead byte gives the
// length and the top bits, and each further byte adds six: E2 82 AC builds 2, then 130, then 8364,
// which is U+20AC.
char32_t NextCodepoint(const char* text, size_t size, size_t& i) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        // A stray continuation byte, or a lead byte of no known length, is skipped alone.
        ++i;
        return 0xFFFD;
    }
    size_t j = i + 1;
    for (int k = 0; k < extra; ++k, ++j) {
        if (j >= size || (static_cast<unsigned char>(text[j]) & 0xC0) != 0x80) {
            // Stops at the byte that broke the sequence, so it is decoded in its own right next:
            // C3 41 gives U+FFFD and then 'A'. i still moves at least one byte, so a loop over the
            // text ends.
            i = j;
            return 0xFFFD;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
    }
    i = j;
    return cp;
}

}  // namespace engine
