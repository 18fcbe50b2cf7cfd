#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "scenes/GameProcessState.h"
#include "state/DataManager.h"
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

// The record never reaches anything through its card, so tests hand it an address that only
// serves to check the card is passed on.
inline ScrollControl* fakeCard() {
    static int marker = 0;
    return reinterpret_cast<ScrollControl*>(&marker);
}

}  // namespace slime
