#include "platform/clipboard/Clipboard.h"

#include "platform/clipboard/MemoryClipboard.h"

namespace slime {

Clipboard& Clipboard::current() { return InstalledClipboard::current(); }

bool Clipboard::appendText(std::string_view more) {
    std::string whole = text().value_or("");
    whole += more;
    return setText(whole);
}

// By value, as declared: an asynchronous override keeps `done` until the system answers.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Clipboard::readText(TextRead done) { done(text()); }

void Clipboard::setCurrent(Clipboard* clipboard) { InstalledClipboard::install(clipboard); }

}  // namespace slime
