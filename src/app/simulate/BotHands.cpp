/*
 * Turns a bot's touches into driver command lines and tells whether a tap would land. Looks work
 * on settled layouts and send nothing; taps, drags and waits go through run(), which marks the
 * layouts as moved and empties the view. JSON references taken from view() therefore end with the
 * next command.
 */
#include "app/simulate/BotHands.h"

#include <cmath>
#include <sstream>

#include "app/DriverAnswer.h"
#include "app/DriverCommands.h"
#include "app/UiTree.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/ShutdownSignals.h"
#include "platform/ui/ScrollView.h"

namespace slime {
namespace {

// Climbs from the element hit towards the root, so a hit on a label inside a button counts for the
// button. No hit at all gives false.
bool within(const GameObject* hit, const GameObject& node) {
    for (; hit != nullptr; hit = hit->parent()) {
        if (hit == &node) return true;
    }
    return false;
}

// A drag shorter than this would not scroll at all; longer ones are what a finger does.
constexpr float shortestDrag = 2 * PointerInput::dragThreshold;
constexpr int mostDragsPerReveal = 4;

std::string number(double value) {
    std::ostringstream text;
    // Seventeen significant digits let a double be read back unchanged, so a replayed line carries
    // the same value.
    text.precision(17);
    text << value;
    return text.str();
}

}  // namespace

BotHands::BotHands(Engine& engine, DriverCommands& commands)
    : engine_(engine), commands_(commands), pointer_(engine) {}

bool BotHands::reachable(const GameObject& node) {
    if (!node.activeInHierarchy()) return false;
    settle();
    if (!UiTree::visible(node)) return false;
    return within(pointer_.elementAt(node.worldRect().centre()), node);
}

bool BotHands::tap(const GameObject& node) {
    if (!reachable(node)) return false;
    return run("tap " + UiTree::pathOf(node));
}

bool BotHands::reveal(const GameObject& node) {
    for (int i = 0; i < mostDragsPerReveal; ++i) {
        if (reachable(node)) return true;
        if (!node.activeInHierarchy()) return false;
        // The outermost list whose view does not hold the node's centre is dragged.
        const Vec2 centre = node.worldRect().centre();
        // The climb goes on after a match, so a later, outer list replaces an inner one.
        const ScrollView* list = nullptr;
        for (const GameObject* up = node.parent(); up != nullptr; up = up->parent()) {
            const auto* view = up->getComponent<ScrollView>();
            if (view != nullptr && view->scrolling && !up->worldRect().contains(centre)) {
                list = view;
            }
        }
        if (list == nullptr) return false;
        const Rect port = list->gameObject().worldRect();
        // The sign gives the direction: a view centred at 300 and a node at 500 ask for a drag of
        // -200. Too short a distance is stretched but keeps its sign.
        float distance = port.centre().y - centre.y;
        if (std::fabs(distance) < shortestDrag) {
            distance = distance < 0 ? -shortestDrag : shortestDrag;
        }
        if (!run("drag " + number(std::round(distance)) + " " +
                 UiTree::pathOf(list->gameObject()))) {
            return false;
        }
    }
    // The last drag has not been checked inside the loop.
    return reachable(node);
}

bool BotHands::reach(const GameObject& node) {
    // reveal() has just found it in reach, and nothing has moved since.
    return reveal(node) && run("tap " + UiTree::pathOf(node));
}

bool BotHands::advance(double seconds) {
    return run("advance " + number(seconds)) && !shutdownRequested();
}

GameObject* BotHands::find(std::string_view path) const { return UiTree(engine_).find(path); }

bool BotHands::shown(std::string_view path) {
    const GameObject* node = find(path);
    if (node == nullptr || !node->activeInHierarchy()) return false;
    settle();
    return UiTree::visible(*node);
}

GameObject* BotHands::named(GameObject& top, std::string_view name) {
    if (top.name() == name) return &top;
    for (const auto& child : top.children()) {
        if (GameObject* found = named(*child, name)) return found;
    }
    return nullptr;
}

void BotHands::settle() {
    if (!moved_) return;
    commands_.layouts().settle();
    moved_ = false;
}

bool BotHands::run(const std::string& line) {
    // Set before the command runs, so even one that fails makes the next look settle and read
    // afresh. It is recorded either way.
    moved_ = true;
    view_.forget();
    if (recording_) log_.push_back(line);
    return DriverAnswer::isOk(commands_.execute(line).answer);
}

}  // namespace slime
