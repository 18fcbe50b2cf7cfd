/*
 * Keeps the four currency labels in step with DataManager while doing little on a quiet frame.
 * Each frame compares the present figures, label versions and notation revision with those
 * recorded by the last refresh(). Any difference rewrites through refresh(), which then records
 * the new state.
 */
#include "ui/TopPanel.h"

#include "platform/check/CacheCheck.h"
#include "platform/text/NumberNotation.h"
#include "platform/text/TextFormat.h"
#include "state/DataManager.h"

namespace slime {

namespace {

// A missing label has the constant version 0, so it never looks changed.
std::uint64_t versionOf(const Label* label) { return label != nullptr ? label->version() : 0; }

template <class Value>
std::string textOf(const Value& value) {
    return formatText("{0:N0}", {value});
}

template <class Value>
void show(Label* label, ShownInputs<Value>& shown, const Value& value) {
    if (label == nullptr) return;
    // Made when drawn or read: the experience moves at every hit and may be long.
    shown.showLater(*label, textOf<Value>, value);
}

template <class Value>
void check(const Label* label, const Value& value) {
    if (label != nullptr) checkShown(*label, textOf(value));
}

}  // namespace

void TopPanel::setUp() { refresh(); }

void TopPanel::frame(float dt) {
    (void)dt;
    // Experience is compared in place; carrying it in Sources would copy a BigInteger every frame.
    if (!kept_ || *kept_ != read() || keptExp_ != DataManager::Exp) {
        refresh();
    } else if (CacheCheck::on()) {
        check(cointext, DataManager::coin);
        check(ExpText, DataManager::Exp);
        check(dnaText, DataManager::dna);
        check(jiyiText, DataManager::jiyi);
    }
}

void TopPanel::refresh() {
    show(cointext, coinShown_, DataManager::coin);
    show(ExpText, expShown_, DataManager::Exp);
    show(dnaText, dnaShown_, DataManager::dna);
    show(jiyiText, jiyiShown_, DataManager::jiyi);
    // Recorded after the labels are shown: showing may move their versions, and an earlier reading
    // would make the next frame refresh again.
    kept_ = read();
    keptExp_ = DataManager::Exp;
}

TopPanel::Sources TopPanel::read() const {
    return {DataManager::coin,  DataManager::dna,   DataManager::jiyi,   versionOf(cointext),
            versionOf(ExpText), versionOf(dnaText), versionOf(jiyiText), notationRevision()};
}

}  // namespace slime
