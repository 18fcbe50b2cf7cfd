#include "app/window/SdlClipboard.h"

#include <SDL.h>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include <utility>
#endif

namespace slime {

namespace {

std::optional<std::string> sdlText() {
    if (SDL_HasClipboardText() != SDL_TRUE) return std::nullopt;
    char* raw = SDL_GetClipboardText();
    if (raw == nullptr) return std::nullopt;
    std::string text(raw);
    SDL_free(raw);
    return text;
}

}  // namespace

#if defined(__EMSCRIPTEN__)
namespace {
// In a page SDL keeps the clipboard in its own memory, so the text also goes to the browser's
// clipboard, which lets a page write for a few seconds after a tap (the export's frame comes
// well within them). The browser answers later; a refusal is only logged.
EM_JS(void, copyToBrowser, (const char* text), {
    if (!navigator.clipboard || !navigator.clipboard.writeText) return;
    navigator.clipboard.writeText(UTF8ToString(text)).catch(function(error) {
        console.error('clipboard: the browser refused the copy: ' + error);
    });
});

// The browser's read needs the permission a tap gives; the answer (or a null text on a refusal)
// comes back through slime_clipboard_read with the number of the read it answers.
EM_JS(void, readFromBrowser, (int ask), {
    var answer = function(text) {
        if (text == null) {
            Module._slime_clipboard_read(ask, 0);
            return;
        }
        var size = lengthBytesUTF8(text) + 1;
        var at = _malloc(size);
        stringToUTF8(text, at, size);
        Module._slime_clipboard_read(ask, at);
        _free(at);
    };
    if (!navigator.clipboard || !navigator.clipboard.readText) {
        answer(null);
        return;
    }
    navigator.clipboard.readText().then(
        answer, function(error) {
            console.error('clipboard: the browser refused the read: ' + error);
            answer(null);
        });
});

int lastRead = 0;
Clipboard::TextRead waitingRead;
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void slime_clipboard_read(int ask, const char* text) {
    if (ask != lastRead || !waitingRead) return;
    Clipboard::TextRead done = std::move(waitingRead);
    waitingRead = nullptr;
    // Refused or empty, the browser leaves what the page itself copied, which SDL holds.
    if (text != nullptr && *text != '\0') {
        done(std::string(text));
    } else {
        done(sdlText());
    }
}
#endif

std::optional<std::string> SdlClipboard::text() const { return sdlText(); }

bool SdlClipboard::setText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) return false;
#if defined(__EMSCRIPTEN__)
    copyToBrowser(text.c_str());
#endif
    return true;
}

#if defined(__EMSCRIPTEN__)
void SdlClipboard::readText(TextRead done) {
    waitingRead = std::move(done);
    readFromBrowser(++lastRead);
}
#endif

}  // namespace slime
