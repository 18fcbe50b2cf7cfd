/*
 * Lays out the title screen and starts the battle from it. Building loads the settings, then hangs
 * the texts, buttons, start controller and settings page on one canvas, with the DontDestory
 * object beside it under the root. The start button and the returning-player shortcut both end in
 * the controller's ClickStart; the shortcut looks that controller up in the loaded scene, so the
 * title has to be built first.
 */
#include "scenes/TitleScene.h"

#include <stdexcept>

#include "platform/audio/SoundBoard.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "scenes/BattleLayout.h"
#include "scenes/SettingsPageLayout.h"
#include "scenes/UiNodes.h"
#include "state/DontDestory.h"
#include "state/GameVersion.h"
#include "state/Settings.h"
#include "ui/SettingsPage.h"
#include "ui/StartControl.h"

namespace slime {

namespace {

constexpr Color titleInk{60, 120, 60, 255};
constexpr Color startFace{110, 190, 110, 255};
constexpr float pictureSize = 420;
constexpr Vec2 startSize{520, 150};
constexpr Vec2 settingsSize{320, 120};
// The version in the bottom right corner, clear of everything else.
constexpr Vec2 versionSize{300, 60};
// Positions are centre offsets, so half the label comes off along with the margin: the centre lies
// 20 + 150 units in from the right edge and 20 + 30 up from the bottom.
constexpr Vec2 versionAt{BattleLayout::width / 2 - 20 - versionSize.x / 2,
                         BattleLayout::height / 2 - 20 - versionSize.y / 2};

}  // namespace

void TitleScene::build(Scene& scene) {
    // Before anything shows: the settings of the save decide how it shows.
    Settings::load();
    GameObject& canvas =
        UiNodes::image(scene.root(), "Canvas", {0, 0}, {BattleLayout::width, BattleLayout::height},
                       BattleLayout::paper)
            .gameObject();
    UiNodes::label(canvas, "GameName", {0, -520}, {BattleLayout::width, 200},
                   "<b>史莱姆放置大战</b>", 96, titleInk);
    UiNodes::image(canvas, "Slime", {0, -80}, {pictureSize, pictureSize}, Color{}, "slime_king.png")
        .preserveAspect = true;
    Button& start = UiNodes::button(canvas, "StartButton", {0, 420}, startSize, startFace,
                                    returningCaption, 56, BattleLayout::paper);
    StartControl& control = canvas.addComponent<StartControl>();
    control.btntext = &UiNodes::captionOf(start);
    // The action keeps a reference to the controller, which sits on the button's own parent.
    start.addAction([&control] { control.ClickStart(); });
    Button& settings = UiNodes::button(canvas, "SettingsButton", {0, 620}, settingsSize,
                                       BattleLayout::buttonFace, "设置", 44, BattleLayout::ink);
    Label& version = UiNodes::label(canvas, "Version", versionAt, versionSize, versionCaption, 32,
                                    BattleLayout::ink);
    version.horizontal = Label::HorizontalAlign::right;
    SettingsPage& page = SettingsPageLayout::build(canvas);
    settings.addAction([&page] { page.open(); });
    scene.root().addChild("DontDestory").addComponent<DontDestory>();
    SoundBoard::current().setMusic(Music::title);
}

void TitleScene::startAsReturningPlayer(Engine& engine) {
    Scene* title = engine.scene();
    StartControl* control =
        title != nullptr ? title->root().getComponentInChildren<StartControl>() : nullptr;
    if (control == nullptr) throw std::logic_error("the title screen is not loaded");
    // Cleared before the click, so ClickStart already runs with the flag of a returning player.
    // The check above throws first, which leaves the flag untouched when there is no controller.
    DontDestory::isFirstGame = false;
    control->ClickStart();
}

}  // namespace slime
