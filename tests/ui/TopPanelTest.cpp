/*
 * Checks that the top bar turns the four static currency amounts into grouped text on a frame. The
 * bar may skip work when nothing has moved, so the tests change either an amount or a label
 * between two frames and then compare all the labels with the current amounts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/numbers/BigInteger.h"
#include "platform/text/TextFormat.h"
#include "scenes/GameProcessState.h"
#include "state/DataManager.h"
#include "ui/TopPanel.h"

namespace slime {
namespace {

// The bar with its four labels, in a fresh game.
class TopPanelTest : public testing::Test {
protected:
    TopPanelTest() {
        GameProcessState::reset();
        bar.cointext = &root.addChild("coin").addComponent<Label>();
        bar.ExpText = &root.addChild("Exp").addComponent<Label>();
        bar.dnaText = &root.addChild("dna").addComponent<Label>();
        bar.jiyiText = &root.addChild("jiyi").addComponent<Label>();
    }
    // The amounts are static and would otherwise carry over into the next test.
    ~TopPanelTest() override { GameProcessState::reset(); }

    GameObject root{"Top"};
    TopPanel& bar = root.addComponent<TopPanel>();
};

TEST_F(TopPanelTest, ShowsEveryCurrencyInFullWithGroupSeparators) {
    // Together the four values cover a negative number with separators, one far beyond 64 bits,
    // zero, and a negative number too short for a separator.
    DataManager::coin = -1234567;
    DataManager::Exp = *BigInteger::parse("123456789012345678901234567890");
    DataManager::dna = 0;
    DataManager::jiyi = -5;

    // No time passes in this frame; the update does not depend on elapsed time.
    bar.frame(0);

    EXPECT_EQ(bar.cointext->text(), "-1,234,567");
    EXPECT_EQ(bar.ExpText->text(), "123,456,789,012,345,678,901,234,567,890");
    EXPECT_EQ(bar.dnaText->text(), "0");
    EXPECT_EQ(bar.jiyiText->text(), "-5");
}

// The bar skips frames in which nothing it shows moved; after any one change, the next frame
// shows every amount as it is, whoever wrote a label in between.
TEST_F(TopPanelTest, AFrameAfterAnyChangeShowsEveryAmountAsItIs) {
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes add up, as nothing is reset between them. The last four touch a label while
    // every amount stays the same, so a bar that compared only amounts would leave the "x"
    // standing.
    const std::vector<Change> changes{
        {"nothing", [] {}},
        {"gold", [] { DataManager::coin = 1000; }},
        {"experience", [] { DataManager::Exp += BigInteger(5); }},
        {"experience beyond 64 bits",
         [] { DataManager::Exp = *BigInteger::parse("98765432109876543210987654321"); }},
        {"gene points", [] { DataManager::dna = 77; }},
        {"memory fragments", [] { DataManager::jiyi = 12345; }},
        {"gold label written by another", [&] { bar.cointext->setText("x"); }},
        {"experience label written by another", [&] { bar.ExpText->setText("x"); }},
        {"gene label written by another", [&] { bar.dnaText->setText("x"); }},
        {"fragment label written by another", [&] { bar.jiyiText->setText("x"); }},
    };
    // Gives the bar a shown state to compare with; without it the "nothing" row would test the
    // first drawing instead of a skipped frame.
    bar.frame(0);
    for (const Change& change : changes) {
        change.apply();
        bar.frame(0);
        // All four labels are checked after each change, so updating one may not leave another
        // stale. The format groups thousands without decimals: 1000 becomes "1,000".
        EXPECT_EQ(bar.cointext->text(), formatText("{0:N0}", {DataManager::coin})) << change.what;
        EXPECT_EQ(bar.ExpText->text(), formatText("{0:N0}", {DataManager::Exp})) << change.what;
        EXPECT_EQ(bar.dnaText->text(), formatText("{0:N0}", {DataManager::dna})) << change.what;
        EXPECT_EQ(bar.jiyiText->text(), formatText("{0:N0}", {DataManager::jiyi})) << change.what;
    }
}

}  // namespace
}  // namespace slime
