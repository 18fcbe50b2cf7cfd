#include "ui/TopPanel.h"

#include "platform/text/TextFormat.h"
#include "state/DataManager.h"

namespace slime {

namespace {

template <class Value>
void show(Label* label, ShownInputs<Value>& shown, const Value& value) {
    if (label == nullptr) return;
    shown.show(
        *label, [&] { return formatText("{0:N0}", {value}); }, value);
}

}  // namespace

void TopPanel::setUp() { refresh(); }

void TopPanel::frame(float dt) {
    (void)dt;
    refresh();
}

void TopPanel::refresh() {
    show(cointext, coinShown_, DataManager::coin);
    show(ExpText, expShown_, DataManager::Exp);
    show(dnaText, dnaShown_, DataManager::dna);
    show(jiyiText, jiyiShown_, DataManager::jiyi);
}

}  // namespace slime
