/*
 * Measures text and blends it onto surfaces, using several font faces as if they were one. The
 * text is cut into stretches that a single face draws; each stretch is measured or rendered at the
 * asked size, and its width moves the pen on to the next. Measuring, drawing and glyph probing
 * share one map of open fonts, so a call that only measures may open fonts too. Line height and
 * ascent come from the first face alone, whichever faces the text uses.
 */
#include "app/window/FontBook.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/text/Utf8.h"

namespace slime {
namespace {

// Glyph coverage does not depend on the size; faces are probed at this one.
constexpr int probeSize = 16;
// Sizes come and go (tweened labels); beyond this many open fonts the cache starts again.
constexpr std::size_t mostOpenFonts = 64;

// Source-over of a non-premultiplied ARGB8888 surface onto another, the source's alpha
// scaled by `alpha`/255. SDL's own blit would darken the edges of glyphs drawn onto a
// transparent surface.
void blendOnto(SDL_Surface& dst, const SDL_Surface& src, int x, int y, Uint8 alpha) {
    for (int sy = 0; sy < src.h; ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= dst.h) {
            continue;
        }
        const auto* from =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src.pixels) + sy * src.pitch);
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst.pixels) + dy * dst.pitch);
        for (int sx = 0; sx < src.w; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= dst.w) {
                continue;
            }
            const Uint32 s = from[sx];
            const float sa =
                static_cast<float>(s >> 24) / 255.0f * static_cast<float>(alpha) / 255.0f;
            // A transparent source pixel changes nothing; passing it over also keeps outA above
            // zero for the division below.
            if (sa <= 0) {
                continue;
            }
            const Uint32 d = to[dx];
            const float da = static_cast<float>(d >> 24) / 255.0f;
            const float outA = sa + da * (1 - sa);
            auto channel = [&](int shift) {
                const float sc = static_cast<float>((s >> shift) & 0xFF);
                const float dc = static_cast<float>((d >> shift) & 0xFF);
                // Colours are weighted by their alpha and divided by the new alpha, as the target
                // is not premultiplied. On a transparent pixel (da = 0) the source colour comes
                // out unchanged; white at half alpha over opaque black gives 255 * 0.5 / 1 =
                // 127.5, stored as 128.
                const float out = (sc * sa + dc * da * (1 - sa)) / outA;
                return static_cast<Uint32>(std::clamp(out + 0.5f, 0.0f, 255.0f)) << shift;
            };
            const auto a = static_cast<Uint32>(std::clamp(outA * 255 + 0.5f, 0.0f, 255.0f));
            to[dx] = (a << 24) | channel(16) | channel(8) | channel(0);
        }
    }
}

}  // namespace

FontBook::FontBook(const std::vector<std::string>& files) {
    for (const auto& file : files) {
        std::optional<FontFile> mapped = FontFile::map(file);
        FontHandle probe = mapped ? mapped->open(probeSize) : nullptr;
        if (probe) {
            // faces_.size() is the index this file is about to get, so the probe is stored before
            // the push. Moving the FontFile afterwards leaves the mapped bytes at their address,
            // and the probe goes on reading them.
            open_.emplace(std::tuple{faces_.size(), probeSize, false, false, 0}, std::move(probe));
            faces_.push_back(std::move(*mapped));
        }
    }
}

TTF_Font* FontBook::font(std::size_t face, const TextStyle& style, int outline) {
    const auto key = std::tuple{face, style.pixelSize, style.bold, style.italic, outline};
    if (auto found = open_.find(key); found != open_.end()) {
        return found->second.get();
    }
    if (open_.size() >= mostOpenFonts) {
        open_.clear();
    }
    FontHandle opened = faces_[face].open(style.pixelSize);
    if (!opened) {
        return nullptr;
    }
    TTF_SetFontStyle(opened.get(),
                     (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0));
    TTF_SetFontHinting(opened.get(), TTF_HINTING_LIGHT);
    TTF_SetFontOutline(opened.get(), outline);
    return open_.emplace(key, std::move(opened)).first->second.get();
}

std::size_t FontBook::faceFor(char32_t c) {
    for (std::size_t face = 0; face < faces_.size(); ++face) {
        TTF_Font* probe = font(face, {probeSize, false, false});
        if (probe != nullptr && TTF_GlyphIsProvided32(probe, static_cast<Uint32>(c))) {
            return face;
        }
    }
    return 0;  // the main face draws its "missing glyph" box
}

// If only the second face has the star, "ab★c" gives (0, "ab"), (1, "★"), (0, "c"). The views
// point into the caller's text, which must outlive them; empty text gives no stretch.
std::vector<std::pair<std::size_t, std::string_view>> FontBook::segments(std::string_view utf8) {
    std::vector<std::pair<std::size_t, std::string_view>> out;
    std::size_t at = 0;
    std::size_t segmentStart = 0;
    std::optional<std::size_t> segmentFace;
    while (at < utf8.size()) {
        // nextCodePoint moves `at` past the character, so its start is kept first: a change of
        // face cuts before this character.
        const std::size_t start = at;
        const std::size_t face = faceFor(nextCodePoint(utf8, at));
        if (segmentFace && *segmentFace != face) {
            out.emplace_back(*segmentFace, utf8.substr(segmentStart, start - segmentStart));
            segmentStart = start;
        }
        segmentFace = face;
    }
    if (segmentFace) {
        out.emplace_back(*segmentFace, utf8.substr(segmentStart));
    }
    return out;
}

float FontBook::width(std::string_view utf8, const TextStyle& style) {
    int total = 0;
    for (const auto& [face, text] : segments(utf8)) {
        int w = 0;
        int h = 0;
        TTF_Font* f = font(face, style);
        // The view is copied because SDL_ttf needs a null-terminated string. A stretch that cannot
        // be measured adds no width.
        if (f != nullptr && TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h) == 0) {
            total += w;
        }
    }
    return static_cast<float>(total);
}

float FontBook::lineHeight(const TextStyle& style) {
    // usable() is asked first because font() indexes faces_ unchecked.
    TTF_Font* f = usable() ? font(0, style) : nullptr;
    return f != nullptr ? static_cast<float>(TTF_FontLineSkip(f))
                        : static_cast<float>(style.pixelSize);
}

float FontBook::ascent(const TextStyle& style) {
    TTF_Font* f = usable() ? font(0, style) : nullptr;
    return f != nullptr ? static_cast<float>(TTF_FontAscent(f))
                        : static_cast<float>(style.pixelSize);
}

void FontBook::draw(SDL_Surface& target, std::string_view utf8, const TextStyle& style, Color color,
                    int x, int baseline, int outline) {
    for (const auto& [face, text] : segments(utf8)) {
        TTF_Font* f = font(face, style);
        TTF_Font* drawn = outline > 0 ? font(face, style, outline) : f;
        if (f == nullptr || drawn == nullptr) {
            continue;
        }
        const std::string piece(text);
        // Despite the name this is the text's own colour, made opaque: its alpha is applied once,
        // in blendOnto.
        const SDL_Color white{color.r, color.g, color.b, 255};
        SurfaceHandle glyphs(TTF_RenderUTF8_Blended(drawn, piece.c_str(), white));
        if (!glyphs) {
            continue;  // nothing visible (only spaces) or a face that cannot draw it
        }
        SurfaceHandle argb(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        // Each face's own ascent is taken off, so stretches from different faces share one
        // baseline.
        if (argb) {
            // The rim reaches `outline` pixels past the plain glyphs on every side.
            blendOnto(target, *argb, x - outline, baseline - TTF_FontAscent(f) - outline, color.a);
        }
        int w = 0;
        int h = 0;
        // The plain font gives the advance even when the rim is drawn, so the rim and the text
        // drawn over it place their stretches alike.
        TTF_SizeUTF8(f, piece.c_str(), &w, &h);
        x += w;
    }
}

}  // namespace slime
