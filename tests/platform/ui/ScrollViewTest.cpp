/*
 * Checks how a scroll view turns a position between 1 (top) and 0 (bottom) into a place for its
 * content. The tests set a position or scroll by a distance, then read the content's world
 * rectangle. The range is the content's height less the viewport's, so tests that change the
 * content's height also check that the layout is brought up to date before the range is used.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "UiTree.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/VerticalLayout.h"

namespace slime {
namespace {

using uitest::placed;

// A 400-unit viewport; its content's top edge is at local y = contentY - height / 2.
class ScrollViewTest : public testing::Test {
protected:
    ScrollViewTest() {
        uitest::makeCanvas(root);
        view = &placed(root, "view", {0, 0, 300, 400});
        content = &placed(*view, "content", {0, 0, 300, 1000});
        scroller = &view->addComponent<ScrollView>();
        // The content has to be a child of the view by now, because setContent refuses any other
        // object.
        scroller->setContent(*content);
    }

    float contentTop() const { return content->worldRect().y; }
    float contentBottom() const { return content->worldRect().y + content->worldRect().h; }

    GameObject root{"root"};
    GameObject* view = nullptr;
    GameObject* content = nullptr;
    ScrollView* scroller = nullptr;
};

TEST_F(ScrollViewTest, PositionMapsTopToBottom) {
    struct Case {
        float position;
        float expectedTop;
    };
    // Range 600: the content's top goes from the viewport's top (0) up to -600.
    for (Case c : {Case{1, 0}, Case{0.5f, -300}, Case{0, -600}, Case{1.5f, 0}, Case{-2, -600}}) {
        scroller->setVerticalPosition(c.position);
        EXPECT_FLOAT_EQ(contentTop(), c.expectedTop) << c.position;
    }
    EXPECT_FLOAT_EQ(contentBottom(), 400) << "at the bottom the content ends with the viewport";
}

TEST_F(ScrollViewTest, RejectsPositionsThatAreNotNumbers) {
    scroller->setVerticalPosition(0.25f);
    // Not a number cannot be clamped, so the call leaves the earlier 0.25 in place.
    scroller->setVerticalPosition(std::nanf(""));
    EXPECT_FLOAT_EQ(scroller->verticalPosition(), 0.25f);
    // A list of two entries makes the card formula divide by zero: -inf is just the bottom.
    scroller->setVerticalPosition(-INFINITY);
    EXPECT_FLOAT_EQ(scroller->verticalPosition(), 0);
}

TEST_F(ScrollViewTest, ScrollByMovesTheViewDownTheContentAndClamps) {
    // A distance becomes a fraction of the range: 150 / 600 = 0.25 off the top position 1. After
    // clamping at the bottom, going back 60 units gives 0.1.
    scroller->scrollBy(150);
    EXPECT_FLOAT_EQ(scroller->verticalPosition(), 0.75f);
    EXPECT_FLOAT_EQ(contentTop(), -150);
    scroller->scrollBy(10000);
    EXPECT_FLOAT_EQ(scroller->verticalPosition(), 0);
    scroller->scrollBy(-60);
    EXPECT_FLOAT_EQ(scroller->verticalPosition(), 0.1f);
}

TEST_F(ScrollViewTest, ShortContentStaysAtTheTop) {
    // Shrinking keeps the centre in place, which leaves the top edge at 450. The next call must
    // bring it to 0 even though there is nothing to scroll.
    content->size.setY(100);
    scroller->setVerticalPosition(0);
    scroller->scrollBy(50);
    EXPECT_FLOAT_EQ(scroller->scrollRange(), 0);
    EXPECT_FLOAT_EQ(contentTop(), 0);
}

TEST_F(ScrollViewTest, FollowsContentThatGrowsThroughItsLayout) {
    content->size.setY(0);
    auto& layout = content->addComponent<VerticalLayout>();
    layout.setFitHeight(true);
    for (int i = 0; i < 5; ++i) content->addChild("card").size = {300, 220};

    // No layout has run since the cards were added, so the content is still 0 high here. The call
    // must fit it first, to 5 * 220 = 1100, or the range would be 0.
    scroller->setVerticalPosition(0);
    EXPECT_FLOAT_EQ(scroller->scrollRange(), 1100 - 400);
    EXPECT_FLOAT_EQ(contentBottom(), 400);
}

TEST_F(ScrollViewTest, ALayoutPassPlacesACardAddedBetweenFrames) {
    content->size.setY(0);
    content->addComponent<VerticalLayout>().setFitHeight(true);
    for (int i = 0; i < 5; ++i) content->addChild("card").size = {300, 220};
    LayoutPass::settle(root);
    // At the bottom of five cards the shift is 1100 - 400 = 700.
    scroller->setVerticalPosition(0);
    GameObject& added = content->addChild("added");
    added.size = {300, 220};

    // The position is kept as a fraction, so 0 means the bottom of the taller list too. Keeping
    // the shift of 700 would leave the new card at y 400, just below the viewport.
    LayoutPass::settle(root);

    // Still at the bottom of the grown list: the new card ends with the viewport.
    EXPECT_FLOAT_EQ(scroller->scrollRange(), 1320 - 400);
    EXPECT_FLOAT_EQ(added.worldRect().y, 400 - 220);
    EXPECT_FLOAT_EQ(contentBottom(), 400);
}

TEST_F(ScrollViewTest, CopyOfATemplateScrollsItsOwnContent) {
    scroller->setVerticalPosition(0.5f);
    GameObject& copy = instantiate(*view, root);
    auto* copied = copy.getComponent<ScrollView>();
    ASSERT_NE(copied, nullptr);
    // The copy must refer to its own child. If it still held the template's content, scrolling the
    // copy would move the template.
    ASSERT_EQ(copied->content(), copy.find("content"));

    copied->setVerticalPosition(0);
    EXPECT_FLOAT_EQ(copy.find("content")->worldRect().y, -600);
    EXPECT_FLOAT_EQ(contentTop(), -300) << "the template's content stays where it was";
}

TEST_F(ScrollViewTest, ContentMustBeAChild) {
    // A sibling of the view, not a child. The refused call must leave the earlier content set.
    GameObject& elsewhere = placed(root, "elsewhere", {0, 0, 10, 10});
    EXPECT_THROW(scroller->setContent(elsewhere), std::invalid_argument);
    EXPECT_EQ(scroller->content(), content);
}

}  // namespace
}  // namespace slime
