/*
 * Stores a label's text and style and builds its runs on demand. Setters mark the runs stale, and
 * parsed() rebuilds them at the next read, first making any text that setTextLater left pending.
 * Reads through const methods can therefore change the cached text, runs and version.
 */
#include "platform/ui/Label.h"

#include <cmath>
#include <utility>

#include "platform/check/CacheCheck.h"
#include "platform/engine/GameObject.h"

namespace slime {

Label::Label() : Label(std::string()) {}

// The size starts at the default so that a value setFontSize rejects still leaves a usable one.
Label::Label(std::string richText, float fontSize, Color color)
    : text_(std::move(richText)), fontSize_(defaultFontSize), color_(color) {
    setFontSize(fontSize);
}

void Label::setText(std::string richText) {
    // A maker still waiting would otherwise replace the new text at the next read.
    pending_ = nullptr;
    text_ = std::move(richText);
    relayout();
}

void Label::showText(std::string richText) {
    if (text() != richText) setText(std::move(richText));
}

void Label::setTextLater(std::function<std::string()> make) {
    // Drops the text of an earlier call, which the check in makePending would otherwise compare
    // with this one's.
    madeAtOnce_.reset();
    if (CacheCheck::on()) madeAtOnce_ = make();
    pending_ = std::move(make);
    pendingNotation_ = notation();
    relayout();
}

void Label::makePending() const {
    {
        const NotationFor asked(pendingNotation_);
        text_ = pending_();
    }
    pending_ = nullptr;
    if (madeAtOnce_) {
        const std::string where = attached() ? gameObject().path() : "(a detached label)";
        CacheCheck::expectSame("label made when read", where, *madeAtOnce_, text_);
    }
}

void Label::setFontSize(float size) {
    // The same bounds a size tag has; anything else keeps the size it had.
    if (std::isfinite(size) && size >= 1 && size <= RichText::maxSize) fontSize_ = size;
    relayout();
}

void Label::setColor(Color color) {
    color_ = color;
    relayout();
}

void Label::setOutline(Color color) {
    outline_ = color;
    relayout();
}

void Label::relayout() {
    stale_ = true;
    ++version_;
}

const RichText& Label::parsed() const {
    // A change of the player's text size changes the runs as a change of the label would.
    if (shownAt_ != chosenTextSize()) {
        shownAt_ = chosenTextSize();
        stale_ = true;
        ++version_;
    }
    if (stale_) {
        parsed_ = RichText::parse(text(), fontSize_, color_);
        parsed_.showAtLeast(smallestShownSize());
        stale_ = false;
    }
    return parsed_;
}

}  // namespace slime
