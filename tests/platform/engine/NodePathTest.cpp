/*
 * Checks the text path of each node in a tree with repeated and empty names. The same table is
 * held against nodePath() and against a NodePaths object that is asked twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/NodePath.h"

namespace slime {
namespace {

// Siblings sharing a name, and nameless nodes above, at and below the named ones.
struct Tree {
    // The members are initialised in the order they are declared, which is also the sibling order
    // that the indexes count.
    GameObject root{"Root"};
    GameObject& list = root.addChild("List");
    GameObject& first = list.addChild("Card");
    GameObject& second = list.addChild("Card");
    // Stands between the cards without being counted: the index counts siblings of the same name,
    // so the next card is "Card[2]".
    GameObject& other = list.addChild("Other");
    GameObject& third = list.addChild("Card");
    GameObject& label = third.addChild("Text");
    GameObject& blank = root.addChild("");
    GameObject& underBlank = blank.addChild("Button");
    GameObject& blankLeaf = underBlank.addChild("");
    GameObject& secondBlank = root.addChild("");
};

TEST(NodePath, NamesEveryNodeAsTheDriverFindsIt) {
    Tree tree;
    // Paths need not be unique: the root and the first nameless child both give "", and a nameless
    // leaf gives its parent's path.
    const std::vector<std::pair<const GameObject*, std::string>> cases = {
        {&tree.root, ""},
        {&tree.list, "List"},
        {&tree.first, "List/Card"},
        {&tree.second, "List/Card[1]"},
        {&tree.other, "List/Other"},
        {&tree.third, "List/Card[2]"},
        {&tree.label, "List/Card[2]/Text"},
        {&tree.blank, ""},
        {&tree.underBlank, "/Button"},
        {&tree.blankLeaf, "/Button"},
        {&tree.secondBlank, "[1]"},
    };
    NodePaths paths;
    // Twice: the second round reads what the first one kept.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [node, path] : cases) {
            EXPECT_EQ(nodePath(*node), path) << path;
            EXPECT_EQ(paths.of(*node), path) << path << " (round " << round << ")";
        }
    }
}

}  // namespace
}  // namespace slime
