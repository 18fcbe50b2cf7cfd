#include "app/NodeSelector.h"

#include <vector>

#include "app/UiTree.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/OverlayLayer.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/PointerEvents.h"

namespace slime {
namespace {

constexpr std::string_view textPrefix = "text:";

bool ownLabelContains(const GameObject& node, const std::string& wanted) {
    const auto* label = node.getComponent<Label>();
    return label != nullptr && label->plainText().find(wanted) != std::string::npos;
}

bool takesTaps(const GameObject& node) {
    return node.getComponent<Button>() != nullptr || node.getComponent<PointerEvents>() != nullptr;
}

// A visible label inside the element (the element itself included) shows the text.
bool showsText(GameObject& element, const std::string& wanted) {
    // The walk visits the whole subtree; once set, found stays true and later labels are not
    // searched.
    bool found = false;
    UiTree::forEachVisible(
        element, [&](GameObject& node) { found = found || ownLabelContains(node, wanted); });
    return found;
}

// A plain container does not match through a label inside it; only the label itself or an element
// that takes taps does.
bool matches(GameObject& node, const std::string& wanted) {
    return ownLabelContains(node, wanted) || (takesTaps(node) && showsText(node, wanted));
}

// Popups first: what is drawn on top is what a player reads and taps. A match whose centre is
// clipped, or of the base layer with its centre taken by a popup, cannot be tapped, so it is
// passed over.
GameObject* firstShowing(const UiTree& tree, const std::string& wanted) {
    const std::vector<GameObject*> popups = OverlayLayer::popupsOf(tree.roots());
    GameObject* onTop = nullptr;
    GameObject* below = nullptr;
    tree.forEachDrawn([&](GameObject& node, bool onOverlay) {
        GameObject*& slot = onOverlay ? onTop : below;
        if (slot != nullptr || !matches(node, wanted) || UiTree::clipped(node)) {
            return;
        }
        if (!onOverlay && hitTestOverlay(popups, node.worldRect().centre()) != nullptr) {
            return;
        }
        slot = &node;
    });
    return onTop != nullptr ? onTop : below;
}

}  // namespace

NodeSelector::NodeSelector(std::string written, std::string wanted, bool byText)
    : written_(std::move(written)), wanted_(std::move(wanted)), byText_(byText) {}

std::variant<NodeSelector, std::string> NodeSelector::parse(std::string_view text) {
    if (text.empty()) {
        return std::string("a node path or text:SUBSTRING is needed");
    }
    if (text.starts_with(textPrefix)) {
        if (text.size() == textPrefix.size()) {
            return std::string("text: needs the text to look for");
        }
        // For "text:Play" the written form stays whole for messages and the wanted text is "Play".
        return NodeSelector(std::string(text), std::string(text.substr(textPrefix.size())), true);
    }
    return NodeSelector(std::string(text), std::string(text), false);
}

GameObject* NodeSelector::resolve(const UiTree& tree) const {
    return byText_ ? firstShowing(tree, wanted_) : tree.find(wanted_);
}

}  // namespace slime
