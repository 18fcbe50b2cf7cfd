#include <gtest/gtest.h>

#include "DriverHarness.h"
#include "platform/ui/TextSize.h"

namespace slime::test {
namespace {

using DriverUiTest = DriverHarness;

// The answer must hold a "nodes" array whose elements carry a string "path", as both lookups are
// dereferenced unchecked.
std::vector<std::string> paths(const JsonValue& answer) {
    std::vector<std::string> all;
    for (const JsonValue& node : answer.find("nodes")->items()) {
        all.push_back(*node.find("path")->asString());
    }
    return all;
}

TEST_F(DriverUiTest, UiListsTheVisibleNodesInDrawingOrder) {
    // Not listed: the inactive node, the inactive overlay and the row scrolled out of view.
    const std::vector<std::string> expected = {
        "Canvas",
        "Canvas/Title",
        "Canvas/Start",
        "Canvas/Start/Text",
        "Canvas/Card",
        "Canvas/Card[1]",
        "Canvas/List",
        "Canvas/List/Content",
        "Canvas/List/Content/Row0",
        "Canvas/Hold",
    };
    // Whole vectors are compared, so a missing node, an extra one or a changed order fails alike.
    EXPECT_EQ(paths(ask("ui")), expected);
}

TEST_F(DriverUiTest, UiDescribesEachNode) {
    struct Case {
        const char* selector;
        const char* json;
    };
    const Case cases[] = {
        {"Canvas/Title",
         R"({"path":"Canvas/Title","kind":"label","text":"史莱姆 大战","enabled":true,"rect":[340,110,400,100],"font":32,"color":"#ffffff"})"},
        {"Canvas/Start/Text",
         R"({"path":"Canvas/Start/Text","kind":"label","text":"开始游戏","enabled":true,"rect":[390,900,300,120],"font":32,"color":"#ffffff"})"},
        {"Canvas/Card[1]",
         R"({"path":"Canvas/Card[1]","kind":"label","text":"卡片B","enabled":true,"rect":[290,1360,500,100],"font":32,"color":"#ffffff"})"},
        {"Canvas/Hold",
         R"({"path":"Canvas/Hold","kind":"node","text":"","enabled":true,"rect":[40,360,200,200]})"},
    };
    for (const Case& c : cases) {
        const JsonValue answer = ask(std::string("ui ") + c.selector);
        ASSERT_EQ(answer.find("nodes")->size(), 1u) << c.selector;
        EXPECT_EQ(writeJson(answer.find("nodes")->items()[0]), c.json);
    }
}

TEST_F(DriverUiTest, UiGivesEachLabelItsDrawnFontSizeAndColour) {
    struct Case {
        const char* text;
        TextSize size;
        Color color;
        double font;
        const char* hex;
    };
    // The start button's label: 300 × 120, designed at 28 (so drawn at least at 32).
    const Case cases[] = {
        {"开始游戏", TextSize::normal, {}, 32, "#ffffff"},
        {"开始游戏", TextSize::large, {255, 0, 0}, 40, "#ff0000"},
        // Raised to 32, too wide for 300 px: drawn at 38/64 of it, the largest step that fits.
        {"1,000,000,000,000,000,000,000,000", TextSize::normal, {16, 32, 48}, 19, "#102030"},
    };
    Label& label = *scene.start->children().front()->getComponent<Label>();
    for (const Case& c : cases) {
        setTextSize(c.size);
        label.setText(c.text);
        label.setColor(c.color);
        const JsonValue node = ask("ui Canvas/Start/Text").find("nodes")->items()[0];
        EXPECT_EQ(node.find("font")->asDouble(), c.font) << c.text;
        EXPECT_EQ(text(node, "color"), c.hex) << c.text;
    }
}

TEST_F(DriverUiTest, AButtonShowsTheTextOfItsLabelAndWhetherItIsInteractable) {
    scene.start->getComponent<Button>()->interactable = false;
    // Held by value: the answer is a temporary that dies with this statement, and a reference into
    // it would dangle.
    const JsonValue button = ask("ui Canvas/Start").find("nodes")->items()[0];
    EXPECT_EQ(text(button, "kind"), "button");
    EXPECT_EQ(text(button, "text"), "开始游戏");
    EXPECT_EQ(button.find("enabled")->asBool(), false);
}

// A text selector matches any part of the shown text: "片B" finds "卡片B". The title ends right after
// "大战", so the selector ending in a blank and "\r" matches only if both are dropped.
TEST_F(DriverUiTest, TextSelectorFindsTheFirstVisibleElementShowingTheText) {
    struct Case {
        const char* selector;
        const char* path;
    };
    const Case cases[] = {
        {"text:开始", "Canvas/Start"},  // the button, not the label inside it
        {"text:卡片", "Canvas/Card"},   // the first of two
        {"text:片B", "Canvas/Card[1]"},
        {"text:第一行", "Canvas/List/Content/Row0"},
        {"text:莱姆 大战 \r", "Canvas/Title"},  // inner blanks kept, line end dropped
        {"  Canvas/Card[1]\t", "Canvas/Card[1]"},
    };
    for (const Case& c : cases) {
        const JsonValue answer = ask(std::string("ui ") + c.selector);
        ASSERT_TRUE(ok(answer)) << c.selector << " " << text(answer, "error");
        EXPECT_EQ(text(answer.find("nodes")->items()[0], "path"), c.path) << c.selector;
    }
    // Hidden and scrolled-away labels are not found.
    EXPECT_FALSE(ok(ask("ui text:隐藏")));
    EXPECT_FALSE(ok(ask("ui text:第二行")));
}

TEST_F(DriverUiTest, TapClicksTheButtonThroughThePointer) {
    const JsonValue answer = ask("tap text:开始游戏");
    EXPECT_EQ(text(answer, "path"), "Canvas/Start");
    EXPECT_EQ(text(answer, "hit"), "Canvas/Start");
    EXPECT_EQ(scene.clicks, 1);

    scene.start->getComponent<Button>()->interactable = false;
    ask("tap Canvas/Start");
    EXPECT_EQ(scene.clicks, 1);
}

TEST_F(DriverUiTest, TouchFiltersDecideWhatATapReaches) {
    scene.overlay->setActive(true);
    const JsonValue blocked = ask("tap Canvas/Start");
    // The tap counts as carried out although the overlay took it; only "hit" tells the two cases
    // apart.
    EXPECT_TRUE(ok(blocked));
    EXPECT_EQ(text(blocked, "hit"), "Canvas/Overlay");
    EXPECT_EQ(scene.clicks, 0);

    scene.showOverlayWithHoleOverStart();
    const JsonValue through = ask("tap Canvas/Start");
    EXPECT_EQ(text(through, "hit"), "Canvas/Start");
    EXPECT_EQ(scene.clicks, 1);
}

TEST_F(DriverUiTest, PressAndReleaseAreTheTwoHalvesOfATap) {
    ask("press Canvas/Hold");
    EXPECT_EQ(scene.downs, 1);
    EXPECT_EQ(scene.ups, 0);
    ask("advance 1");
    // Had the press ended by itself during the second of frames, this release would find nothing
    // pressed and answer an error.
    EXPECT_TRUE(ok(ask("release")));
    EXPECT_EQ(scene.ups, 1);
    EXPECT_FALSE(ok(ask("release")));  // nothing pressed any more

    // A press on a button clicks it only with its release.
    ask("press text:开始游戏");
    EXPECT_EQ(scene.clicks, 0);
    ask("release text:开始游戏");
    EXPECT_EQ(scene.clicks, 1);
}

TEST_F(DriverUiTest, DragScrollsTheListAndTapsNothing) {
    // Content 1000 high in a 200-high viewport: the first of a drag's eight steps only starts
    // it, so 1000 units up scroll the whole range of 800 to its far end.
    const JsonValue answer = ask("drag -1000 text:第一行");
    ASSERT_TRUE(ok(answer)) << text(answer, "error");
    EXPECT_EQ(text(answer, "path"), "Canvas/List/Content/Row0");
    EXPECT_TRUE(ok(ask("ui text:第二行")));
    EXPECT_FALSE(ok(ask("ui text:第一行")));

    // A drag that lets go off the start button does not click it.
    ask("drag 100 Canvas/Start");
    EXPECT_EQ(scene.clicks, 0);
}

TEST_F(DriverUiTest, ANodeWhoseCentreTheListHidesIsClippedAndCannotBeTapped) {
    // The viewport shows 200 units of the content from `top`; the rows lie at 0..100 and
    // 850..950 of it.
    struct Case {
        const char* row;
        const char* text;
        float top;
        bool listed;
        bool clipped;
    };
    const Case cases[] = {
        {"Row1", "第二行", 0, false, false},   // far below the viewport
        {"Row1", "第二行", 680, true, true},   // its top 30 units drawn, its centre not
        {"Row1", "第二行", 720, true, false},  // cut at its bottom, its centre drawn
        {"Row1", "第二行", 800, true, false},  // whole
        {"Row0", "第一行", 60, true, true},    // its bottom 40 units drawn, its centre not
        {"Row0", "第一行", 40, true, false},   // cut at its top, its centre drawn
    };
    ScrollView& list = *engine.scene()->root().find("Canvas/List")->getComponent<ScrollView>();
    for (const Case& c : cases) {
        const std::string path = std::string("Canvas/List/Content/") + c.row;
        const std::string at = path + " at " + std::to_string(c.top);
        list.setVerticalPosition(1 - c.top / list.scrollRange());
        const JsonValue* entry = nullptr;
        const JsonValue all = ask("ui");
        for (const JsonValue& node : all.find("nodes")->items()) {
            if (text(node, "path") == path) entry = &node;
        }
        ASSERT_EQ(entry != nullptr, c.listed) << at;
        if (entry != nullptr) {
            EXPECT_EQ(entry->find("clipped") != nullptr, c.clipped) << at;
        }
        const bool tappable = c.listed && !c.clipped;
        EXPECT_EQ(ok(ask("tap " + path)), tappable) << at;
        EXPECT_EQ(ok(ask("drag 10 " + path)), tappable) << at;
        EXPECT_EQ(ok(ask(std::string("tap text:") + c.text)), tappable) << at;
    }
    list.setVerticalPosition(1 - 680 / list.scrollRange());
    EXPECT_EQ(text(ask("tap Canvas/List/Content/Row1"), "error"),
              "'Canvas/List/Content/Row1' is clipped: its centre is not drawn");
}

}  // namespace
}  // namespace slime::test
