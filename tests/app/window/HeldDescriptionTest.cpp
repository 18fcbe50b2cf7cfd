#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ScreenNodes.h"
#include "ShotArea.h"
#include "VirtualDisplay.h"
#include "WindowRun.h"
#include "platform/json/Json.h"
#include "platform/json/JsonWriter.h"
#include "scenes/BattleLayout.h"
#include "support/FileText.h"

namespace slime::test {
namespace {

namespace fs = std::filesystem;

// Three skills on the first boss: the first icon's description hangs over the two icons below
// it and over the first card, all of which come later in the tree.
constexpr const char* heldSkill = "冰霜新星";

// A copy of the shipped data whose first boss casts skills; the `--data` option for it.
std::vector<std::string> skilledFirstBoss(const WindowRun& run) {
    const fs::path dir = run.file("data");
    fs::copy(SLIME_DATA_DIR, dir, fs::copy_options::recursive);
    auto bosses = parseJson(contentOf(dir / "bosses.json"));
    EXPECT_TRUE(bosses && bosses->isArray() && !bosses->items().empty());
    JsonValue changed = JsonValue::array();
    for (JsonValue boss : bosses->items()) {
        if (changed.items().empty()) {
            JsonValue skills = JsonValue::array();
            for (const char* id : {"bingshuang", "hengsao", "aoshu"}) {
                skills.push_back(JsonValue::string(id));
            }
            boss.set("skills", std::move(skills));
        }
        changed.push_back(std::move(boss));
    }
    std::ofstream(dir / "bosses.json", std::ios::binary | std::ios::trunc) << writeJson(changed);
    return {"--data", dir.string()};
}

const ScreenNode* ending(const std::vector<ScreenNode>& nodes, const std::string& tail) {
    const auto found = std::find_if(nodes.begin(), nodes.end(),
                                    [&](const ScreenNode& n) { return n.path.ends_with(tail); });
    return found == nodes.end() ? nullptr : &*found;
}

const ScreenNode* labelled(const std::vector<ScreenNode>& nodes, const std::string& text) {
    const auto found = std::find_if(nodes.begin(), nodes.end(), [&](const ScreenNode& n) {
        return n.kind == "label" && n.text == text;
    });
    return found == nodes.end() ? nullptr : &*found;
}

// A pixel of the description panel: its ground, the text's colour or an edge between them.
bool ofPanel(Pixel p, Pixel ground) {
    constexpr int slack = 8;
    if (p.r <= ground.r + slack && p.g <= ground.g + slack && p.b <= ground.b + slack) {
        return true;
    }
    const Color text = BattleLayout::paper;
    const float t =
        std::clamp(static_cast<float>(p.g - ground.g) / (text.g - ground.g), 0.0f, 1.0f);
    const auto off = [t](int seen, int from, int to) {
        return std::abs(seen - (from + t * static_cast<float>(to - from))) > slack;
    };
    return !off(p.r, ground.r, text.r) && !off(p.g, ground.g, text.g) &&
           !off(p.b, ground.b, text.b);
}

TEST(HeldDescriptionTest, DriverListsTheHeldDescriptionLastOnTheOverlay) {
    WindowRun scratch;
    const auto data = skilledFirstBoss(scratch);
    const auto held =
        ScreenNodes::after({"advance 1", std::string("press text:") + heldSkill}, true, {}, data);
    const ScreenNode* detail = ending(held, "/DetailPanel/detail");
    ASSERT_NE(detail, nullptr) << "holding the icon shows no description";
    EXPECT_FALSE(detail->text.empty());
    EXPECT_TRUE(detail->overlay);
    EXPECT_TRUE(held.back().overlay) << held.back().path << " is listed after the popup";
    // What the description covers is drawn before it, off the overlay.
    int under = 0;
    for (const ScreenNode& node : held) {
        if (&node != detail && !node.overlay && node.rect.overlaps(detail->rect)) {
            ++under;
            EXPECT_LT(&node, detail) << node.path;
        }
    }
    EXPECT_GT(under, 1) << "the fixture should put the description over other nodes";

    const auto released = ScreenNodes::after(
        {"advance 1", std::string("press text:") + heldSkill, "release"}, true, {}, data);
    EXPECT_EQ(ending(released, "/DetailPanel/detail"), nullptr);
}

TEST(HeldDescriptionTest, WindowDrawsTheHeldDescriptionWithNothingOverIt) {
    WindowRun run;
    const auto data = skilledFirstBoss(run);
    const auto shown = ScreenNodes::after({"advance 1"}, true, {}, data);
    const ScreenNode* name = labelled(shown, heldSkill);
    ASSERT_NE(name, nullptr) << "no icon of " << heldSkill;
    const auto held =
        ScreenNodes::after({"advance 1", std::string("press text:") + heldSkill}, true, {}, data);
    const ScreenNode* panel = ending(held, "/DetailPanel");
    const ScreenNode* detail = ending(held, "/DetailPanel/detail");
    ASSERT_TRUE(panel != nullptr && detail != nullptr);

    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start (package xvfb)";
    const Vec2 at = name->rect.centre();
    const std::string script =
        run.script("1 down " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n1.5 shot " +
                   run.file("held.png").string() + "\n");
    std::vector<std::string> args{
        "--screenshot", run.file("end.png").string(), "--after", "1.6", "--script", script};
    args.insert(args.end(), data.begin(), data.end());
    const auto window = run.start(args, display.name());
    ASSERT_EQ(window->wait(60), 0) << window->errorOutput();
    const auto shot = run.picture("held.png");
    ASSERT_TRUE(shot.has_value());

    // Where the text is drawn every pixel is the panel's ground (darkened a little where a
    // dark stroke below shows through), the text's colour or a blend of the two: no card, icon
    // or caption drawn later covers any of it.
    const SDL_Rect textArea = inShot(detail->rect);
    const Pixel ground = shot->commonest(inShot(panel->rect));
    ASSERT_LT(ground.r + ground.g + ground.b, 300)
        << "the panel's dark ground is not what shows most";
    const int foreign = shot->count(textArea, [&](Pixel p) { return !ofPanel(p, ground); });
    EXPECT_LT(foreign, textArea.w * textArea.h / 200)
        << "something else is drawn where the description is";
    EXPECT_GT(shot->ink(textArea), 200) << "the description shows no text";
}

}  // namespace
}  // namespace slime::test
