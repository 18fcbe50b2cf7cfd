#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/ui/Color.h"

namespace slime {

class GameObject;
class Image;
class Label;
class Slider;

// The settings page ("设置"), a popup over the whole screen: its rows show the settings as they
// are and follow every change, wherever it was made (the Other panel's damage switch, the
// driver). Its buttons and sliders call Settings; the layout wires them.
class SettingsPage : public Component {
public:
    // The cover that is shown while the page is open.
    GameObject* Mask = nullptr;
    // The choices' faces, in the order of Settings::Notation and Settings::TextSize, tinted
    // `chosenTint` for the one chosen and `plainTint` for the others.
    std::array<Image*, 4> notationFaces{};
    std::array<Image*, 2> textSizeFaces{};
    Color chosenTint;
    Color plainTint;
    // A sound row: the switch's caption, the volume's slider (0..1) and its number.
    struct Volume {
        Label* onOff = nullptr;
        Slider* slider = nullptr;
        Label* number = nullptr;
    };
    Volume sound;
    Volume music;
    Label* damage = nullptr;
    Label* confirm = nullptr;

    // Follows the settings while the page lives.
    void create() override;
    void open();
    void close();
    bool isOpen() const;
    void refresh();

    // A switch's caption.
    static const char* onOffText(bool on) { return on ? "开" : "关"; }
    // The slider's place for a volume, and the volume for a place.
    static float sliderValue(int volume);
    static int volumeAt(float value);
};

}  // namespace slime
