/*
 * Fills one pooled row from an entry it only points to: setct binds the entry and colours the
 * text, and Refresh reads the entry's current numbers at each call.
 */
#include "progression/CitiaoShow.h"

#include "platform/engine/GameObject.h"
#include "platform/text/TextFormat.h"
#include "progression/Citiao.h"
#include "progression/RemManager.h"

namespace slime {

void CitiaoShow::create() {
    des.resolve(gameObject());
    sld.resolve(gameObject());
}

std::unique_ptr<Component> CitiaoShow::clone() const {
    auto copy = std::make_unique<CitiaoShow>();
    copy->des = des.forCopy(gameObject());
    copy->sld = sld.forCopy(gameObject());
    // The copy has no entry yet, so its Refresh returns at once until setct.
    return copy;
}

void CitiaoShow::setct(const Citiao& ct1) {
    ct = &ct1;
    if (des && RemManager::ins != nullptr) {
        const Color colour = RemManager::ins->qualityColor(ct1.color);
        if (des->color() != colour) des->setColor(colour);
    }
    Refresh();
}

void CitiaoShow::Refresh() {
    if (ct == nullptr) return;
    if (sld) sld->setValue(static_cast<float>(ct->exp / RemManager::getMaxExp(ct->lv)));
    if (des) des->showText(text(*ct));
}

std::string CitiaoShow::text(const Citiao& entry) {
    // At jiacheng 0.01, quality 5 and level 2 the total is 0.01 × 1.5 × 2 = 0.03, shown as +3%.
    return formatText("{0} +{1:0.##}%", {entry.data.id, entry.gettotal() * 100});
}

}  // namespace slime
