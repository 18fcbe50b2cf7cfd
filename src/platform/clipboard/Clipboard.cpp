#include "platform/clipboard/Clipboard.h"

#include "platform/clipboard/MemoryClipboard.h"

namespace slime {

namespace {

Clipboard* installedClipboard = nullptr;

Clipboard& fallbackClipboard() {
    static MemoryClipboard clipboard;
    return clipboard;
}

}  // namespace

Clipboard& Clipboard::current() {
    return installedClipboard ? *installedClipboard : fallbackClipboard();
}

bool Clipboard::appendText(std::string_view more) {
    std::string whole = text().value_or("");
    whole += more;
    return setText(whole);
}

void Clipboard::readText(TextRead done) { done(text()); }

void Clipboard::setCurrent(Clipboard* clipboard) { installedClipboard = clipboard; }

}  // namespace slime
