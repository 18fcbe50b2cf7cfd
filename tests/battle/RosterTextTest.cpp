/*
 * Drives a battle team through a fixed sequence of changes and, after each one, compares the text
 * the team returns with one built anew from its records. The fixture owns two species and the
 * team, and the changes act on that one team in turn, so a step starts from what the earlier ones
 * left. The order therefore matters: changing setAside[0], for instance, needs the step that puts
 * a record aside to have run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleTeamRuntime.h"
#include "platform/check/CacheCheck.h"
#include "platform/json/Json.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitTestSupport.h"

namespace slime {
namespace {

class RosterText : public FreshGameTest {
protected:
    RosterText() : first(makeSpecies("r1")), second(makeSpecies("r2")) {}

    void fill() {
        team.udrs.push_back(std::make_unique<UnitDataRuntime>(first));
        team.udrs.push_back(std::make_unique<UnitDataRuntime>(second));
    }

    // The roster written afresh from each record's saved form.
    std::string writtenAfresh() const {
        // Live records come first and those set aside follow. The comparison is of plain text, so
        // logStr has to keep this same order.
        JsonValue roster = JsonValue::array();
        for (const auto& record : team.udrs) roster.push_back(record->toJson());
        for (const JsonValue& record : team.setAside) roster.push_back(record);
        return writeJson(roster);
    }

    // Declared before team, so the species are destroyed after the records built from them.
    UnitDataStatic first;
    UnitDataStatic second;
    BattleTeamRuntime team;
};

// The roster keeps its text between saves: after each kind of change, one at a time, it must
// still be what writing every record afresh gives.
TEST_F(RosterText, SavedTextFollowsEveryChangeOfTheRoster) {
    using Change = std::pair<const char*, std::function<void(BattleTeamRuntime&)>>;
    const std::vector<Change> changes = {
        {"nothing", [](BattleTeamRuntime&) {}},
        {"a population", [](BattleTeamRuntime& t) { t.udrs[1]->Count = 77; }},
        {"a level-up", [](BattleTeamRuntime& t) { t.udrs[0]->levelup(true, 0); }},
        {"a window entry", [](BattleTeamRuntime& t) { t.udrs[0]->atkgrow.set(3, 9); }},
        {"the order", [](BattleTeamRuntime& t) { std::swap(t.udrs[0], t.udrs[1]); }},
        {"a record put aside", [](BattleTeamRuntime& t) { t.putAside(*t.udrs[0]); }},
        {"a record set aside changed",
         [](BattleTeamRuntime& t) {
             t.setAside[0].set("Count", JsonValue::number(std::int64_t{3}));
         }},
        {"a record replaced by one read back",
         [](BattleTeamRuntime& t) {
             *t.udrs[1] = std::move(*UnitDataRuntime::fromJson(t.udrs[0]->toJson(), nullptr));
         }},
        {"a record removed", [](BattleTeamRuntime& t) { t.udrs.pop_back(); }},
        {"no records left", [](BattleTeamRuntime& t) { t.udrs.clear(); }},
        {"nothing set aside", [](BattleTeamRuntime& t) { t.setAside.clear(); }},
        {"nothing again", [](BattleTeamRuntime&) {}},
    };
    // Both passes use the same team. The list ends with udrs and setAside cleared, so fill starts
    // the second pass from an empty roster again.
    for (const bool checked : {false, true}) {
        const CacheCheck::Forced check(checked);
        fill();
        for (const auto& [what, change] : changes) {
            change(team);
            EXPECT_EQ(team.logStr(), writtenAfresh()) << "after " << what;
        }
    }
}

}  // namespace
}  // namespace slime
