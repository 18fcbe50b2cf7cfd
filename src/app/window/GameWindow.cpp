/*
 * Opens the window and runs the game in it until something such as a close request, a signal, a
 * script fault, the final screenshot or an exception ends the loop. A frame goes through fixed
 * stages: script and SDL events, then the engine's time, then the op list built from the object
 * trees, then drawing and presenting. The loop's steps run through one guard, which turns a
 * std::exception into an ordinary stop and rules out the save on the way out. Window geometry is
 * kept and the store flushed either way.
 */
#include "app/window/GameWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <utility>

#include "app/window/FontLocator.h"
#include "app/window/Screenshot.h"
#include "app/window/Viewport.h"
#include "app/window/WindowRenderer.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/audio/SoundBoard.h"
#include "platform/driver/DriverActions.h"
#include "platform/engine/Engine.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/ShutdownSignals.h"
#include "platform/ui/OverlayLayer.h"

namespace slime {
namespace {

constexpr int defaultWidth = 540;
constexpr int defaultHeight = 960;
constexpr int smallestWidth = 270;
constexpr int smallestHeight = 480;
constexpr SDL_Color barColor{0, 0, 0, 255};
constexpr SDL_Color canvasColor{29, 34, 48, 255};

// The pacer and the wait must read the same clock, since due times are compared with it.
double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

std::vector<std::string> fontFiles() {
    std::string report;
    auto files = FontLocator::find(std::getenv("SLIME_FONT"), &report);
    if (!report.empty()) {
        std::cerr << "slime: " << report << '\n';
    }
    if (files.empty()) {
        std::cerr << "slime: no font found (set SLIME_FONT to a TrueType file with Chinese "
                     "glyphs, e.g. fonts-wqy-microhei); texts are not drawn\n";
    }
    return files;
}

std::string spritesFolder() {
    return (std::filesystem::path(DriverActions::dataDirectory()) / "sprites").string();
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::open(Services services, const WindowOptions& options,
                                             std::optional<InputScript> script,
                                             std::string& error) {
    WindowMemory memory(options.geometryPath);
    const WindowGeometry at = memory.opening(defaultWidth, defaultHeight);
    const Uint32 fullscreen = at.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    WindowHandle window(
        SDL_CreateWindow("史莱姆放置大战", at.x, at.y, at.width, at.height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | fullscreen));
    if (!window) {
        error = std::string("the window cannot open: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window.get(), smallestWidth, smallestHeight);
    WindowRenderer::Made made = WindowRenderer::make(*window);
    if (!made.renderer) {
        error = made.error;
        return nullptr;
    }
    // Plain `new`, because std::make_unique cannot reach the private constructor.
    return std::unique_ptr<GameWindow>(new GameWindow(services, options, std::move(script),
                                                      std::move(window), std::move(made.renderer),
                                                      made.keepsPixels, std::move(memory)));
}

// Members are built in the order the class declares them, so renderer_ and fonts_ are ready before
// the texture holders that take them. The bodies of the initialisers use *renderer_, as the
// parameter `renderer` has been moved from by then.
GameWindow::GameWindow(Services services, const WindowOptions& options,
                       std::optional<InputScript> script, WindowHandle window,
                       RendererHandle renderer, bool keepsPixels, WindowMemory memory)
    : services_(services),
      options_(options),
      window_(std::move(window)),
      renderer_(std::move(renderer)),
      fonts_(fontFiles()),
      sprites_(*renderer_, spritesFolder(), fonts_, std::cerr),
      labels_(*renderer_, fonts_),
      painter_(sprites_, labels_),
      gamePointer_(services.engine),
      adScreen_(services.ads),
      keys_(services.engine, services.store),
      memory_(std::move(memory)),
      pacer_(secondsNow()),
      screen_(*renderer_, keepsPixels) {
    if (script) {
        script_.emplace(std::move(*script), services_.engine);
    }
}

// Both sizes are needed because on a high-density display the window's units and the renderer's
// pixels differ. They are read anew on each call, so a resize shows up in the next Viewport made.
Viewport GameWindow::viewport() const {
    int windowW = 0;
    int windowH = 0;
    int pixelW = 0;
    int pixelH = 0;
    SDL_GetWindowSize(window_.get(), &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer_.get(), &pixelW, &pixelH);
    return Viewport({static_cast<float>(windowW), static_cast<float>(windowH)},
                    {static_cast<float>(pixelW), static_cast<float>(pixelH)});
}

bool GameWindow::shown() const {
    const Uint32 flags = SDL_GetWindowFlags(window_.get());
    return (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

int GameWindow::run() {
    while (guarded(&GameWindow::frame)) {
        if (!options_.screenshotPath && !guarded(&GameWindow::waitForNextFrame)) {
            break;
        }
    }
    return finish(intact_);
}

#if defined(__EMSCRIPTEN__)
bool GameWindow::pageFrame() { return guarded(&GameWindow::frameWhenDue); }

int GameWindow::saveAndFlush() { return finish(intact_); }

bool GameWindow::frameWhenDue() {
    // The page calls back at the display's rate (60, 120 … Hz) with some jitter; the game keeps
    // its own rate, taking a callback that comes a little early.
    constexpr double earlySeconds = 0.004;
    // At 120 Hz callbacks come about 8.3 ms apart, while a shown frame is due after 16.7 ms. The
    // first is turned away (8.3 < 12.7) and the second taken, even when it comes up to 4 ms early.
    if (!options_.screenshotPath && secondsNow() < pacer_.nextFrameAt(shown()) - earlySeconds) {
        return true;
    }
    return frame();
}
#endif

bool GameWindow::guarded(bool (GameWindow::*step)()) {
    try {
        return (this->*step)();
    } catch (const std::exception& e) {
        // A fault of the game: what the store holds is kept and flushed, the window closes.
        std::cerr << "slime: the game stopped: " << e.what() << '\n';
        // failed_ sets the exit status, intact_ decides whether finish() saves. A script or
        // screenshot fault sets only failed_, so the game is still saved after one.
        failed_ = true;
        intact_ = false;
        return false;
    }
}

bool GameWindow::frame() {
    Engine& engine = services_.engine;
    const bool fixedFrames = options_.screenshotPath.has_value();
    const FramePacer::Step step =
        fixedFrames ? FramePacer::Step{FramePacer::shownPeriod, 0} : pacer_.start(secondsNow());
    Viewport view = viewport();
    std::vector<std::string> shots;
    if (script_) {
        auto outcome =
            script_->run(engine.clock().gameTime(), view, SDL_GetWindowID(window_.get()));
        if (outcome.fault) {
            std::cerr << "slime: " << *outcome.fault << '\n';
            failed_ = true;
            return false;
        }
        // Held until this frame has been played and drawn, so the pictures show its outcome.
        shots = std::move(outcome.shots);
    }
    if (!pumpEvents()) {
        return false;
    }
    SoundBoard::current().setHidden(!shown());
    engine.runFrame(step.seconds);
    // After a stall of 0.75 s the first step is 0.25 and `behind` 0.5, played here as 0.2, 0.2 and
    // about 0.1 before anything is drawn.
    for (double behind = step.behind; behind > 0; behind -= FramePacer::hiddenPeriod) {
        engine.runFrame(std::min(behind, FramePacer::hiddenPeriod));
    }
    services_.ads.update(engine.clock().gameTime());
    keepWallClock(step.away);
    if (step.away > 0) engine.tellTimeAway();
    adScreen_.update();

    // The 1e-9 absorbs the rounding that builds up when 1/60 s is added many times and could cost
    // one frame more. Without screenshotAfter the mark is 0.
    const bool finalShot =
        fixedFrames && engine.clock().gameTime() + 1e-9 >= options_.screenshotAfter.value_or(0);
    // stale_ is left as it is on this way out, so a redraw asked for while hidden is still owed
    // when the window shows again.
    if (!shown() && shots.empty() && !finalShot) {
        return true;  // nothing to see: the game goes on without drawing
    }
    // Measured again, since the events handled above may have resized the window.
    view = viewport();
    collect(view);
    // A renderer that does not keep its pixels has nothing to read a screenshot from once
    // the last frame was presented.
    const bool shooting = !shots.empty() || finalShot;
    const bool drew = screen_.draw(frame_, stale_ || (shooting && !screen_.keepsPixels()));
    stale_ = false;
    if (!drew && !shooting) {
        endFrame();
        return true;
    }
    for (const std::string& path : shots) {
        if (!writeShot(path)) {
            return false;
        }
    }
    // The result needs no check here: the loop ends either way, and writeShot() has already set
    // failed_ if it could not write.
    if (finalShot) {
        writeShot(*options_.screenshotPath);
        return false;
    }
    // With a picture wanted, control gets here even when nothing was drawn; there is then nothing
    // new to present.
    if (drew) {
        screen_.present(*window_);
    }
    endFrame();
    return true;
}

void GameWindow::endFrame() {
    labels_.endFrame();
    sprites_.endFrame();
    screen_.endFrame();
}

bool GameWindow::writeShot(const std::string& path) {
    std::string error;
    if (!Screenshot::write(*renderer_, path, error)) {
        std::cerr << "slime: " << error << '\n';
        failed_ = true;
        return false;
    }
    return true;
}

void GameWindow::keepWallClock(double lostSeconds) {
    // The game skips a stall, the local wall clock does not: it stays with real time.
    lostWallSeconds_ += lostSeconds;
    // The wall clock moves in whole seconds and the fraction waits for the next loss: 61.4 s and
    // then 61.7 s away move it by 61 and then 62, leaving 0.1.
    const double whole = std::floor(lostWallSeconds_);
    if (whole >= 1) {
        VirtualClock& clock = services_.engine.clock();
        clock.setWall(clock.wallSeconds() + static_cast<std::int64_t>(whole));
        lostWallSeconds_ -= whole;
    }
}

bool GameWindow::handle(const SDL_Event& event, const Viewport& viewport) {
    if (event.type == SDL_QUIT) {
        return false;
    }
    if (event.type == SDL_WINDOWEVENT) {
        stale_ = true;  // uncovered, resized, shown again: what was on screen may be gone
        memory_.follow(*window_);
    }
    if (event.type == SDL_KEYDOWN) {
        keys_.handle(event.key, *window_, adScreen_.showing());
    }
    // Chosen anew for each event, so while the ad screen shows, the game's own pointer gets none
    // of them. Key and window events go on to the bridge as well.
    PointerInput& pointer = adScreen_.showing() ? adScreen_.pointer() : gamePointer_;
    bridge_.handle(event, viewport, pointer);
    return true;
}

bool GameWindow::pumpEvents() {
    const Viewport view = viewport();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (!handle(event, view)) {
            return false;
        }
    }
    return !shutdownRequested();
}

bool GameWindow::waitForNextFrame() {
    // Fixed on entry: a window hidden or shown during the wait changes the frame rate only from
    // the next wait on.
    const double due = pacer_.nextFrameAt(shown());
    for (;;) {
        // Asked on every turn, so a signal is noticed once the wait below wakes or runs out.
        if (shutdownRequested()) {
            return false;
        }
        const double left = due - secondsNow();
        if (left <= 0) {
            return true;
        }
        SDL_Event event;
        // Rounded up, because 0.4 ms cut to 0 would make this a busy loop. An event ends the wait
        // early; the next turn then works out what is left.
        if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(left * 1000))) != 0 &&
            !handle(event, viewport())) {
            return false;
        }
    }
}

void GameWindow::collect(const Viewport& viewport) {
    frame_.clear();
    // The bars and the canvas's ground open the list: a part of the screen drawn alone starts
    // from them like the whole.
    SDL_Rect output{0, 0, 0, 0};
    SDL_GetRendererOutputSize(renderer_.get(), &output.w, &output.h);
    const Rect canvas = viewport.canvasPixels();
    frame_.add({nullptr,
                {0, 0, static_cast<float>(output.w), static_cast<float>(output.h)},
                barColor,
                output});
    frame_.add({nullptr, {canvas.x, canvas.y, canvas.w, canvas.h}, canvasColor, output});
    // The order of adding is the stacking order: the game's trees lie over the ground and under
    // the ad screen.
    painter_.draw(OverlayLayer::treesOf(services_.engine), viewport, frame_);
    // The placeholder video covers the whole game, popups included.
    if (adScreen_.showing()) {
        painter_.draw(adScreen_.root(), viewport, frame_);
    }
}

int GameWindow::finish(bool save) {
    memory_.keep(*window_);
    // The play since the last periodic save is not lost on the way out. A game stopped by a
    // fault is not saved again: its state is not trusted, the store keeps its last save.
    if (save) {
        // finish() runs outside guarded(), so the exception is caught here, and the flush below
        // still takes place after a failed save.
        try {
            DriverActions::save();
        } catch (const std::exception& e) {
            std::cerr << "slime: the game cannot save: " << e.what() << '\n';
            failed_ = true;
        }
    }
    if (!services_.store.flush()) {
        std::cerr << "slime: " << services_.store.lastError() << '\n';
        return 1;
    }
    return failed_ ? 1 : 0;
}

}  // namespace slime
