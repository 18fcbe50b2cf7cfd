#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <variant>

#include "platform/random/SeedSource.h"
#include "platform/store/MemoryPrefsStore.h"
#include "platform/store/SaveText.h"
#include "scenes/GameProcessState.h"
#include "scenes/SaveReads.h"
#include "state/DNADataM.h"
#include "state/SaveTextCheck.h"

namespace slime {
namespace {

// The check runs the game's reads of every part over the text, and they are dry: a memory
// under the id 0, which a start gives a new id drawn from the seed source, draws nothing here,
// and neither the gene records, the game's store nor stderr see the text.
TEST(SaveReadsTest, TheReadsOfTheCheckLeaveTheGameAsItIs) {
    GameProcessState::reset();
    SaveReads::registerAll();
    MemoryPrefsStore game;
    game.setString("DNAUnits", "{}");
    PrefsStore::setCurrent(&game);
    DNADataM::datas.set("slime01", std::make_shared<DNAData>());
    SeedSource::reseed(3);
    const std::int32_t nextSeed = SeedSource::freshSeed();
    SeedSource::reseed(3);
    const SaveText::Values values{
        {"DNAUnits", std::string("{\"slime02\":{\"intparams\":[1,2,3,4]}}")},
        {"BattleTeam", std::string("[]")},
        {"bossdata", std::string("{\"bossid\":3,\"life\":10,\"attack\":1,\"magic\":1}")},
        {"rooms", std::string("[{\"unitname\":\"slime01\",\"lv\":2}]")},
        {"RemDatas",
         std::string("{\"0\":{\"name\":\"m\",\"bossid\":1,\"maxnum\":0,\"datas\":[]}}")},
        {"firstgame", std::string("false")},
    };
    std::stringstream err;
    std::streambuf* const kept = std::cerr.rdbuf(err.rdbuf());
    const auto read = SaveTextCheck::read(SaveText::write(values));
    std::cerr.rdbuf(kept);

    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_NE(std::get<std::string>(read).find("\"RemDatas\""), std::string::npos)
        << std::get<std::string>(read);
    EXPECT_EQ(SeedSource::freshSeed(), nextSeed);
    EXPECT_EQ(DNADataM::datas.size(), 1u);
    EXPECT_TRUE(DNADataM::datas.contains("slime01"));
    EXPECT_EQ(game.keys(), std::vector<std::string>{"DNAUnits"});
    EXPECT_EQ(err.str(), "");
    PrefsStore::setCurrent(nullptr);
    GameProcessState::reset();
}

}  // namespace
}  // namespace slime
