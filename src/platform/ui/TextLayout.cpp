/*
 * Lays styled runs out as lines: the runs are cut into tokens, tokens that may not be parted are
 * gathered into units, and each unit goes whole onto the current line or a new one, or character
 * by character if it is too wide. LineBuilder holds the line being filled and the block of
 * finished ones, while the loop in lay decides where to wrap. Tokens point into the runs' text, so
 * the runs must stay unchanged until the block is done.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/text/Utf8.h"
#include "platform/ui/TextFit.h"

namespace slime {
namespace {

// Ideographs, kana, Hangul, CJK punctuation and full-width forms: a line may break at each.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool opens(char32_t c) {
    return std::u32string_view(U"（「『【《〈“‘〔［｛").find(c) != std::u32string_view::npos;
}

bool closes(char32_t c) {
    return std::u32string_view(U"，。、；：！？）」』】》〉”’…〕］｝・ー～％").find(c) !=
           std::u32string_view::npos;
}

enum class TokenKind { word, cjk, space, lineBreak };

// A stretch of one run that is never split except when it alone is wider than the line.
struct Token {
    TokenKind kind;
    std::size_t run;
    std::string_view text;
    char32_t first = 0;  // for CJK tokens: the character
};

// Sizes become whole pixels, at least 1: size 32 at scale 0.33 is 10.56 and gives 11. Widths
// therefore move in steps as the scale changes, not in proportion to it.
TextStyle styleOf(const TextRun& run, float scale) {
    const int size = std::max(1, static_cast<int>(std::lround(run.size * scale)));
    return {size, run.bold, run.italic};
}

std::vector<Token> tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        if (runs[r].lineBreak) {
            tokens.push_back({TokenKind::lineBreak, r, {}});
            continue;
        }
        const std::string_view text = runs[r].text;
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t start = at;
            const char32_t c = nextCodePoint(text, at);
            const TokenKind kind = c == U' '           ? TokenKind::space
                                   : breaksAnywhere(c) ? TokenKind::cjk
                                                       : TokenKind::word;
            const bool extends =
                !tokens.empty() && tokens.back().run == r && tokens.back().kind == kind &&
                kind != TokenKind::cjk &&
                tokens.back().text.data() + tokens.back().text.size() == text.data() + start;
            if (extends) {
                tokens.back().text = std::string_view(tokens.back().text.data(),
                                                      tokens.back().text.size() + (at - start));
            } else {
                tokens.push_back({kind, r, text.substr(start, at - start), c});
            }
        }
    }
    return tokens;
}

// May the line break between these two neighbours?
bool breakBetween(const Token& before, const Token& after) {
    if (before.kind == TokenKind::space || after.kind == TokenKind::space) {
        return true;
    }
    if (after.kind == TokenKind::cjk && closes(after.first)) {
        return false;
    }
    if (before.kind == TokenKind::cjk && opens(before.first)) {
        return false;
    }
    // Neighbouring word tokens come from different runs, so a word whose style changes midway is
    // still kept whole. The punctuation tests above have to come first, as this would allow the
    // break.
    return before.kind == TokenKind::cjk || after.kind == TokenKind::cjk;
}

class LineBuilder {
public:
    LineBuilder(const std::vector<TextRun>& runs, float scale, float maxWidth, TextMetrics& metrics)
        : runs_(runs), scale_(scale), maxWidth_(maxWidth), metrics_(metrics) {}

    float widthOf(const Token& token) {
        return metrics_.width(token.text, styleOf(runs_[token.run], scale_));
    }

    bool fits(float width) const { return maxWidth_ <= 0 || line_.width + width <= maxWidth_; }
    bool lineEmpty() const { return line_.pieces.empty(); }

    void place(const Token& token, std::string_view text, float width) {
        const TextRun& run = runs_[token.run];
        const TextStyle style = styleOf(run, scale_);
        grow(style);
        // Text of the run that ended the line joins its last piece; other text starts a piece at
        // the line's width so far, so x is 30 after 30 pixels of text.
        if (!line_.pieces.empty() && line_.pieces.back().run == token.run) {
            line_.pieces.back().text += text;
            line_.pieces.back().width += width;
        } else {
            line_.pieces.push_back({std::string(text), token.run, style, line_.width, width});
        }
        line_.width += width;
    }

    // A token too wide for any line, placed character by character.
    void placeByCharacters(const Token& token) {
        block_.splitWord = block_.splitWord || token.kind == TokenKind::word;
        std::size_t at = 0;
        while (at < token.text.size()) {
            const std::size_t start = at;
            nextCodePoint(token.text, at);
            const std::string_view character = token.text.substr(start, at - start);
            const float width = metrics_.width(character, styleOf(runs_[token.run], scale_));
            // The lineEmpty() test lets a character wider than the line stand alone instead of
            // finishing an empty line before it. With a width of 25 and characters 10 wide, abcde
            // becomes ab, cd, e.
            if (!fits(width) && !lineEmpty()) {
                finish(token.run);
            }
            place(token, character, width);
        }
    }

    // Closes the line and stacks it under the block's height so far. A line with no pieces takes
    // its height from styleRun, so a blank line still takes room.
    void finish(std::size_t styleRun) {
        if (line_.pieces.empty()) {
            grow(styleOf(runs_[styleRun], scale_));
        }
        line_.y = block_.height;
        block_.height += line_.height;
        block_.width = std::max(block_.width, line_.width);
        block_.lines.push_back(std::move(line_));
        // Moving empties the pieces but leaves the numbers, so without this the next line would
        // start at the old width.
        line_ = {};
    }

    // Text ending in a line break gets one more empty line, so "a" and a break make two. The block
    // is moved out, so this is called once, last.
    TextBlock done(std::size_t lastRun) {
        if (!line_.pieces.empty() || (!block_.lines.empty() && runs_[lastRun].lineBreak)) {
            finish(lastRun);
        }
        return std::move(block_);
    }

private:
    void grow(const TextStyle& style) {
        line_.height = std::max(line_.height, metrics_.lineHeight(style));
        line_.ascent = std::max(line_.ascent, metrics_.ascent(style));
    }

    const std::vector<TextRun>& runs_;
    float scale_;
    float maxWidth_;
    TextMetrics& metrics_;
    TextLine line_;
    TextBlock block_;
};

}  // namespace

TextBlock TextLayout::lay(const std::vector<TextRun>& runs, float scale, float maxWidth,
                          TextMetrics& metrics) {
    // done() is given runs.size() - 1, which needs at least one run.
    if (runs.empty()) {
        return {};
    }
    const std::vector<Token> tokens = tokenize(runs);
    LineBuilder builder(runs, scale, maxWidth, metrics);
    bool wrapped = false;  // the current line began at a wrap, not at a line break
    // Spaces wait for the next word: at a wrap point, or before a line break, they are dropped.
    std::vector<std::pair<const Token*, float>> spaces;
    float spacesWidth = 0;
    std::size_t i = 0;
    while (i < tokens.size()) {
        const Token& token = tokens[i];
        if (token.kind == TokenKind::lineBreak) {
            builder.finish(token.run);
            wrapped = false;
            spaces.clear();
            spacesWidth = 0;
            ++i;
            continue;
        }
        if (token.kind == TokenKind::space) {
            // Spaces opening the text or following a line break are kept as an indent for the next
            // word. The stored pointers stay good because tokens no longer grows.
            if (!(builder.lineEmpty() && wrapped)) {
                spaces.emplace_back(&token, builder.widthOf(token));
                spacesWidth += spaces.back().second;
            }
            ++i;
            continue;
        }
        // The unit: this token and every following one the line may not break before.
        std::size_t end = i + 1;
        // A CJK opening bracket, a character and a closing bracket make one unit, as do the parts
        // of a word split over runs.
        while (end < tokens.size() && tokens[end].kind != TokenKind::lineBreak &&
               !breakBetween(tokens[end - 1], tokens[end])) {
            ++end;
        }
        std::vector<float> widths;
        float width = 0;
        for (std::size_t k = i; k < end; ++k) {
            widths.push_back(builder.widthOf(tokens[k]));
            width += widths.back();
        }
        // With 60 of 100 pixels used, a space of 10 and a word of 40 overflow, so the space is
        // dropped and the word starts the next line at x 0.
        if (!builder.fits(spacesWidth + width) && !builder.lineEmpty()) {
            builder.finish(token.run);
            wrapped = true;
        } else {
            for (const auto& [space, spaceWidth] : spaces) {
                builder.place(*space, space->text, spaceWidth);
            }
        }
        spaces.clear();
        spacesWidth = 0;
        // Asked after the possible wrap: a unit that only overflowed the last line now has an
        // empty one and goes on whole.
        const bool tooWide = !builder.fits(width);
        for (std::size_t k = i; k < end; ++k) {
            if (tooWide) {
                builder.placeByCharacters(tokens[k]);
            } else {
                builder.place(tokens[k], tokens[k].text, widths[k - i]);
            }
        }
        i = end;
    }
    return builder.done(runs.size() - 1);
}

float TextLayout::fitFactor(const std::vector<TextRun>& runs, float scale, Vec2 box,
                            TextMetrics& metrics) {
    // Each trial lays everything out anew, wrapped to the box's width. TextFit tries factor 1,
    // then halves the steps from 16 to 64, so at most seven layouts are made.
    return TextFit::factor(box, [&](float factor) {
        const TextBlock tried = lay(runs, scale * factor, box.x, metrics);
        return TextFit::Taken{{tried.width, tried.height}, tried.splitWord};
    });
}

}  // namespace slime
