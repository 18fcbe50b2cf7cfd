#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ScreenNodes.h"
#include "ShotArea.h"
#include "WindowRun.h"
#include "platform/store/SqlitePrefsStore.h"

namespace slime::test {
namespace {

constexpr const char* roomSlot = "Canvas/Panels/RoomPanel/rooms/content/FuhuaRoom";

// A returning player with the gold of a room.
void prepareStore(const std::string& path) {
    auto store = SqlitePrefsStore::open(path, nullptr);
    ASSERT_NE(store, nullptr);
    store->setInt("firstgameAAA", 1);
    store->setString("coin", "1000");
    ASSERT_TRUE(store->flush());
}

// One screen of the progression features: the driver commands that bring it up, and the
// subtree whose Chinese labels must show glyphs in the window's screenshot of it.
struct Screen {
    const char* shot;
    std::vector<std::string> commands;
    const char* root;
};

const std::vector<Screen>& screens() {
    static const std::vector<Screen> all{
        {"genes.png", {"tap Canvas/BottomBar/btn1"}, "Canvas/Panels/DNAPanel"},
        {"rooms.png", {"tap Canvas/BottomBar/btn2"}, "Canvas/Panels/RoomPanel"},
        {"confirm.png", {std::string("tap ") + roomSlot}, "Canvas/RoomConfirm"},
        {"picker.png", {"tap Canvas/RoomConfirm/box/confirmbtn"}, "Canvas/RoomPicker"},
        {"lunhui.png",
         {"tap Canvas/RoomPicker/box/view/content/SelectFuhuaObect", "tap Canvas/BottomBar/btn4",
          "tap Canvas/Panels/OtherPanel/LunhuiBtn"},
         "Canvas/LunhuiDialog"},
    };
    return all;
}

TEST(ProgressionScreenTest, TheGenePanelTheRoomsWithTheirDialogsAndTheReincarnationAreDrawn) {
    WindowRun run;
    prepareStore(run.store());

    // The window plays the same taps, a screenshot after each screen's.
    std::string steps;
    double at = 0.5;
    std::vector<std::string> commands;
    std::vector<std::vector<ScreenNode>> shown;
    for (const Screen& screen : screens()) {
        for (const std::string& command : screen.commands) {
            steps += std::to_string(at) + " " + command + "\n";
            commands.push_back(command);
            at += 0.2;
        }
        steps += std::to_string(at) + " shot " + run.file(screen.shot).string() + "\n";
        at += 0.2;
        // The driver plays every tap so far on a store of its own, as the window's was.
        WindowRun reference;
        prepareStore(reference.store());
        shown.push_back(ScreenNodes::after(commands, true, reference.store()));
    }
    const auto window = run.start({"--screenshot", run.file("end.png").string(), "--after",
                                   std::to_string(at), "--script", run.script(steps)});
    ASSERT_EQ(window->wait(60), 0) << window->errorOutput();

    for (std::size_t i = 0; i < screens().size(); ++i) {
        const Screen& screen = screens()[i];
        SCOPED_TRACE(screen.shot);
        const auto shot = run.picture(screen.shot);
        ASSERT_TRUE(shot.has_value());
        int labels = 0;
        for (const ScreenNode& node : ScreenNodes::inside(shown[i], screen.root)) {
            if (node.kind != "label" || !ScreenNodes::chinese(node.text)) continue;
            ++labels;
            EXPECT_GT(shot->ink(inShot(node.rect)), 20)
                << node.path << " '" << node.text << "' shows no glyphs";
        }
        EXPECT_GT(labels, 0) << "nothing of " << screen.root << " is shown";
    }
}

}  // namespace
}  // namespace slime::test
