// Preloaded into the window by bench/window_start.sh: at the first frame the window presents it
// writes the wall-clock time (CLOCK_REALTIME, nanoseconds) to the file SLIME_FIRST_FRAME_FILE
// names and ends the process at once. The window presents either way: whole through
// SDL_RenderPresent, or in parts through SDL_UpdateWindowSurfaceRects.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Rect;

namespace {

[[noreturn]] void presented() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (const char* path = std::getenv("SLIME_FIRST_FRAME_FILE")) {
        if (std::FILE* out = std::fopen(path, "w")) {
            std::fprintf(out, "%lld\n",
                         static_cast<long long>(now.tv_sec) * 1'000'000'000LL +
                             static_cast<long long>(now.tv_nsec));
            std::fclose(out);
        }
    }
    _exit(0);
}

template <typename Function>
Function real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    real<void (*)(SDL_Renderer*)>("SDL_RenderPresent")(renderer);
    presented();
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    real<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects")(window, rects,
                                                                                     count);
    presented();
}
