#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/numbers/BigInteger.h"
#include "scenes/GameProcessState.h"
#include "state/DataManager.h"
#include "ui/TopPanel.h"

namespace slime {
namespace {

TEST(TopPanelTest, ShowsEveryCurrencyInFullWithGroupSeparators) {
    GameProcessState::reset();
    GameObject root("Top");
    TopPanel& bar = root.addComponent<TopPanel>();
    bar.cointext = &root.addChild("coin").addComponent<Label>();
    bar.ExpText = &root.addChild("Exp").addComponent<Label>();
    bar.dnaText = &root.addChild("dna").addComponent<Label>();
    bar.jiyiText = &root.addChild("jiyi").addComponent<Label>();
    DataManager::coin = -1234567;
    DataManager::Exp = *BigInteger::parse("123456789012345678901234567890");
    DataManager::dna = 0;
    DataManager::jiyi = -5;

    bar.frame(0);

    EXPECT_EQ(bar.cointext->text(), "-1,234,567");
    EXPECT_EQ(bar.ExpText->text(), "123,456,789,012,345,678,901,234,567,890");
    EXPECT_EQ(bar.dnaText->text(), "0");
    EXPECT_EQ(bar.jiyiText->text(), "-5");
    GameProcessState::reset();
}

}  // namespace
}  // namespace slime
