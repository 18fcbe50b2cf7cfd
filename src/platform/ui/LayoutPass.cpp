#include "platform/ui/LayoutPass.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ChildLayout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiRoles.h"

namespace slime {
namespace {

bool skipped(const GameObject& node) { return !node.active || node.isDestroyed(); }

}  // namespace

void LayoutPass::gather(GameObject& root, Found& found) {
    if (skipped(root)) return;
    // The first of each type, as getComponent finds it.
    ScrollView* view = nullptr;
    ChildLayout* layout = nullptr;
    for (const auto& component : root.components()) {
        if (component == nullptr) continue;
        const UiRoles& roles = UiRoles::of(*component);
        if (!roles.any()) continue;
        if (view == nullptr) view = roles.scroller(*component);
        if (layout == nullptr) layout = roles.layout(*component);
    }
    // Pre-order for the views, post-order for the layouts, in one walk.
    if (view != nullptr) found.views.push_back(view);
    for (const auto& child : root.children()) gather(*child, found);
    if (layout != nullptr) found.layouts.push_back(layout);
}

void LayoutPass::place(const Found& found) {
    // A layout whose inputs are as it last left them would write the same again.
    for (ChildLayout* layout : found.layouts) layout->applyIfMoved();
    for (ScrollView* view : found.views) view->apply();
}

void LayoutPass::settle(GameObject& root) {
    Found found;
    gather(root, found);
    place(found);
}

void LayoutPass::settle() {
    if (!foundAny_ || foundVersion_ != engine_.treeVersion()) {
        for (Found& found : found_) {
            found.layouts.clear();
            found.views.clear();
        }
        if (Scene* scene = engine_.scene()) gather(scene->root(), found_[0]);
        gather(engine_.persistentRoot(), found_[1]);
        foundVersion_ = engine_.treeVersion();
        foundAny_ = true;
    }
    for (const Found& found : found_) place(found);
}

}  // namespace slime
