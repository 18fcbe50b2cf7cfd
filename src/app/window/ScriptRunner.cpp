/*
 * Carries out the script steps due at the current game time. run takes them from the script in
 * order: it loads scenes at once, collects screenshot names for the caller and passes the other
 * steps to eventStep, which builds SDL events and pushes them onto the queue. Nothing here handles
 * those events, so a click takes effect only when the queue is read, after run has gone on to the
 * later steps. The first fault ends the run.
 */
#include "app/window/ScriptRunner.h"

#include <cmath>
#include <exception>
#include <variant>

#include "app/NodeSelector.h"
#include "app/UiTree.h"
#include "app/window/Viewport.h"
#include "app/window/WindowKeys.h"
#include "platform/engine/Engine.h"

namespace slime {
namespace {

using Verb = ScriptStep::Verb;

SDL_Point windowPixel(Vec2 canvasPoint, const Viewport& viewport) {
    const Vec2 at = viewport.windowPointAt(canvasPoint);
    return {static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))};
}

// The field "which" stays 0 from the zeroed event. That is not SDL's mark for a mouse event made
// from a touch, so the press counts as a real mouse's.
void pushButton(Uint32 type, SDL_Point at, Uint32 windowId) {
    SDL_Event event{};
    event.type = type;
    event.button.timestamp = SDL_GetTicks();
    event.button.windowID = windowId;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = at.x;
    event.button.y = at.y;
    SDL_PushEvent(&event);
}

void pushMotion(SDL_Point at, Uint32 windowId) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.timestamp = SDL_GetTicks();
    event.motion.windowID = windowId;
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = at.x;
    event.motion.y = at.y;
    SDL_PushEvent(&event);
}

void pushWheel(SDL_Point at, float notches, Uint32 windowId) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.timestamp = SDL_GetTicks();
    event.wheel.windowID = windowId;
    // 0.4 notches round to 0 here and survive only in preciseY; -3 is the same in both.
    event.wheel.y = static_cast<Sint32>(std::lround(notches));
    event.wheel.preciseY = notches;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    event.wheel.mouseX = at.x;
    event.wheel.mouseY = at.y;
    SDL_PushEvent(&event);
}

}  // namespace

ScriptRunner::ScriptRunner(InputScript script, Engine& engine)
    : script_(std::move(script)), engine_(engine) {}

ScriptRunner::Outcome ScriptRunner::run(double gameTime, const Viewport& viewport,
                                        Uint32 windowId) {
    Outcome outcome;
    // due has already moved past every step it returned, so after a fault the rest of this batch
    // is not offered again.
    for (const ScriptStep& step : script_.due(gameTime)) {
        std::optional<std::string> fault;
        if (step.verb == Verb::shot) {
            outcome.shots.push_back(step.argument);
        } else if (step.verb == Verb::load) {
            if (!engine_.hasScene(step.argument)) {
                fault = "there is no scene '" + step.argument + "'";
            } else {
                try {
                    engine_.loadScene(step.argument);
                } catch (const std::exception& e) {
                    fault = "the scene '" + step.argument + "' cannot load: " + e.what();
                }
            }
        } else {
            fault = eventStep(step, viewport, windowId);
        }
        if (fault) {
            outcome.fault = "script line " + std::to_string(step.line) + ": " + *fault;
            return outcome;
        }
    }
    return outcome;
}

std::optional<std::string> ScriptRunner::eventStep(const ScriptStep& step, const Viewport& viewport,
                                                   Uint32 windowId) {
    Vec2 point = step.point;
    if (step.verb == Verb::tap) {
        // A selector is resolved when its step is due, not when the script is read, because the
        // nodes it names belong to the scene running by then.
        const auto parsed = NodeSelector::parse(step.argument);
        if (const auto* message = std::get_if<std::string>(&parsed)) {
            return *message;
        }
        GameObject* target = std::get<NodeSelector>(parsed).resolve(UiTree(engine_));
        if (target == nullptr || !UiTree::visible(*target)) {
            return "no visible node matches '" + step.argument + "'";
        }
        // The press goes to a point, not to a node, so with the centre clipped away it could land
        // on something else.
        if (UiTree::clipped(*target)) {
            return "'" + step.argument + "' is clipped: its centre is not drawn";
        }
        point = target->worldRect().centre();
    }
    const SDL_Point at = windowPixel(point, viewport);
    switch (step.verb) {
        case Verb::tap:
        case Verb::click:
            pushButton(SDL_MOUSEBUTTONDOWN, at, windowId);
            pushButton(SDL_MOUSEBUTTONUP, at, windowId);
            break;
        case Verb::down:
            pushButton(SDL_MOUSEBUTTONDOWN, at, windowId);
            break;
        case Verb::move:
            pushMotion(at, windowId);
            break;
        case Verb::up:
            pushButton(SDL_MOUSEBUTTONUP, at, windowId);
            break;
        case Verb::wheel:
            pushWheel(at, step.notches, windowId);
            break;
        case Verb::key: {
            SDL_Event event{};
            // The name passed the same lookup in readArguments, and the dereference depends on
            // that. The assignment also fills event.type, which shares its place in the union with
            // the key event's first field.
            event.key = WindowKeys::eventOf(*KeyActions::named(step.argument), windowId);
            SDL_PushEvent(&event);
            break;
        }
        case Verb::close: {
            // What SDL makes of the window's close button.
            SDL_Event event{};
            event.type = SDL_QUIT;
            event.quit.timestamp = SDL_GetTicks();
            SDL_PushEvent(&event);
            break;
        }
        // run deals with these two itself; they are listed so that the switch names each verb.
        case Verb::load:
        case Verb::shot:
            break;
    }
    return std::nullopt;
}

}  // namespace slime
