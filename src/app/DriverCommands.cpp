/*
 * Runs the headless driver's commands and gives each one a JSON answer. execute() splits a line,
 * handles quit itself and passes the rest to run(), which finds the verb in verbTable and calls
 * its handler. The handlers for touches, drags and ui settle the layouts before they look for a
 * node through NodeSelector and UiTree; advance drives the engine and the ads frame by frame;
 * others go to the store, the game's registered actions or the simulated ad network. Between
 * commands pressedAt_ remembers where a press is still down, so that a later release can do
 * without a node.
 */
#include "app/DriverCommands.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <variant>

#include "app/AdvanceRequest.h"
#include "app/ClipboardCommand.h"
#include "app/DriverAnswer.h"
#include "app/NodeSelector.h"
#include "app/SettingCommand.h"
#include "app/UiDump.h"
#include "app/UiTree.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/driver/DriverActions.h"
#include "platform/driver/StateReport.h"
#include "platform/engine/Engine.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/ShutdownSignals.h"
#include "platform/time/DateTime.h"

namespace slime {
namespace {

JsonValue prefsValue(const PrefsStore& store, const std::string& key, PrefsKind kind) {
    switch (kind) {
        case PrefsKind::Int:
            return JsonValue::number(static_cast<std::int64_t>(store.getInt(key)));
        case PrefsKind::Float:
            return DriverAnswer::number(store.getFloat(key));
        case PrefsKind::Text:
            break;
    }
    return JsonValue::string(store.getString(key));
}

JsonValue pathOrNull(const GameObject* node) {
    return node != nullptr ? JsonValue::string(UiTree::pathOf(*node)) : JsonValue();
}

// Kept out of verbTable because execute() has to return more than a JSON answer for it; verbs()
// therefore adds it to the list by hand.
constexpr std::string_view quitVerb = "quit";

}  // namespace

DriverCommands::DriverCommands(Engine& engine, PrefsStore& store, SimulatedAdNetwork& ads)
    : engine_(engine), store_(store), ads_(ads), pointer_(engine) {}

// Verb, whether it may have an argument, and handler. run() refuses an argument where the flag is
// false; where it is true the handler has to judge the argument itself, an empty one included.
// tap, press and release share touch(), which tells them apart by command.verb.
const DriverCommands::Verb DriverCommands::verbTable[] = {
    {"advance", true, [](DriverCommands& on, const DriverCommand& c) { return on.advance(c); }},
    {"tap", true, [](DriverCommands& on, const DriverCommand& c) { return on.touch(c); }},
    {"press", true, [](DriverCommands& on, const DriverCommand& c) { return on.touch(c); }},
    {"release", true, [](DriverCommands& on, const DriverCommand& c) { return on.touch(c); }},
    {"drag", true, [](DriverCommands& on, const DriverCommand& c) { return on.drag(c); }},
    {"ui", true, [](DriverCommands& on, const DriverCommand& c) { return on.ui(c); }},
    {"get", true, [](DriverCommands& on, const DriverCommand& c) { return on.get(c); }},
    {"state", false, [](DriverCommands& on, const DriverCommand&) { return on.state(); }},
    {"panels", false, [](DriverCommands& on, const DriverCommand&) { return on.panels(); }},
    {"save", false, [](DriverCommands& on, const DriverCommand&) { return on.save(); }},
    {"flush", false, [](DriverCommands& on, const DriverCommand&) { return on.flush(); }},
    {"ad", true, [](DriverCommands& on, const DriverCommand& c) { return on.ad(c); }},
    {"key", true, [](DriverCommands& on, const DriverCommand& c) { return on.key(c); }},
    {"clipboard", true,
     [](DriverCommands&, const DriverCommand& c) { return ClipboardCommand::run(c); }},
    {"setting", true,
     [](DriverCommands&, const DriverCommand& c) { return SettingCommand::run(c); }},
};

// Pairs the word after `ad` with a member function of the network that reports success and takes a
// string for the reason of a refusal. ad() builds its usage line from the same table, so a new
// entry shows up there by itself.
const DriverCommands::AdAction DriverCommands::adTable[] = {
    {"load-ok", &SimulatedAdNetwork::forceLoadOk},
    {"load-error", &SimulatedAdNetwork::forceLoadError},
    {"complete", &SimulatedAdNetwork::completeShowing},
    {"skip", &SimulatedAdNetwork::skipShowing},
    {"show-fail", &SimulatedAdNetwork::failShow},
};

std::vector<std::string_view> DriverCommands::verbs() {
    std::vector<std::string_view> names{quitVerb};
    for (const Verb& verb : verbTable) names.push_back(verb.name);
    return names;
}

std::vector<std::string_view> DriverCommands::adActions() {
    std::vector<std::string_view> names;
    for (const AdAction& action : adTable) names.push_back(action.name);
    return names;
}

DriverCommands::Outcome DriverCommands::execute(std::string_view line) {
    const DriverCommand command = DriverCommand::parse(line);
    if (command.verb == quitVerb) {
        if (!command.argument.empty()) {
            return {DriverAnswer::error("quit takes no argument")};
        }
        // The last seconds of play since the periodic save must not be lost on the way out.
        DriverActions::save();
        // The game's save has to come before this, so that its latest state is among what flush()
        // writes. The true goes out even when the flush failed, with the error in the answer.
        return {flush(), true};
    }
    try {
        return {run(command)};
    } catch (const std::exception& e) {
        // A fault of the game behind the command; the driver keeps answering.
        return {DriverAnswer::error(command.verb + " failed: " + e.what())};
    }
}

JsonValue DriverCommands::run(const DriverCommand& command) {
    if (command.verb.empty()) {
        return DriverAnswer::error("empty command");
    }
    for (const Verb& verb : verbTable) {
        if (verb.name != command.verb) continue;
        if (!verb.takesArgument && !command.argument.empty()) {
            return DriverAnswer::error(command.verb + " takes no argument");
        }
        return verb.run(*this, command);
    }
    return DriverAnswer::error("unknown command '" + command.verb + "'");
}

JsonValue DriverCommands::advance(const DriverCommand& command) {
    const auto parsed = AdvanceRequest::parse(command.words());
    if (const auto* message = std::get_if<std::string>(&parsed)) {
        return DriverAnswer::error(*message);
    }
    const auto& request = std::get<AdvanceRequest>(parsed);
    std::uint64_t frames = 0;
    const double start = engine_.clock().gameTime();
    int tenthsShown = 0;
    // The network is updated after the engine, with the time the frame has just reached, so both
    // go by the same game clock.
    auto runFrame = [&](double dt) {
        engine_.runFrame(dt);
        ads_.update(engine_.clock().gameTime());
        ++frames;
        if (!request.progress) return;
        const double done = engine_.clock().gameTime() - start;
        // The small addition makes up for rounding: in a 10 s advance, 2.9999999999 s done would
        // otherwise be cut to 2 tenths instead of 3. A frame that passes several tenths prints one
        // line: `advance 1 0.5 progress` shows 50 % and 100 %.
        const int tenths = static_cast<int>(done / request.seconds * 10 + 1e-9);
        if (tenths > tenthsShown) {
            tenthsShown = tenths;
            std::cerr << "slime: advance " << tenths * 10 << " % (" << std::llround(done) << " of "
                      << std::llround(request.seconds) << " s of game time)\n";
        }
    };
    // Asked before each frame, so a signal ends a long advance between two frames; the time
    // already played is not taken back.
    for (std::uint64_t i = 0; i < request.fullFrames && !shutdownRequested(); ++i) {
        runFrame(request.step);
    }
    // `advance 1 0.3` runs three frames of 0.3 s above and one of 0.1 s here.
    if (request.lastFrame > 0 && !shutdownRequested()) {
        runFrame(request.lastFrame);
    }
    if (shutdownRequested()) {
        return DriverAnswer::error("stopped by a shutdown signal after " + std::to_string(frames) +
                                   " frames");
    }
    JsonValue answer = DriverAnswer::ok();
    answer.set("frames", JsonValue::number(static_cast<std::int64_t>(frames)));
    answer.set("time", JsonValue::number(engine_.clock().gameTime()));
    answer.set("clock", JsonValue::string(toText(DateTime{engine_.clock().wallSeconds()})));
    return answer;
}

// Gives either the node or a finished error answer, which callers return as it is. With
// mustBeTouchable the node must also be visible and its centre drawn, because touches go to the
// centre; without it a hidden node is accepted.
std::variant<GameObject*, JsonValue> DriverCommands::findTarget(const std::string& verb,
                                                                std::string_view selectorText,
                                                                bool mustBeTouchable) {
    const auto parsed = NodeSelector::parse(selectorText);
    if (const auto* message = std::get_if<std::string>(&parsed)) {
        return DriverAnswer::error(verb + ": " + *message);
    }
    const auto& selector = std::get<NodeSelector>(parsed);
    GameObject* found = selector.resolve(UiTree(engine_));
    if (found == nullptr) {
        return DriverAnswer::error("no node matches '" + selector.text() + "'");
    }
    if (mustBeTouchable && !UiTree::visible(*found)) {
        return DriverAnswer::error("'" + selector.text() + "' is not visible");
    }
    if (mustBeTouchable && UiTree::clipped(*found)) {
        return DriverAnswer::error("'" + selector.text() + "' is clipped: its centre is not drawn");
    }
    return found;
}

// A tap is down and up at one point, a press only the down, a release only the up. A release
// without an argument uses the point of the last press and fails when there is none; with a node
// it lifts at that node's centre.
JsonValue DriverCommands::touch(const DriverCommand& command) {
    layouts_.settle();
    const bool isPress = command.verb == "press";
    const bool isRelease = command.verb == "release";
    GameObject* target = nullptr;
    std::optional<Vec2> point = pressedAt_;
    if (!isRelease || !command.argument.empty()) {
        // A release still lifts the pointer from an element that has been hidden meanwhile.
        auto found = findTarget(command.verb, command.argument, !isRelease);
        if (auto* error = std::get_if<JsonValue>(&found)) {
            return std::move(*error);
        }
        target = std::get<GameObject*>(found);
        point = target->worldRect().centre();
    } else if (!point) {
        return DriverAnswer::error("release: nothing is pressed");
    }
    JsonValue answer = DriverAnswer::ok();
    answer.set("path", pathOrNull(target));
    // With no touch held, nothing runs between this look and the press: the press takes it.
    const bool held = pointer_.pressing();
    // `hit` can differ from `path` when another element covers the target's centre, which is how a
    // script can tell that its touch went elsewhere.
    GameObject* hit = pointer_.elementAt(*point);
    answer.set("hit", pathOrNull(hit));
    if (!isRelease) {
        // With a touch still held, the look above may be out of date by the time of the new press,
        // so down() is not given its result.
        if (held) {
            pointer_.down(*point);
        } else {
            pointer_.down(*point, hit);
        }
    }
    if (!isPress) {
        pointer_.up(*point);
    }
    // A tap also clears the point of an earlier press, so a bare release after it answers that
    // nothing is pressed.
    pressedAt_ = isPress ? point : std::nullopt;
    return answer;
}

JsonValue DriverCommands::drag(const DriverCommand& command) {
    layouts_.settle();
    const std::string_view rest = command.argument;
    const std::size_t blank = rest.find_first_of(" \t");
    // The first blank parts the distance from the selector, which may hold blanks itself: `-300
    // text:a b` gives `-300` and `text:a b`. Without a blank the whole argument is the distance
    // and the selector is empty.
    const std::string_view distanceText = rest.substr(0, blank);
    const std::string_view selectorText =
        blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    float distance = 0;
    const auto [end, fault] =
        std::from_chars(distanceText.data(), distanceText.data() + distanceText.size(), distance);
    // from_chars reads `inf` and `nan` as numbers, hence the isfinite test, and does not take a
    // leading plus, so `+300` is refused.
    if (distanceText.empty() || fault != std::errc() ||
        end != distanceText.data() + distanceText.size() || !std::isfinite(distance) ||
        std::fabs(distance) > maxDragUnits) {
        return DriverAnswer::error("drag needs a distance from -" + std::to_string(maxDragUnits) +
                                   " to " + std::to_string(maxDragUnits) +
                                   " units and a node, e.g. `drag -300 text:绿史莱姆`");
    }
    auto found = findTarget(command.verb, selectorText, true);
    if (auto* error = std::get_if<JsonValue>(&found)) {
        return std::move(*error);
    }
    GameObject* dragged = std::get<GameObject*>(found);
    // Pressed at the element's centre, moved straight down (negative: up) and let go there,
    // in steps as a finger would; a drag past the threshold scrolls and taps nothing.
    const Vec2 start = dragged->worldRect().centre();
    constexpr int steps = 8;
    pointer_.down(start);
    // For -300 from y = 500 each step is -37.5: the moves go to 462.5, 425 and so on, and the
    // eighth lands on 200, where the pointer is let go.
    for (int i = 1; i <= steps; ++i) {
        pointer_.move({start.x, start.y + distance * static_cast<float>(i) / steps});
    }
    pointer_.up({start.x, start.y + distance});
    // The drag has let go, so a point left by an earlier press must not serve a later release.
    pressedAt_.reset();
    JsonValue answer = DriverAnswer::ok();
    answer.set("path", pathOrNull(dragged));
    return answer;
}

JsonValue DriverCommands::ui(const DriverCommand& command) {
    layouts_.settle();
    const UiTree tree(engine_);
    JsonValue answer = DriverAnswer::ok();
    if (command.argument.empty()) {
        answer.set("nodes", UiDump::all(tree));
        return answer;
    }
    const auto parsed = NodeSelector::parse(command.argument);
    if (const auto* message = std::get_if<std::string>(&parsed)) {
        return DriverAnswer::error("ui: " + *message);
    }
    const auto& selector = std::get<NodeSelector>(parsed);
    GameObject* top = selector.resolve(tree);
    if (top == nullptr) {
        return DriverAnswer::error("no node matches '" + selector.text() + "'");
    }
    answer.set("nodes", UiDump::subtree(tree, *top));
    return answer;
}

JsonValue DriverCommands::get(const DriverCommand& command) {
    if (command.argument.empty()) {
        return DriverAnswer::error("usage: get KEY");
    }
    const std::string& key = command.argument;
    const auto kind = store_.kindOf(key);
    JsonValue answer = DriverAnswer::ok();
    answer.set("key", JsonValue::string(key));
    // A key the store lacks is no error: kind and value are null, so a script can ask whether a
    // key is there.
    answer.set("kind", kind ? JsonValue::string(prefsKindName(*kind)) : JsonValue());
    answer.set("value", kind ? prefsValue(store_, key, *kind) : JsonValue());
    return answer;
}

JsonValue DriverCommands::state() {
    // The game adds its members in the contract's order (scenes/StateReporters); the driver
    // names the scene after them.
    JsonValue state = StateReport::report();
    const Scene* scene = engine_.scene();
    state.set("scene", scene != nullptr ? JsonValue::string(scene->name()) : JsonValue());
    JsonValue answer = DriverAnswer::ok();
    answer.set("state", std::move(state));
    return answer;
}

JsonValue DriverCommands::panels() {
    JsonValue answer = DriverAnswer::ok();
    answer.set("panels", StateReport::panels());
    return answer;
}

JsonValue DriverCommands::save() {
    return DriverActions::save() ? DriverAnswer::ok() : DriverAnswer::error("nothing to save");
}

JsonValue DriverCommands::flush() {
    // Counted before the flush, so that `written` tells how much there was to write when it began.
    const auto changed = static_cast<std::int64_t>(store_.dirtyCount());
    if (!store_.flush()) {
        return DriverAnswer::error(store_.lastError());
    }
    JsonValue answer = DriverAnswer::ok();
    answer.set("written", JsonValue::number(changed));
    return answer;
}

JsonValue DriverCommands::ad(const DriverCommand& command) {
    const std::string& what = command.argument;
    for (const AdAction& action : adTable) {
        if (action.name != what) continue;
        std::string why;
        // The parentheses are needed because a call binds tighter than .*; the condition runs
        // first, so why is filled by the time the error text is built.
        return (ads_.*action.run)(&why) ? DriverAnswer::ok()
                                        : DriverAnswer::error("ad " + what + ": " + why);
    }
    std::string usage = "usage: ad ";
    for (const AdAction& action : adTable) {
        // Only the first entry has the table's own address, so it alone goes without the bar in
        // front.
        usage += (&action == adTable ? "" : "|") + std::string(action.name);
    }
    return DriverAnswer::error(usage);
}

JsonValue DriverCommands::key(const DriverCommand& command) {
    const auto key = KeyActions::named(command.argument);
    if (!key) {
        std::string usage = "usage: key ";
        for (const std::string_view name : KeyActions::names()) {
            usage += (usage.back() == ' ' ? "" : "|") + std::string(name);
        }
        return DriverAnswer::error(usage);
    }
    layouts_.settle();
    // F11 has no window to fill here: done is false, as for a key with nothing to act on.
    const KeyActions::Outcome outcome = keys_.press(*key);
    if (outcome.error) {
        return DriverAnswer::error(*outcome.error);
    }
    JsonValue answer = DriverAnswer::ok();
    answer.set("done", JsonValue::boolean(outcome.done));
    return answer;
}

}  // namespace slime
