#pragma once

#include <string>

#include "app/window/SdlHandles.h"

namespace slime {

// What the renderer has drawn so far (before it is presented), written as a PNG.
class Screenshot {
public:
    // False, with the reason in `error`, when the pixels cannot be read or the file written.
    static bool write(SDL_Renderer& renderer, const std::string& path, std::string& error);
};

}  // namespace slime
