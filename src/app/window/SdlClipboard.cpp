/*
 * Passes text between the game's clipboard interface and SDL, copying SDL's string before freeing
 * it, so the caller gets a string of its own.
 */
#include "app/window/SdlClipboard.h"

#include <SDL.h>

namespace slime {

std::optional<std::string> SdlClipboard::text() const {
    if (SDL_HasClipboardText() != SDL_TRUE) return std::nullopt;
    char* raw = SDL_GetClipboardText();
    if (raw == nullptr) return std::nullopt;
    std::string text(raw);
    SDL_free(raw);
    return text;
}

bool SdlClipboard::setText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace slime
