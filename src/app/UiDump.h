#pragma once

#include <vector>

#include "platform/json/JsonValue.h"

namespace slime {

class GameObject;
class UiTree;

// The `ui` answer: one entry per visible node, in drawing order (the base layer, then the
// popups of the overlay layer, so what is drawn on top comes last),
// {"path","kind","text","enabled","rect":[x,y,w,h]} (+ "font" and "color" for labels: the base
// font size in canvas px after the player's text size and the fit to its box, and the base
// colour as "#rrggbb", "outline" with its colour for a label drawn with a rim, and "opacity" for
// one drawn faded; + "value" for sliders and scroll views).
// Nodes of the overlay layer carry "overlay":true. A node of the base layer whose centre, where
// `tap` touches, is taken by an element of the overlay layer carries "covered":true: a tap on it
// lands on the popup. A node whose centre the screen's edge or a clipping scroll view hides
// (only part of it is drawn, and a tap on it lands elsewhere) carries "clipped":true.
class UiDump {
public:
    // Every visible node of every tree, roots left out.
    static JsonValue all(const UiTree& tree);
    // The visible nodes of one subtree, `top` first when it is visible.
    static JsonValue subtree(const UiTree& tree, GameObject& top);

private:
    static JsonValue entry(const GameObject& node, bool onOverlay,
                           const std::vector<GameObject*>& popups);
};

}  // namespace slime
