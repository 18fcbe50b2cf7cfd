#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace slime {

class GameObject;
class UiTree;

// SEL of the driver's commands: a node path (`Canvas/Cards/Card0`, see UiTree) or
// `text:SUBSTRING`, the first visible element whose own label or (for a button or other pointer
// element) a label inside it contains SUBSTRING in its plain text: the first of the overlay
// layer in drawing order, else the first of the base layer that no popup covers; a clipped
// node is passed over (see UiDump).
class NodeSelector {
public:
    // An empty selector, or `text:` with nothing after it, is an error message.
    static std::variant<NodeSelector, std::string> parse(std::string_view text);

    // The node, or null when nothing matches (a path may name an invisible node).
    GameObject* resolve(const UiTree& tree) const;
    // For messages: the selector as it was written.
    const std::string& text() const { return written_; }

private:
    NodeSelector(std::string written, std::string wanted, bool byText);

    std::string written_;
    std::string wanted_;  // the path, or the text to look for
    bool byText_;
};

}  // namespace slime
