#include "ui/TopPanel.h"

#include "platform/text/TextFormat.h"
#include "state/DataManager.h"

namespace slime {

namespace {

void show(Label* label, const FormatArg& value) {
    if (label != nullptr) label->showText(formatText("{0:N0}", {value}));
}

}  // namespace

void TopPanel::setUp() { refresh(); }

void TopPanel::frame(float dt) {
    (void)dt;
    refresh();
}

void TopPanel::refresh() {
    show(cointext, DataManager::coin);
    show(ExpText, DataManager::Exp);
    show(dnaText, DataManager::dna);
    show(jiyiText, DataManager::jiyi);
}

}  // namespace slime
