/*
 * Builds the settings popup from fixed rows and gives SettingsPage pointers to the parts whose
 * look depends on a setting. The constants derive from the box's size, so the rows, the version
 * and the close button move together when it changes. Presses and drags write straight to
 * Settings; nothing here writes the new value back to a label or tint, as that is the page's part.
 */
#include "scenes/SettingsPageLayout.h"

#include <cstddef>
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Slider.h"
#include "scenes/BattleLayout.h"
#include "scenes/ModalLayer.h"
#include "scenes/UiNodes.h"
#include "state/GameVersion.h"
#include "state/Settings.h"
#include "ui/SettingsPage.h"

namespace slime {

namespace {

constexpr Vec2 boxSize{1000, 1500};
constexpr float titleY = -boxSize.y / 2 + 80;
// With the title at -750 + 80 = -670, the first row lies at -510. Rows are 170 apart, so the sixth
// is at 340 and ends at 400, clear of the version line at 520.
constexpr float firstRowY = titleY + 160;
constexpr float rowStep = 170;
// A row's name on the left, its controls from controlsLeft to the box's right margin.
constexpr float margin = 20;
constexpr Vec2 nameSize{260, 120};
constexpr float nameX = -boxSize.x / 2 + margin + nameSize.x / 2;
// -350 + 130 + 30 = -190. With the right end at 480, a row has 670 units for its controls.
constexpr float controlsLeft = nameX + nameSize.x / 2 + 30;
constexpr float controlsRight = boxSize.x / 2 - margin;
// Every control is at least 120 x 120 canvas units, a finger's reach.
constexpr Vec2 choiceSize{160, 120};
// Spreads four choices over the whole width: (670 - 4 * 160) / 3 = 10 between neighbours. A fifth
// choice would run out of the box.
constexpr float choiceGap = (controlsRight - controlsLeft - 4 * choiceSize.x) / 3;
constexpr float numberWidth = 100;
constexpr float sliderLeft = controlsLeft + choiceSize.x + 40;
// What is left between the switch and the number: the track starts at 10 and is 480 - 100 - 20 -
// 10 = 350 wide, ending 20 short of the number.
constexpr Vec2 sliderSize{controlsRight - numberWidth - 20 - sliderLeft, 120};
constexpr float nameFont = 40;
constexpr float controlFont = 34;
constexpr float versionY = boxSize.y / 2 - 230;
constexpr Vec2 closeSize{380, 120};
constexpr float closeY = boxSize.y / 2 - 100;

constexpr Color sliderTrack{214, 200, 170, 255};

float rowY(int row) { return firstRowY + rowStep * static_cast<float>(row); }

// The centre of a choice: index 0 gives -190 + 80 = -110, and index 3 gives -110 + 3 * 170 = 400,
// whose right edge is the 480 of controlsRight.
float choiceX(std::size_t index) {
    return controlsLeft + choiceSize.x / 2 + (choiceSize.x + choiceGap) * static_cast<float>(index);
}

void rowName(GameObject& box, int row, const char* name, const char* text) {
    Label& label =
        UiNodes::label(box, name, {nameX, rowY(row)}, nameSize, text, nameFont, BattleLayout::ink);
    label.horizontal = Label::HorizontalAlign::left;
}

Button& control(GameObject& box, int row, std::size_t index, std::string name, const char* caption,
                std::function<void()> action) {
    Button& button =
        UiNodes::button(box, std::move(name), {choiceX(index), rowY(row)}, choiceSize,
                        BattleLayout::buttonFace, caption, controlFont, BattleLayout::ink);
    button.addAction(std::move(action));
    return button;
}

// A row of choices; the chosen one's face is tinted.
template <std::size_t N>
void choices(GameObject& box, int row, const char* name, const char* (&captions)[N],
             std::array<Image*, N>& faces, const std::function<void(std::size_t)>& choose) {
    // captions and faces share N, so a row whose captions don't match the page's face array fails
    // to compile.
    for (std::size_t i = 0; i < N; ++i) {
        // choose is copied into each action, since the reference passed in ends with this call
        // while the button lives on.
        Button& button = control(box, row, i, std::string(name) + std::to_string(i), captions[i],
                                 [choose, i] { choose(i); });
        faces[i] = button.gameObject().getComponent<Image>();
    }
}

// A switch takes the first choice's place in its row. The caption given here is just a start; the
// label is returned so that the page can change it.
Label& onOff(GameObject& box, int row, const char* name, std::function<void()> flip) {
    return UiNodes::captionOf(control(box, row, 0, name, "开", std::move(flip)));
}

SettingsPage::Volume volume(GameObject& box, int row, const char* name, std::function<void()> flip,
                            void (*setVolume)(int)) {
    SettingsPage::Volume shown;
    const std::string prefix(name);
    // The joined name is a temporary, which is enough here: control takes a std::string and so
    // copies it before the temporary goes.
    shown.onOff = &onOff(box, row, (prefix + "Switch").c_str(), std::move(flip));
    Image& track =
        UiNodes::image(box, prefix + "Volume", {sliderLeft + sliderSize.x / 2, rowY(row)},
                       sliderSize, sliderTrack);
    // The slider sits on the track's own node, so the track has to catch the pointer for a drag to
    // reach it.
    track.raycastTarget = true;
    shown.slider = &track.gameObject().addComponent<Slider>();
    // Captures the plain function pointer by value. The slider works in floats, and volumeAt turns
    // its value into the whole number that the setter takes.
    shown.slider->onValueChanged = [setVolume](float value) {
        setVolume(SettingsPage::volumeAt(value));
    };
    shown.number =
        &UiNodes::label(box, prefix + "Number", {controlsRight - numberWidth / 2, rowY(row)},
                        {numberWidth, choiceSize.y}, "", controlFont, BattleLayout::ink);
    return shown;
}

// Each caption's place is cast to Settings::Notation, so the order must follow that enum;
// textSizeCaptions follows Settings::TextSize in the same way.
const char* notationCaptions[] = {"完整数字", "科学计数", "中文单位", "字母"};
const char* textSizeCaptions[] = {"标准", "大"};

}  // namespace

SettingsPage& SettingsPageLayout::build(GameObject& layer) {
    GameObject& box = ModalLayer::build(layer, "SettingsMask", boxSize, "Box");
    UiNodes::label(box, "Title", {0, titleY}, {boxSize.x, 100}, "设置", 48, BattleLayout::ink);
    SettingsPage& page = box.addComponent<SettingsPage>();
    // The outer node made by ModalLayer, not the box, so that hiding it takes the whole popup
    // away.
    page.Mask = box.parent();
    page.chosenTint = BattleLayout::accent;
    page.plainTint = BattleLayout::buttonFace;

    rowName(box, 0, "NotationName", "数字显示");
    choices(box, 0, "Notation", notationCaptions, page.notationFaces,
            [](std::size_t i) { Settings::setNotation(static_cast<Settings::Notation>(i)); });
    rowName(box, 1, "SoundName", "音效");
    // The setting is read when the switch is pressed, not when the page is built, so the switch
    // flips the present value even if something else changed it.
    page.sound = volume(
        box, 1, "Sound", [] { Settings::setSoundOn(!Settings::soundOn()); },
        &Settings::setSoundVolume);
    rowName(box, 2, "MusicName", "音乐");
    page.music = volume(
        box, 2, "Music", [] { Settings::setMusicOn(!Settings::musicOn()); },
        &Settings::setMusicVolume);
    rowName(box, 3, "TextSizeName", "文字大小");
    choices(box, 3, "TextSize", textSizeCaptions, page.textSizeFaces,
            [](std::size_t i) { Settings::setTextSize(static_cast<Settings::TextSize>(i)); });
    rowName(box, 4, "DamageName", "伤害显示");
    page.damage = &onOff(box, 4, "DamageSwitch",
                         [] { Settings::setDamageNumbersShown(!Settings::damageNumbersShown()); });
    rowName(box, 5, "ConfirmName", "确认提示");
    page.confirm = &onOff(box, 5, "ConfirmSwitch",
                          [] { Settings::setConfirmations(!Settings::confirmations()); });

    UiNodes::label(box, "Version", {0, versionY}, {boxSize.x, 60}, versionCaption, 32,
                   BattleLayout::ink);
    Button& close = UiNodes::button(box, "close", {0, closeY}, closeSize, BattleLayout::accent,
                                    "关闭", 36, BattleLayout::ink);
    // The page is a component of the box that also holds this button, so the captured reference
    // lasts as long as the button's node.
    close.addAction([&page] { page.close(); });
    close.closesPopup = true;
    return page;
}

}  // namespace slime
