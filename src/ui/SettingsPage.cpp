/*
 * Copies the current settings into the page's captions, sliders and tinted faces. The page keeps
 * no setting of its own, so refresh() rereads them all, whichever one changed. It runs at
 * creation, at each change notice and again on opening. Each widget pointer is tested before use,
 * so a row may be left partly wired.
 */
#include "ui/SettingsPage.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "state/Settings.h"

namespace slime {

namespace {

void setCaption(Label* label, const std::string& text) {
    if (label != nullptr) label->showText(text);
}

template <std::size_t N>
void showChoice(const std::array<Image*, N>& faces, std::size_t chosen, Color chosenTint,
                Color plainTint) {
    // A `chosen` outside the array matches no face, and all of them get the plain tint.
    for (std::size_t i = 0; i < N; ++i) {
        if (faces[i] != nullptr) faces[i]->tint = i == chosen ? chosenTint : plainTint;
    }
}

void showVolume(const SettingsPage::Volume& row, bool on, int volume) {
    setCaption(row.onOff, SettingsPage::onOffText(on));
    if (row.slider != nullptr) row.slider->setValue(SettingsPage::sliderValue(volume));
    setCaption(row.number, std::to_string(volume));
}

}  // namespace

void SettingsPage::create() {
    // The game object takes the subscription because the callback captures `this` and must not run
    // once the page is gone.
    gameObject().own(Settings::onChange([this](Settings::Name) { refresh(); }));
    refresh();
}

void SettingsPage::open() {
    refresh();
    if (Mask != nullptr) Mask->setActive(true);
}

void SettingsPage::close() {
    if (Mask != nullptr) Mask->setActive(false);
}

bool SettingsPage::isOpen() const { return Mask != nullptr && Mask->active; }

void SettingsPage::refresh() {
    showChoice(notationFaces, static_cast<std::size_t>(Settings::notation()), chosenTint,
               plainTint);
    showVolume(sound, Settings::soundOn(), Settings::soundVolume());
    showVolume(music, Settings::musicOn(), Settings::musicVolume());
    showChoice(textSizeFaces, static_cast<std::size_t>(Settings::textSize()), chosenTint,
               plainTint);
    setCaption(damage, onOffText(Settings::damageNumbersShown()));
    setCaption(confirm, onOffText(Settings::confirmations()));
}

float SettingsPage::sliderValue(int volume) {
    return static_cast<float>(volume) / static_cast<float>(Settings::maxVolume);
}

int SettingsPage::volumeAt(float value) {
    // Rounded rather than cut off: a volume turned into a float by sliderValue() may come back a
    // hair under its whole number and would lose a step.
    return static_cast<int>(std::lround(value * static_cast<float>(Settings::maxVolume)));
}

}  // namespace slime
