#include "platform/ui/TextScroll.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/GameFontMetrics.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextLayout.h"

namespace slime {

void TextScroll::frame(float /*dt*/) {
    auto* view = gameObject().getComponent<ScrollView>();
    GameObject* content = view != nullptr ? view->content() : nullptr;
    if (content == nullptr) return;
    // A label's version moves with its text and with the text size.
    std::uint64_t versions = 0;
    for (const auto& child : content->children()) {
        if (const auto* label = child->getComponent<Label>()) {
            label->runs();
            versions += label->version();
        }
    }
    if (seenAny_ && versions == seenVersions_) return;
    seenAny_ = true;
    seenVersions_ = versions;
    GameFontMetrics metrics;
    bool grew = false;
    for (const auto& child : content->children()) {
        if (const auto* label = child->getComponent<Label>()) {
            const Vec2 size = child->size;
            const TextBlock block = TextLayout::lay(label->runs(), 1, size.x, metrics);
            grew = grew || block.height != size.y;
            child->size = Vec2{size.x, block.height};
        }
    }
    // Another text (another page) starts at its top; a live text whose numbers move keeps its
    // height and stays where the player scrolled it.
    if (grew) view->setVerticalPosition(1);
}

}  // namespace slime
