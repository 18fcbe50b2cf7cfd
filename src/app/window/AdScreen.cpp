/*
 * Builds a fixed UI tree once, then on every update copies the ad network's state into it: visible
 * or not, which button, what countdown. The buttons only tell the network what was pressed; the
 * layer itself disappears at the next update that finds no video showing. The network is held by
 * reference and must outlive the screen.
 */
#include "app/window/AdScreen.h"

#include <cmath>
#include <string>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace slime {
namespace {

GameObject& box(GameObject& parent, std::string name, Vec2 at, Vec2 size) {
    GameObject& child = parent.addChild(std::move(name));
    child.localPosition = at;
    child.size = size;
    return child;
}

GameObject& button(GameObject& parent, std::string name, Vec2 at, const char* text) {
    GameObject& b = box(parent, std::move(name), at, {360, 130});
    b.addComponent<Image>().tint = Color{90, 98, 120, 255};
    b.addComponent<Button>();
    box(b, "Text", {0, 0}, {360, 130}).addComponent<Label>(text, 52);
    return b;
}

}  // namespace

AdScreen::AdScreen(SimulatedAdNetwork& ads) : ads_(ads) {
    root_.localPosition = canvasSize * 0.5f;
    root_.size = canvasSize;
    root_.active = false;
    GameObject& backdrop = box(root_, "Backdrop", {0, 0}, canvasSize);
    auto& shade = backdrop.addComponent<Image>();
    shade.tint = Color{10, 12, 18, 240};
    shade.raycastTarget = true;  // nothing of the game below can be touched
    box(backdrop, "Title", {0, -300}, {900, 120}).addComponent<Label>("<b>奖励视频</b>", 72);
    countdown_ = &box(backdrop, "Countdown", {0, -100}, {900, 100}).addComponent<Label>("", 48);
    skip_ = &button(backdrop, "Skip", {0, 250}, "跳过");
    // The actions capture `this`, so the screen must stay at one address while its buttons exist.
    skip_->getComponent<Button>()->addAction([this] { ads_.skipShowing(); });
    // Sits exactly where the skip button does; update() keeps just one of the two active.
    close_ = &button(backdrop, "Close", {0, 250}, "关闭");
    close_->getComponent<Button>()->addAction([this] { ads_.completeShowing(); });
}

void AdScreen::update() {
    root_.active = ads_.isShowing();
    // While hidden, the children keep their old state; the first update of the next video rewrites
    // it.
    if (!root_.active) {
        return;
    }
    const double left = ads_.secondsLeft();
    const bool played = left <= 0;
    skip_->active = !played;
    close_->active = played;
    // Rounded up, so 0.2 seconds left still reads 1 and the countdown never shows 0 while skipping
    // is offered.
    countdown_->setText(played ? std::string("奖励已可领取")
                               : std::to_string(static_cast<long>(std::ceil(left))) +
                                     " 秒后可领取奖励");
}

}  // namespace slime
