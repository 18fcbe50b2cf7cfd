/*
 * Checks that the driver treats a popup as lying on top although it sits early in the tree. One
 * test reads the order and flags of the ui listing, the other sends taps and counts which button
 * received them.
 */
#include <gtest/gtest.h>

#include "DriverHarness.h"

namespace slime::test {
namespace {

// A dialog hung under the title, early in the tree, as a popup over the start button; its own
// button lies right over the start button's centre.
class DriverOverlayTest : public DriverHarness {
protected:
    DriverOverlayTest() {
        GameObject& title = *engine.scene()->root().find("Canvas/Title");
        // The title stands at y -800 and the dialog 800 from it, so the dialog's centre falls on
        // 0, the centre of the start button.
        GameObject& dialog = node(title, "Dialog", {0, 800}, {600, 400});
        dialog.overlay = true;
        dialog.addComponent<Image>();
        GameObject& confirm = node(dialog, "Confirm", {0, 0}, {200, 100});
        confirm.addComponent<Button>().addAction([this] { ++confirms; });
        node(confirm, "Text", {0, 0}, {200, 100}).addComponent<Label>("确定");
    }

    // Searches the last stored listing, so dump must be filled first; the pointer is good until
    // dump is assigned again.
    const JsonValue* entry(const std::string& path) {
        for (const JsonValue& item : dump.find("nodes")->items()) {
            if (text(item, "path") == path) return &item;
        }
        return nullptr;
    }
    // Tests only that the member is present, whatever its value.
    bool flag(const std::string& path, const char* member) {
        const JsonValue* item = entry(path);
        return item != nullptr && item->find(member) != nullptr;
    }

    int confirms = 0;
    JsonValue dump;
};

TEST_F(DriverOverlayTest, UiListsThePopupLastAndMarksWhatItCovers) {
    dump = ask("ui");
    const auto& items = dump.find("nodes")->items();
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(text(items[items.size() - 3], "path"), "Canvas/Title/Dialog");
    EXPECT_EQ(text(items.back(), "path"), "Canvas/Title/Dialog/Confirm/Text");
    // Only the dialog object was marked as an overlay; its descendants are reported as part of it.
    EXPECT_TRUE(flag("Canvas/Title/Dialog/Confirm", "overlay"));
    EXPECT_FALSE(flag("Canvas/Title", "overlay"));

    EXPECT_TRUE(flag("Canvas/Start", "covered")) << "its centre is the dialog's button";
    EXPECT_FALSE(flag("Canvas/Card", "covered")) << "the dialog's ground takes no pointer";
    EXPECT_FALSE(flag("Canvas/Title/Dialog", "covered"));
}

TEST_F(DriverOverlayTest, TapsReachThePopupAndNotWhatItCovers) {
    const JsonValue confirm = ask("tap text:确定");
    EXPECT_EQ(text(confirm, "hit"), "Canvas/Title/Dialog/Confirm");
    EXPECT_EQ(confirms, 1);
    EXPECT_FALSE(ok(ask("tap text:开始游戏"))) << "the start button is covered";
    // A tap by text refuses a covered target, while a tap by path goes through to whatever lies on
    // top. That makes the second confirm, with the start button still at 0 clicks.
    EXPECT_EQ(text(ask("tap Canvas/Start"), "hit"), "Canvas/Title/Dialog/Confirm");
    EXPECT_EQ(scene.clicks, 0);
    EXPECT_EQ(confirms, 2);

    engine.scene()->root().find("Canvas/Title/Dialog")->setActive(false);
    EXPECT_TRUE(ok(ask("tap text:开始游戏")));
    EXPECT_EQ(scene.clicks, 1);
}

}  // namespace
}  // namespace slime::test
