/*
 * Finds milestones by comparing snapshots rather than by being told of events. observe() takes a
 * snapshot with look(), compares it with the last one and keeps it; samples are read from the live
 * game on their own schedule. Both append to the caller's SimulationRun, which must outlive the
 * recorder. Observing before sampling at the same time keeps the kill count in the sample current.
 */
#include "app/simulate/RunRecorder.h"

#include <cmath>

#include "battle/BattleManager.h"
#include "battle/BossDataStatic.h"
#include "battle/BossObject.h"
#include "progression/RemData.h"
#include "progression/RemManager.h"
#include "progression/SelectRoomPanel.h"
#include "state/DataManager.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDataStatic.h"

namespace slime {
namespace {

// A step that ends on a sample time may add up a hair short of it or past it.
constexpr double slack = 1e-6;

std::string bossName(std::int32_t bossid) {
    // An id outside the table still gets a readable name, such as "boss 7", instead of an invalid
    // access.
    const auto& bosses = DataManager::mgr->bossdatas;
    if (bossid >= 0 && static_cast<std::size_t>(bossid) < bosses.size()) {
        return bosses[static_cast<std::size_t>(bossid)]->Name;
    }
    return "boss " + std::to_string(bossid);
}

std::string speciesName(const std::string& baseId) {
    ScrollControl* const* card = BattleManager::battleunitsdic.find(baseId);
    if (card != nullptr && (*card)->runtimedata != nullptr &&
        (*card)->runtimedata->unitbase != nullptr) {
        return (*card)->runtimedata->unitbase->Name;
    }
    return baseId;
}

int roomsBuilt() { return SelectRoomPanel::ins != nullptr ? SelectRoomPanel::ins->roomcount : 0; }

}  // namespace

RunRecorder::RunRecorder(SimulationRun& run, double sampleSeconds)
    : run_(run), interval_(sampleSeconds) {}

// Gives nothing until a battle with a boss is there, so a half-built game is never compared.
std::optional<RunRecorder::Seen> RunRecorder::look() {
    if (BattleManager::ins == nullptr || BattleManager::ins->boss == nullptr ||
        DataManager::mgr == nullptr) {
        return std::nullopt;
    }
    Seen now;
    now.bossid = BattleManager::ins->boss->bdr.bossid;
    now.dna = DataManager::dna;
    now.jiyi = DataManager::jiyi;
    now.lunhuiTimes = DataManager::LunhuiTimes;
    for (const ScrollControl* card : BattleManager::ins->BattleUnits) {
        if (card->runtimedata != nullptr) now.roster.insert(card->runtimedata->UnitBaseID);
    }
    for (const auto& [id, memory] : RemManager::Datas) {
        (void)memory;
        now.memories.insert(id);
    }
    return now;
}

void RunRecorder::observe(double playedSeconds) {
    auto now = look();
    // A look without a battle leaves last_ in place, so the next successful one is compared with
    // the state before the gap.
    if (!now) return;
    // The first look at the battle is the start: what a new game is given is no milestone.
    if (last_) compare(*last_, *now, playedSeconds);
    last_ = std::move(now);
}

// Amounts are net changes between two looks: gene points gained and partly spent in between show
// only the difference.
void RunRecorder::compare(const Seen& before, const Seen& now, double at) {
    // A strong roster may take more than one boss within a step; a lower id is a reset.
    for (std::int32_t id = before.bossid; id < now.bossid; ++id) {
        // Going from boss 3 to 5 counts 3 and 4 as beaten. Repeats after a reset raise kills_
        // again, but killed_ lets each id become a milestone only once per run.
        ++kills_;
        if (killed_.insert(id).second) note(at, "boss", bossName(id));
    }
    // A reset pays its currency: only reborn pays gene points, only reincarnation fragments.
    if (now.lunhuiTimes > before.lunhuiTimes) {
        note(at, "lunhui-whole", std::to_string(now.lunhuiTimes),
             std::to_string(now.jiyi - before.jiyi));
    } else if (now.jiyi > before.jiyi) {
        note(at, "lunhui", "", std::to_string(now.jiyi - before.jiyi));
    }
    if (now.dna > before.dna) note(at, "reborn", "", std::to_string(now.dna - before.dna));
    for (const std::string& species : now.roster) {
        if (!before.roster.contains(species)) note(at, "breed", speciesName(species));
    }
    // The flag stays set for the whole run, so rooms lost and built again are not noted twice.
    if (!roomBuilt_ && roomsBuilt() > 0) {
        roomBuilt_ = true;
        note(at, "room", "");
    }
    for (const std::int32_t id : now.memories) {
        if (before.memories.contains(id)) continue;
        const auto* memory = RemManager::Datas.find(id);
        note(at, "memory", memory != nullptr ? (*memory)->name : std::to_string(id),
             memory != nullptr ? std::to_string((*memory)->datas.size()) : std::string());
    }
}

void RunRecorder::note(double at, const char* kind, std::string text, std::string value) {
    run_.milestones.push_back({at, kind, std::move(text), std::move(value)});
}

// With a sample due at 60, a step ending at 59.9999999 still takes it here, while sampleBefore(60)
// leaves it for the reopened game.
void RunRecorder::sampleUpTo(double playedSeconds) { takeSamples(playedSeconds + slack); }

void RunRecorder::sampleBefore(double playedSeconds) { takeSamples(playedSeconds - slack); }

// Takes each overdue sample from the same present state but stamps it with its due time: at an
// interval of 3, a step from 0 to 10 yields 3, 6 and 9. The interval must be above zero for the
// loop to end.
void RunRecorder::takeSamples(double until) {
    while (nextSample_ <= until) {
        run_.samples.push_back(sampleNow(nextSample_));
        // Multiplying the count avoids the rounding error that repeated adding would build up. It
        // holds only while samples are added nowhere else.
        nextSample_ = static_cast<double>(run_.samples.size()) * interval_;
    }
}

SimulationSample RunRecorder::sampleNow(double at) const {
    SimulationSample sample;
    sample.gameSeconds = at;
    sample.exp = DataManager::Exp.toString();
    sample.coin = std::to_string(DataManager::coin);
    sample.dna = std::to_string(DataManager::dna);
    sample.jiyi = std::to_string(DataManager::jiyi);
    // Unlike bossid, this does not fall back after a reset.
    sample.bossIndex = kills_;
    if (BattleManager::ins != nullptr) {
        if (BattleManager::ins->boss != nullptr)
            sample.bossid = BattleManager::ins->boss->bdr.bossid;
        sample.species = static_cast<int>(BattleManager::ins->BattleUnits.size());
    }
    sample.rooms = roomsBuilt();
    return sample;
}

}  // namespace slime
