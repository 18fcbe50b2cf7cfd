#include "app/window/SdlClipboard.h"

#include <SDL.h>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace slime {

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
}  // namespace
#endif

std::optional<std::string> SdlClipboard::text() const {
    if (SDL_HasClipboardText() != SDL_TRUE) return std::nullopt;
    char* raw = SDL_GetClipboardText();
    if (raw == nullptr) return std::nullopt;
    std::string text(raw);
    SDL_free(raw);
    return text;
}

bool SdlClipboard::setText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) return false;
#if defined(__EMSCRIPTEN__)
    copyToBrowser(text.c_str());
#endif
    return true;
}

}  // namespace slime
