#pragma once

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "GameShot.h"

namespace slime::test {

// A test of the battle screen as the window draws it: fonts opened for the suite, the battle
// of a returning player started in `shot_`.
class BattleShot : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    void SetUp() override {
        ASSERT_TRUE(shot_.fonts.usable()) << "no CJK font: install fonts-wqy-microhei";
        shot_.startBattle();
    }

    GameShot shot_;
};

}  // namespace slime::test
