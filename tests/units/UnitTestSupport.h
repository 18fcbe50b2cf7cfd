#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/numbers/BigInteger.h"
#include "scenes/GameProcessState.h"
#include "state/DataManager.h"
#include "units/ScrollControl.h"
#include "units/UnitDataStatic.h"

namespace slime {

// Every test starts from a fresh game: no history, no reductions, no gene records.
class FreshGameTest : public testing::Test {
protected:
    void SetUp() override { GameProcessState::reset(); }
    void TearDown() override { GameProcessState::reset(); }
};

inline UnitDataStatic makeSpecies(std::string baseId, std::int64_t levelhard = 1,
                                  std::int64_t atkgrow = 0, std::int64_t livegrow = 0) {
    UnitDataStatic species;
    species.Name = "史莱姆" + baseId;
    species.BaseID = std::move(baseId);
    species.defaultAttackAbility = 7;
    species.defaultLiveAbility = 10;
    species.levelhard = levelhard;
    species.atkgrow = atkgrow;
    species.livegrow = livegrow;
    return species;
}

// 10^power, for experience and costs beyond 64 bits.
inline BigInteger tenTo(int power) {
    BigInteger value = 1;
    for (int i = 0; i < power; ++i) value *= 10;
    return value;
}

// A card outside any scene: the record only passes it on, so tests check that it arrives.
inline ScrollControl* looseCard() {
    static GameObject object("card");
    static ScrollControl& card = object.addComponent<ScrollControl>();
    return &card;
}

}  // namespace slime
