#pragma once

#include "platform/clipboard/Clipboard.h"
#include "platform/engine/InstalledService.h"

namespace slime {

// A clipboard that lives in the process: what was put there last, or nothing.
class MemoryClipboard : public Clipboard {
public:
    std::optional<std::string> text() const override { return text_; }
    bool setText(const std::string& text) override {
        text_ = text;
        return true;
    }
    bool appendText(std::string_view more) override {
        if (!text_) text_.emplace();
        text_->append(more);
        return true;
    }

private:
    std::optional<std::string> text_;
};

// The clipboard Clipboard::current() answers: the front end's, or one in memory.
using InstalledClipboard = InstalledService<Clipboard, MemoryClipboard>;

}  // namespace slime
