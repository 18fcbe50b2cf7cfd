#include "ui/PanelControl.h"

#include <stdexcept>

#include "battle/ObjectPool.h"
#include "platform/audio/SoundBoard.h"
#include "platform/engine/Tween.h"
#include "ui/TipShow.h"

namespace slime {

PanelControl* PanelControl::ins = nullptr;

void PanelControl::create() {
    if (panels.empty() || btns.size() < panels.size() || kuang == nullptr ||
        tipTemplate == nullptr || TipRoot == nullptr) {
        throw std::logic_error(
            "the panel switcher needs its panels, a button for each, the "
            "selection frame and the tip layer");
    }
    ins = this;
    for (std::size_t i = 1; i < panels.size(); ++i) {
        panels[i]->gameObject().localPosition = {parkedX, 0};
    }
    curpanel = panels.front();
    kuang->localPosition = {0, 0};
    ObjectPool::SetTemplate<TipShow>(*TipRoot, *tipTemplate);
}

void PanelControl::destroyed() {
    if (ins == this) ins = nullptr;
}

bool PanelControl::selectpanel(int btnid) {
    if (btnid < 0) return false;
    const auto index = static_cast<std::size_t>(btnid);
    if (index >= panels.size() || index >= btns.size()) return false;
    IPanel* next = panels[index];
    if (next == curpanel) return true;
    IPanel* previous = curpanel;
    GameObject& shown = previous->gameObject();
    GameObject& parked = next->gameObject();
    const Vec2 parkedAt = parked.localPosition;
    parked.localPosition = shown.localPosition;
    shown.localPosition = parkedAt;
    curpanel = next;
    kuang->setParent(*btns[index]);
    kuang->localPosition = {0, 0};
    next->onOpen();
    previous->onClose();
    return true;
}

void PanelControl::showTips(const std::string& des) {
    TipShow& toast = ObjectPool::GetObject<TipShow>();
    GameObject& object = toast.gameObject();
    object.setParent(*TipRoot);
    object.setActive(true);
    object.localPosition = {0, 0};
    object.localScale = {tipStartScale, tipStartScale};
    toast.showtip(des);
    tweenScale(object, {1, 1}, tipSeconds, [&toast] {
        toast.gameObject().setActive(false);
        ObjectPool::Add(toast);
    });
}

void PanelControl::tip(const std::string& des) {
    if (ins != nullptr) ins->showTips(des);
}

void PanelControl::refuse(const std::string& des) {
    SoundBoard::current().play(Sound::error);
    tip(des);
}

}  // namespace slime
