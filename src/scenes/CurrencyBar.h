#pragma once

namespace slime {

class GameObject;
class TopPanel;

// The currency bar along the top of the screen: gold, experience, gene points and memory
// fragments, each a caption above its amount.
class CurrencyBar {
public:
    static TopPanel& build(GameObject& canvas);
};

}  // namespace slime
