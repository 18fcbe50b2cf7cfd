/*
 * Switches the main panels by swapping positions and shows toasts taken from an object pool.
 * create() has to run first: it parks the panels, picks the current one and gives the pool its
 * template. Each toast then runs through a chain of timed steps, the last of which returns it to
 * the pool.
 */
#include "ui/PanelControl.h"

#include <algorithm>
#include <stdexcept>

#include "battle/ObjectPool.h"
#include "platform/audio/SoundBoard.h"
#include "platform/engine/Tween.h"
#include "ui/ClearPlace.h"
#include "ui/TipShow.h"

namespace slime {

PanelControl* PanelControl::ins = nullptr;

void PanelControl::create() {
    // Checked before ins is set, so a badly wired screen never becomes the current switcher. More
    // buttons than panels are accepted; selectpanel() refuses the surplus ones.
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
    // Choosing the panel already shown succeeds without calling onOpen(), so it does not refresh
    // that panel.
    if (next == curpanel) return true;
    IPanel* previous = curpanel;
    GameObject& shown = previous->gameObject();
    GameObject& parked = next->gameObject();
    const Vec2 parkedAt = parked.localPosition;
    // The new panel takes over the exact spot of the old one, so the main area's position is never
    // written down here and survives every swap.
    parked.localPosition = shown.localPosition;
    shown.localPosition = parkedAt;
    curpanel = next;
    kuang->setParent(*btns[index]);
    kuang->localPosition = {0, 0};
    // curpanel and the frame are already updated, so both hooks see the finished switch; the new
    // panel opens before the old one closes.
    next->onOpen();
    previous->onClose();
    return true;
}

double PanelControl::readingSeconds(const std::string& des) {
    // 0.15 s a character on top of 0.6 s, within 1.5 s and 4 s.
    std::size_t characters = 0;
    // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx). A text of 8 Chinese
    // characters has 24 bytes but counts 8, giving 0.6 + 1.2 = 1.8 seconds; 5 characters give
    // 1.35, raised to 1.5.
    for (const unsigned char byte : des) characters += (byte & 0xC0U) != 0x80U ? 1 : 0;
    return std::clamp(0.6 + 0.15 * static_cast<double>(characters), 1.5, 4.0);
}

void PanelControl::showTips(const std::string& des) {
    TipShow& toast = ObjectPool::GetObject<TipShow>();
    GameObject& object = toast.gameObject();
    object.setParent(*TipRoot);
    object.setActive(true);
    // A reused toast comes back faded out and hidden, so its visible state is set again in full.
    object.opacity = 1;
    object.localPosition = {0, 0};
    clearPlace(object, tipPlaces);
    object.localScale = {tipStartScale, tipStartScale};
    toast.showtip(des);
    const double reading = readingSeconds(des);
    // Growing, reading and fading follow one another, and the toast is pooled only once it is
    // invisible; returned sooner, it could be handed out again while still on screen.
    tweenScale(object, {1, 1}, tipSeconds, [&object, &toast, reading] {
        object.after(reading, [&object, &toast] {
            tweenFade(object, 0, tipFadeSeconds, [&toast] {
                toast.gameObject().setActive(false);
                ObjectPool::Add(toast);
            });
        });
    });
}

void PanelControl::tip(const std::string& des) {
    if (ins != nullptr) ins->showTips(des);
}

void PanelControl::refuse(const std::string& des) {
    // The sound plays even when there is no switcher and the tip is dropped.
    SoundBoard::current().play(Sound::error);
    tip(des);
}

}  // namespace slime
