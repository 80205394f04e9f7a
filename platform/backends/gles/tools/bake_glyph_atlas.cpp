// Build-time tool: bakes the printable ASCII glyphs of a TrueType font into a signed distance
// field atlas and writes it, row-delta coded, as C++ source defining engine::gles::kBakedFont,
// so the game ships a few hundred kilobytes of glyphs instead of the font file.
// Usage: bake_glyph_atlas FONT.ttf OUT.cpp [PIXELS_PER_EM]

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backends/gles/baked_font_data.h"

namespace {

constexpr int kFirst = 0x20, kLast = 0x7E;
constexpr int kPadding = 5;  // distance-field reach beyond the outline, in atlas pixels
constexpr int kAtlasWidth = 512;
constexpr int kSolidSize = 6;

struct Glyph {
    int codepoint = 0;
    float advance = 0;
    int width = 0, height = 0, xoff = 0, yoff = 0;
    std::vector<unsigned char> field;
    int x = 0, y = 0;
};

std::vector<unsigned char> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Rows of glyphs, tallest first, in a fixed width; returns the height used.
int Pack(std::vector<Glyph*>& glyphs, int solidWidth) {
    std::sort(glyphs.begin(), glyphs.end(),
              [](const Glyph* a, const Glyph* b) { return a->height > b->height; });
    int x = solidWidth + 1, y = 0, rowHeight = kSolidSize;
    for (Glyph* g : glyphs) {
        if (x + g->width > kAtlasWidth) {
            x = 0;
            y += rowHeight + 1;
            rowHeight = 0;
        }
        g->x = x;
        g->y = y;
        x += g->width + 1;
        rowHeight = std::max(rowHeight, g->height);
    }
    return y + rowHeight;
}

// A float literal C++ reads back exactly enough ("1.000000f", never "1f").
std::string F(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6ff", v);
    return text;
}

int NextPowerOfTwo(int v) {
    int p = 1;
    while (p < v) {
        p *= 2;
    }
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FONT.ttf OUT.cpp [PIXELS_PER_EM]\n", argv[0]);
        return 2;
    }
    float pixelsPerEm = argc > 3 ? std::strtof(argv[3], nullptr) : 40.0f;
    std::vector<unsigned char> ttf = ReadFile(argv[1]);
    stbtt_fontinfo font;
    if (ttf.empty() ||
        !stbtt_InitFont(&font, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
        std::fprintf(stderr, "bake_glyph_atlas: [%s] not a readable TrueType font\n", argv[1]);
        return 1;
    }
    float scale = stbtt_ScaleForMappingEmToPixels(&font, pixelsPerEm);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &lineGap);

    std::vector<Glyph> glyphs;
    for (int c = kFirst; c <= kLast; ++c) {
        Glyph g;
        g.codepoint = c;
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font, c, &advance, &bearing);
        g.advance = static_cast<float>(advance) * scale / pixelsPerEm;
        unsigned char* field =
            stbtt_GetCodepointSDF(&font, scale, c, kPadding, 128, 128.0f / kPadding, &g.width,
                                  &g.height, &g.xoff, &g.yoff);
        if (field) {
            g.field.assign(field, field + g.width * g.height);
            stbtt_FreeSDF(field, nullptr);
        } else {
            g.width = g.height = 0;
        }
        glyphs.push_back(std::move(g));
    }
    std::vector<Glyph*> order;
    for (Glyph& g : glyphs) {
        order.push_back(&g);
    }
    int height = NextPowerOfTwo(Pack(order, kSolidSize));
    std::vector<unsigned char> atlas(static_cast<std::size_t>(kAtlasWidth * height), 0);
    for (int y = 0; y < kSolidSize; ++y) {
        std::fill_n(atlas.begin() + y * kAtlasWidth, kSolidSize, 255);
    }
    for (const Glyph& g : glyphs) {
        for (int row = 0; row < g.height; ++row) {
            std::copy_n(g.field.begin() + row * g.width, g.width,
                        atlas.begin() + (g.y + row) * kAtlasWidth + g.x);
        }
    }

    std::ostringstream out;
    out << "// Generated at build time by bake_glyph_atlas from " << argv[1]
        << "; do not edit.\n#include \"platform/backends/gles/baked_font_data.h\"\n\n"
        << "namespace engine::gles {\n\nnamespace {\n\nconst std::uint8_t kRowDeltas[] = {";
    // Stored as differences from the row above (undone by AtlasPixels): the smooth field turns
    // into long runs of small numbers that the download compresses to two thirds. Biased so
    // that no stored byte is 0 (see kRowDeltaBias).
    for (std::size_t i = 0; i < atlas.size(); ++i) {
        int above = i < static_cast<std::size_t>(kAtlasWidth) ? 0 : atlas[i - kAtlasWidth];
        out << (i % 32 == 0 ? "\n" : "")
            << ((atlas[i] - above + engine::gles::kRowDeltaBias) & 0xFF) << ",";
    }
    out << "\n};\n\nconst BakedGlyph kGlyphs[] = {\n";
    for (const Glyph& g : glyphs) {
        float px = pixelsPerEm;
        out << "    {" << g.codepoint << ", " << F(g.advance) << ", " << F(g.xoff / px) << ", "
            << F(-(g.yoff + g.height) / px) << ", " << F(g.width / px) << ", " << F(g.height / px)
            << ", " << g.x << ", " << g.y << ", " << g.width << ", " << g.height << "},\n";
    }
    out << "};\n\nconst BakedKerning kKerning[] = {\n    {0, 0, 0.000000f},\n";
    int kerningCount = 1;
    for (int a = kFirst; a <= kLast; ++a) {
        for (int b = kFirst; b <= kLast; ++b) {
            int kern = stbtt_GetCodepointKernAdvance(&font, a, b);
            if (kern != 0) {
                out << "    {" << a << ", " << b << ", " << F(kern * scale / pixelsPerEm) << "},\n";
                ++kerningCount;
            }
        }
    }
    out << "};\n\n}  // namespace\n\nconst BakedFontData kBakedFont = {\n"
        << "    \"" << std::string(argv[1]).substr(std::string(argv[1]).find_last_of('/') + 1)
        << "\", " << kAtlasWidth << ", " << height << ", kRowDeltas,\n    "
        << F(ascent * scale / pixelsPerEm) << ", " << F(-descent * scale / pixelsPerEm) << ", "
        << F(lineGap * scale / pixelsPerEm) << ", " << F(pixelsPerEm) << ", " << F(kPadding)
        << ",\n    0, 0, " << kSolidSize << ",\n    kGlyphs, " << glyphs.size() << ", kKerning, "
        << kerningCount << ",\n};\n\n}  // namespace engine::gles\n";

    std::ofstream file(argv[2]);
    file << out.str();
    if (!file) {
        std::fprintf(stderr, "bake_glyph_atlas: [%s] could not be written\n", argv[2]);
        return 1;
    }
    return 0;
}
