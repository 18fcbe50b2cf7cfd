#pragma once

#include <string>
#include <utility>
#include <vector>

#include "UnitTestSupport.h"
#include "battle/BattleManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "scenes/GameProcessState.h"
#include "state/DataManager.h"
#include "units/ScrollControl.h"
#include "units/unitskillBase.h"

namespace slime {

// A skill that writes down the cards it is attached to.
class RecordingSkill : public unitskillBase {
public:
    RecordingSkill(std::string name, std::string des) {
        Name = std::move(name);
        BaseID = Name;
        Des = std::move(des);
    }
    void onAddTo(ScrollControl& card) const override { attached.push_back(&card); }

    mutable std::vector<ScrollControl*> attached;
};

// A fresh game with the attack-type names the game state sets up, and no battle running.
class CardTest : public FreshGameTest {
protected:
    void SetUp() override {
        FreshGameTest::SetUp();
        GameProcessState::reset();
        DataManager::AtkTypes = {"近战", "远程"};
    }
    void TearDown() override {
        GameProcessState::reset();
        FreshGameTest::TearDown();
    }

    // A card with its description label, under `parent`.
    static ScrollControl& makeCard(GameObject& parent, const std::string& name = "UnitScroll") {
        GameObject& object = parent.addChild(name);
        object.size = {1000, 220};
        auto& card = object.addComponent<ScrollControl>();
        card.InfoText = &object.addChild("InfoText").addComponent<Label>();
        return card;
    }
};

}  // namespace slime
