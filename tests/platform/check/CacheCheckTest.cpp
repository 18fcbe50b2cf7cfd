#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/check/CacheCheck.h"
#include "platform/engine/Engine.h"
#include "platform/json/Dictionary.h"
#include "platform/json/KeptLookup.h"
#include "platform/ui/ChildLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/ShownInputs.h"
#include "platform/ui/VerticalLayout.h"

namespace slime {
namespace {

TEST(CacheCheckTest, ALineShowsShortTextsWholeAndLongOnesAroundTheirFirstDifference) {
    struct Case {
        std::string kept;
        std::string fresh;
        std::string shown;
    };
    const std::string head(200, 'a');
    // 40 bytes before the difference fall inside a character: the excerpt starts before it.
    const std::string wide = std::string(160, 'a') + "记忆" + std::string(38, 'b');
    for (const Case& c : std::vector<Case>{
             {"1 2", "1 3", "kept \"1 2\", fresh \"1 3\""},
             {"two\nlines", "two\nlines!", "kept \"two?lines\", fresh \"two?lines!\""},
             {head + "xyz", head + "xQz",
              "first difference at byte 201: kept …\"" + std::string(39, 'a') + "xyz\", fresh …\"" +
                  std::string(39, 'a') + "xQz\""},
             {wide + "1", wide + "2",
              "first difference at byte 204: kept …\"忆" + std::string(38, 'b') +
                  "1\", fresh …\"忆" + std::string(38, 'b') + "2\""},
         }) {
        EXPECT_EQ(CacheCheck::difference(c.kept, c.fresh), c.shown);
    }
}

// A label whose inputs leave out `rate`, which its text reads.
TEST(CacheCheckTest, ALabelWhoseInputsMissWhatItShowsIsCaught) {
    GameObject root("root");
    Label& label = root.addChild("count").addComponent<Label>();
    ShownInputs<int> shown;
    int count = 1;
    int rate = 2;
    const auto show = [&] {
        shown.show(
            label, [&] { return std::to_string(count) + " " + std::to_string(rate); }, count);
    };
    const CacheCheck::Forced on(true);
    show();
    show();
    rate = 3;
    EXPECT_DEATH(show(), "cache check failed: shown label \"count\": kept \"1 2\", fresh \"1 3\"");
}

// A text made when read that reads a value by reference: the value moved before the read.
TEST(CacheCheckTest, ATextMadeLaterFromWhatMovedSinceIsCaught) {
    GameObject root("root");
    Label& label = root.addChild("life").addComponent<Label>();
    int life = 7;
    const CacheCheck::Forced on(true);
    label.setTextLater([life] { return std::to_string(life); });
    EXPECT_EQ(label.text(), "7");
    label.setTextLater([&life] { return std::to_string(life); });
    life = 6;
    EXPECT_DEATH((void)label.text(),
                 "cache check failed: label made when read \"life\": kept \"7\", fresh \"6\"");
}

// Places its children `gap` apart; the gap is set directly, so its stamp does not see it.
class UnstampedLayout : public ChildLayout {
public:
    float gap = 10;

protected:
    void place() override {
        float y = 0;
        for (const auto& child : gameObject().children()) {
            child->localPosition = {0, y};
            y += gap;
        }
    }
};

// After one frame the layout rests in an ordinary loop; after three, in the calm frames that
// step only the awake components.
TEST(CacheCheckTest, AStepThatWouldWriteWhileItsStampsHoldIsCaughtInEveryKindOfFrame) {
    const CacheCheck::Forced on(true);
    for (const int frames : {1, 3}) {
        Engine engine;
        GameObject& list = engine.persistentRoot().addChild("list");
        list.addChild("first");
        list.addChild("second");
        auto& layout = list.addComponent<UnstampedLayout>();
        for (int i = 0; i < frames; ++i) engine.runFrame(0.1);
        layout.gap = 20;
        EXPECT_DEATH(engine.runFrame(0.1),
                     "cache check failed: resting step \"slime::.*UnstampedLayout on "
                     "list, list/second.localPosition\": kept "
                     "\"\\(0.000000, 10.000000\\)\", fresh \"\\(0.000000, 20.000000\\)\"")
            << frames << " frames before";
    }
}

TEST(CacheCheckTest, ALayoutWhoseSettingsWakeItPassesTheCheck) {
    const CacheCheck::Forced on(true);
    Engine engine;
    GameObject& list = engine.persistentRoot().addChild("list");
    list.addChild("first");
    list.addChild("second");
    auto& layout = list.addComponent<VerticalLayout>();
    for (int i = 0; i < 3; ++i) engine.runFrame(0.1);
    layout.setSpacing(7);
    for (int i = 0; i < 3; ++i) engine.runFrame(0.1);
    EXPECT_EQ(list.children()[1]->localPosition.y(), list.children()[0]->localPosition.y() + 7);
}

// A reference kept from a non-const access writes without a fresh stamp.
TEST(CacheCheckTest, ALookupKeptPastAWriteItsStampMissedIsCaught) {
    Dictionary<std::string, double> bonuses;
    double& kept = bonuses["atk"];
    kept = 1;
    KeptLookup<double> lookup("atk");
    const CacheCheck::Forced on(true);
    EXPECT_EQ(lookup.get(bonuses, 0), 1);
    kept = 2;
    EXPECT_DEATH(lookup.get(bonuses, 0),
                 "cache check failed: kept lookup \"atk\": kept \"1\", fresh \"2\"");
}

}  // namespace
}  // namespace slime
