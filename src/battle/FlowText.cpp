/*
 * Runs one damage number: show and add both go through rerise, which resets its place and text and
 * starts the tweens, and the end of the move hands the number back through setDisable.
 */
#include "battle/FlowText.h"

#include "battle/Pool.h"
#include "platform/engine/Tween.h"
#include "platform/text/TextFormat.h"

namespace slime {

void FlowText::create() { text.resolve(gameObject()); }

std::unique_ptr<Component> FlowText::clone() const {
    auto copy = std::make_unique<FlowText>();
    copy->text = text.forCopy(gameObject());
    return copy;
}

void FlowText::show(std::uint64_t owner, const BigInteger& dealt, Vec2 start) {
    owner_ = owner;
    total_ = dealt;
    start_ = start;
    rerise();
}

void FlowText::add(const BigInteger& dealt) {
    total_ += dealt;
    rerise();
}

void FlowText::rerise() {
    gameObject().localPosition = start_;
    text->setText(formatText("-{0:N0}", {total_}));
    Moving(rise);
}

void FlowText::Moving(float y) {
    GameObject& object = gameObject();
    tweenMoveY(object, object.localPosition.y() - y, riseSeconds, [this] { setDisable(); });
    // A reused number comes back with the opacity its last fade left, so it is restored before the
    // new fade starts.
    object.opacity = 1;
    // Slow at first, so a number reads at its start and is gone as it lands.
    tweenFade(object, 0, riseSeconds, {}, Ease::InQuad);
}

void FlowText::setDisable() {
    gameObject().setActive(false);
    Pool<FlowText>::Add(*this);
}

}  // namespace slime
