#pragma once

namespace slime {

class GameObject;

// The banner that says saving fails, just under the currency bar, on the overlay layer.
class SaveBannerLayout {
public:
    static void build(GameObject& canvas);
};

}  // namespace slime
