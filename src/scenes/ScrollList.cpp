/*
 * Builds a scrolling list from two nested nodes: a viewport of fixed size and, inside it, a
 * content node whose layout stacks the rows.
 */
#include "scenes/ScrollList.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/VerticalLayout.h"
#include "scenes/UiNodes.h"

namespace slime {

ScrollList ScrollList::build(GameObject& parent, std::string name, Vec2 position, Vec2 size,
                             float spacing, float padding) {
    GameObject& viewport = UiNodes::node(parent, std::move(name), position, size);
    ScrollView& view = viewport.addComponent<ScrollView>();
    // Starts with no height; setFitHeight below lets it grow with its rows, while the viewport
    // keeps the size given.
    GameObject& content = UiNodes::node(viewport, "content", {0, 0}, {size.x, 0});
    VerticalLayout& stack = content.addComponent<VerticalLayout>();
    stack.setPadding(padding);
    stack.setSpacing(spacing);
    stack.setFitHeight(true);
    view.setContent(content);
    return {view, content};
}

}  // namespace slime
