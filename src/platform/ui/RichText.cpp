/*
 * Turns markup with bold, italic, size and color tags into a flat list of runs, each carrying its
 * complete style. The parser goes through the text once, gathering characters in a pending string
 * and keeping the open tags in a list; pending text becomes a run before that list changes.
 * Whatever is not a well-formed tag stays as plain text, so parsing has no failure result.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace slime {

namespace {

enum class TagKind { bold, italic, size, color };

// The tag that stands for a literal '<'.
constexpr std::string_view lessThan = "<lt>";

struct Tag {
    TagKind kind;
    bool closing = false;
    float size = 0;
    Color color;
};

std::optional<TagKind> kindNamed(std::string_view name) {
    if (name == "b") return TagKind::bold;
    if (name == "i") return TagKind::italic;
    if (name == "size") return TagKind::size;
    if (name == "color") return TagKind::color;
    return std::nullopt;
}

std::string_view unquoted(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The whole text must be a number from 1 to maxSize: "24" is accepted, "24px" is not. The finite
// check is there because from_chars also reads "inf" and "nan".
std::optional<float> parseSize(std::string_view text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(value) || value < 1 || value > RichText::maxSize) return std::nullopt;
    return value;
}

// `body` is what stands between '<' and '>'.
std::optional<Tag> parseTag(std::string_view body) {
    Tag tag{};
    if (!body.empty() && body.front() == '/') {
        // A closing tag is a bare name, so "/size=24" is no tag.
        auto kind = kindNamed(body.substr(1));
        if (!kind) return std::nullopt;
        tag.kind = *kind;
        tag.closing = true;
        return tag;
    }
    auto equals = body.find('=');
    // Without '=' the position is npos and substr takes the whole body as the name.
    auto kind = kindNamed(body.substr(0, equals));
    if (!kind) return std::nullopt;
    tag.kind = *kind;
    bool takesValue = *kind == TagKind::size || *kind == TagKind::color;
    // Refuses a value where none belongs ("b=1") and a missing one ("size").
    if (takesValue != (equals != std::string_view::npos)) return std::nullopt;
    if (!takesValue) return tag;
    auto value = unquoted(body.substr(equals + 1));
    if (*kind == TagKind::size) {
        auto size = parseSize(value);
        if (!size) return std::nullopt;
        tag.size = *size;
    } else {
        auto color = Color::parse(value);
        if (!color) return std::nullopt;
        tag.color = *color;
    }
    return tag;
}

class Parser {
public:
    Parser(float baseSize, Color baseColor) : baseSize_(baseSize), baseColor_(baseColor) {}

    // Moves the runs out at the end, so a Parser serves for one call.
    std::vector<TextRun> run(std::string_view markup) {
        std::size_t i = 0;
        while (i < markup.size()) {
            // Plain text up to the next character that may mean something is taken whole.
            const std::size_t plain = i;
            while (i < markup.size() && !special(markup[i])) ++i;
            pending_.append(markup.substr(plain, i - plain));
            if (i == markup.size()) break;
            const char c = markup[i];
            if (c == '<') {
                if (auto length = tryTag(markup.substr(i))) {
                    i += *length;
                    continue;
                }
                // Only the '<' is taken as text and reading resumes right after it, so "<<b>"
                // gives a literal '<' followed by a bold tag.
                pending_ += c;
            } else if (c == '\n') {
                flush();
                TextRun lineBreak = styled();
                lineBreak.lineBreak = true;
                runs_.push_back(std::move(lineBreak));
            }
            // A '\r' gets here without being added, so "\r\n" makes a single line break.
            ++i;
        }
        flush();
        return std::move(runs_);
    }

private:
    static bool special(char c) { return c == '<' || c == '\n' || c == '\r'; }

    // Applies the tag at the start of `text` and returns its length, or nothing when it is
    // not a tag (the '<' is then plain text).
    std::optional<std::size_t> tryTag(std::string_view text) {
        // A tag must close before another '<' or the end of the line.
        auto close = text.find_first_of("<>\n", 1);
        if (close == std::string_view::npos || text[close] != '>') return std::nullopt;
        if (text.substr(0, close + 1) == lessThan) {
            pending_ += '<';
            return close + 1;
        }
        auto tag = parseTag(text.substr(1, close - 1));
        if (!tag) return std::nullopt;
        // The pending text belongs to the style before this tag, so it goes out first.
        flush();
        if (tag->closing) {
            closeLatest(tag->kind);
        } else {
            open_.push_back(*tag);
        }
        return close + 1;
    }

    // Tags need not nest: in "<b><i>x</b>y" the y stays italic. A closing tag without an open
    // partner changes nothing, yet is still removed from the text.
    void closeLatest(TagKind kind) {
        for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
            if (it->kind == kind) {
                // Turns the reverse iterator into the forward one for the same element, as erase
                // requires.
                open_.erase(std::next(it).base());
                return;
            }
        }
    }

    TextRun styled() const {
        TextRun style{{}, baseSize_, false, false, baseColor_, false};
        // Later tags override earlier ones, so closing an inner size brings back the outer size.
        for (const auto& tag : open_) {
            switch (tag.kind) {
                case TagKind::bold:
                    style.bold = true;
                    break;
                case TagKind::italic:
                    style.italic = true;
                    break;
                case TagKind::size:
                    style.size = tag.size;
                    break;
                case TagKind::color:
                    style.color = tag.color;
                    break;
            }
        }
        return style;
    }

    void flush() {
        if (pending_.empty()) return;
        TextRun next = styled();
        if (!runs_.empty()) {
            TextRun& last = runs_.back();
            // Text of the same style joins the previous run: "a<b></b>c" ends as one run "ac". A
            // line break is never extended.
            if (!last.lineBreak && last.size == next.size && last.bold == next.bold &&
                last.italic == next.italic && last.color == next.color) {
                last.text += pending_;
                pending_.clear();
                return;
            }
        }
        next.text = std::move(pending_);
        // A moved-from string has unspecified content, so it is emptied explicitly.
        pending_.clear();
        runs_.push_back(std::move(next));
    }

    float baseSize_;
    Color baseColor_;
    std::vector<Tag> open_;
    std::string pending_;
    std::vector<TextRun> runs_;
};

}  // namespace

RichText RichText::parse(std::string_view markup, float baseSize, Color baseColor) {
    RichText text;
    text.runs_ = Parser(baseSize, baseColor).run(markup);
    return text;
}

// Replacing '<' is enough to keep tags from forming: "a<b" becomes "a<lt>b", which parses back to
// "a<b". Line ends are left as they are, so parse still turns '\n' into a break and drops '\r'.
std::string RichText::escape(std::string_view text) {
    std::string markup;
    markup.reserve(text.size());
    for (const char c : text) {
        if (c == '<') {
            markup += lessThan;
        } else {
            markup += c;
        }
    }
    return markup;
}

void RichText::showAtLeast(float smallest) {
    // With a smallest size of 24, runs of 18 and 30 become 24 and 30. Runs that now look alike
    // stay separate.
    for (TextRun& run : runs_) run.size = std::max(run.size, smallest);
}

std::string RichText::plainText() const {
    std::string plain;
    for (const auto& run : runs_) {
        plain += run.lineBreak ? std::string("\n") : run.text;
    }
    return plain;
}

}  // namespace slime
