#include "platform/ui/LayoutPass.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/VerticalLayout.h"

namespace slime {
namespace {

void applyLayouts(GameObject& node) {
    if (!node.active || node.isDestroyed()) return;
    for (const auto& child : node.children()) applyLayouts(*child);
    if (auto* layout = node.getComponent<VerticalLayout>()) layout->apply();
    if (auto* grid = node.getComponent<GridLayout>()) grid->apply();
}

void applyScrollViews(GameObject& node) {
    if (!node.active || node.isDestroyed()) return;
    if (auto* view = node.getComponent<ScrollView>()) view->apply();
    for (const auto& child : node.children()) applyScrollViews(*child);
}

}  // namespace

void LayoutPass::settle(GameObject& root) {
    applyLayouts(root);
    applyScrollViews(root);
}

void LayoutPass::settle(Engine& engine) {
    if (Scene* scene = engine.scene()) settle(scene->root());
    settle(engine.persistentRoot());
}

}  // namespace slime
