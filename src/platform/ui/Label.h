#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/text/NumberNotation.h"
#include "platform/ui/Color.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextRun.h"
#include "platform/ui/TextSize.h"

namespace slime {

// A text in the game's rich-text markup, drawn inside its object's rect. The runs are
// always those of the current text, size and colour: code that reads them back (or measures
// them) right after setText sees the new text. They are parsed when first read after a
// change, so a text rewritten many times between two draws (a fast-forward) is parsed once.
// version() grows with every change of the runs, so a renderer can cache what it built. The
// runs' sizes are those the player's text size shows (TextSize.h); fontSize() is as designed.
class Label : public Component {
public:
    enum class HorizontalAlign { left, centre, right };
    enum class VerticalAlign { top, middle, bottom };

    static constexpr float defaultFontSize = 28;

    Label();
    explicit Label(std::string richText, float fontSize = defaultFontSize, Color color = {});

    void setText(std::string richText);
    // For texts rewritten every frame that mostly come out as they were: an unchanged text is
    // not parsed and laid out again.
    void showText(std::string richText);
    // The text `make` gives, made when it is first read (text(), the runs, a draw, the driver)
    // rather than now: for a text of long numbers that moves at every hit, written out once per
    // read instead. `make` must hold copies of what the text depends on; it formats in the number
    // notation of this call, as setText(make()) would. Under the cache check the text is also
    // made at once and compared with what the read makes.
    void setTextLater(std::function<std::string()> make);
    const std::string& text() const {
        if (pending_) makePending();
        return text_;
    }

    // The base style: what the text shows outside size and colour tags. A size outside
    // 1..RichText::maxSize is ignored (the label keeps its size).
    void setFontSize(float size);
    float fontSize() const { return fontSize_; }
    void setColor(Color color);
    Color color() const { return color_; }
    // A rim of this colour around every glyph, so the text reads on any picture behind it;
    // none while it is fully transparent (the default).
    void setOutline(Color color);
    Color outline() const { return outline_; }
    bool outlined() const { return outline_.a > 0; }
    // The rim's thickness against a glyph's pixel size.
    static constexpr float outlineShare = 1.0f / 9;

    // The runs are to be computed again from the current text, size and colour.
    void relayout();

    const std::vector<TextRun>& runs() const { return parsed().runs(); }
    std::string plainText() const { return parsed().plainText(); }
    std::uint64_t version() const { return version_; }

    HorizontalAlign horizontal = HorizontalAlign::centre;
    VerticalAlign vertical = VerticalAlign::middle;
    // Blocks the pointer (and takes taps for a Button or PointerEvents above it in the tree).
    bool raycastTarget = false;

    std::unique_ptr<Component> clone() const override { return std::make_unique<Label>(*this); }

private:
    void makePending() const;

    mutable std::string text_;
    // What setTextLater left to make, and under the cache check what it made at once.
    mutable std::function<std::string()> pending_;
    mutable std::optional<std::string> madeAtOnce_;
    Notation pendingNotation_ = Notation::full;
    float fontSize_;
    Color color_;
    Color outline_{0, 0, 0, 0};
    const RichText& parsed() const;

    // The runs of the text as last parsed; stale_ after a change.
    mutable RichText parsed_;
    mutable bool stale_ = true;
    mutable TextSize shownAt_ = TextSize::normal;
    mutable std::uint64_t version_ = 0;
};

}  // namespace slime
