#pragma once

#include "platform/clipboard/Clipboard.h"

namespace slime {

// The system's clipboard through SDL, the game's clipboard while this object lives. SDL's
// video must be started first and stay started until it is gone.
class SdlClipboard : public Clipboard {
public:
    SdlClipboard() { Clipboard::setCurrent(this); }
    ~SdlClipboard() override { Clipboard::setCurrent(nullptr); }
    SdlClipboard(const SdlClipboard&) = delete;
    SdlClipboard& operator=(const SdlClipboard&) = delete;

    std::optional<std::string> text() const override;
    bool setText(const std::string& text) override;
#if defined(__EMSCRIPTEN__)
    // In a page SDL's clipboard is its own memory; the read asks the browser's.
    void readText(TextRead done) override;
#endif
};

}  // namespace slime
