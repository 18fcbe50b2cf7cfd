#include "ui/TipShow.h"

#include "platform/engine/GameObject.h"

namespace slime {

void TipShow::create() {
    tip.resolve(gameObject());
    // A toast floats over whatever panel is open.
    gameObject().overlay = true;
}

std::unique_ptr<Component> TipShow::clone() const {
    auto copy = std::make_unique<TipShow>();
    copy->tip = tip.forCopy(gameObject());
    return copy;
}

void TipShow::showtip(const std::string& des) {
    if (tip) tip->setText(des);
}

}  // namespace slime
