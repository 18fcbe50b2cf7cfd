/*
 * Turns successive looks at the game into milestones and timed samples, both appended to the
 * caller's SimulationRun. observe() reads a snapshot, compares it with the one kept from the
 * previous look and then keeps the new one. sampleUpTo() and sampleBefore() share one loop that
 * catches up on the samples due. The kill count ties the two together: comparing raises it and
 * samples report it, so at a given time observe() has to come before sampling.
 */
#include "app/simulate/RunRecorder.h"

#include <cmath>

#include "app/simulate/PlayerView.h"

namespace slime {
namespace {

// A step that ends on a sample time may add up a hair short of it or past it.
constexpr double slack = 1e-6;

// The id is used as an index into the bosses panel; one outside it, such as 7 in a list of 5,
// gives "boss 7".
std::string bossName(PlayerView& view, std::int32_t bossid) {
    const JsonValue& bosses = view.panel("bosses");
    if (bossid >= 0 && static_cast<std::size_t>(bossid) < bosses.size()) {
        return PlayerView::text(bosses.items()[static_cast<std::size_t>(bossid)]);
    }
    return "boss " + std::to_string(bossid);
}

// Falls back to the base id when the roster holds no such record.
std::string speciesName(PlayerView& view, const std::string& baseId) {
    const JsonValue* record = PlayerView::entry(view.state("roster"), "UnitBaseID", baseId);
    return record != nullptr ? PlayerView::text(PlayerView::at(*record, "Name")) : baseId;
}

int roomsBuilt(PlayerView& view) { return static_cast<int>(view.state("rooms").size()); }

std::int32_t bossFought(PlayerView& view) {
    return static_cast<std::int32_t>(
        PlayerView::number(PlayerView::at(view.state("boss"), "bossid")));
}

// Null when no memory has this id; compare() then notes the bare id with an empty value.
const JsonValue* memoryOf(PlayerView& view, std::int32_t id) {
    for (const JsonValue& memory : view.state("memories").items()) {
        if (PlayerView::number(PlayerView::at(memory, "id")) == id) return &memory;
    }
    return nullptr;
}

}  // namespace

// Keeps a reference to the run, which must outlive the recorder.
RunRecorder::RunRecorder(SimulationRun& run, double sampleSeconds)
    : run_(run), interval_(sampleSeconds) {}

std::optional<RunRecorder::Seen> RunRecorder::look(PlayerView& view) {
    // Without a boss there is no snapshot, and observe() leaves last_ alone: the next comparison
    // spans the gap.
    if (view.state("boss").isNull()) return std::nullopt;
    Seen now;
    now.bossid = bossFought(view);
    now.dna = PlayerView::number(view.state("dna"));
    now.jiyi = PlayerView::number(view.state("jiyi"));
    now.lunhuiTimes = static_cast<std::int32_t>(PlayerView::number(view.state("LunhuiTimes")));
    for (const JsonValue& record : view.state("roster").items()) {
        now.roster.insert(PlayerView::text(PlayerView::at(record, "UnitBaseID")));
    }
    for (const JsonValue& memory : view.state("memories").items()) {
        now.memories.insert(
            static_cast<std::int32_t>(PlayerView::number(PlayerView::at(memory, "id"))));
    }
    return now;
}

void RunRecorder::observe(PlayerView& view, double playedSeconds) {
    auto now = look(view);
    if (!now) return;
    // The first look at the battle is the start: what a new game is given is no milestone.
    if (last_) compare(view, *last_, *now, playedSeconds);
    // Replaced only after compare(), which reads the old snapshot by reference.
    last_ = std::move(now);
}

void RunRecorder::compare(PlayerView& view, const Seen& before, const Seen& now, double at) {
    // A strong roster may take more than one boss within a step; a lower id is a reset.
    for (std::int32_t id = before.bossid; id < now.bossid; ++id) {
        // Counts repeats after a reset too, while killed_ lets each id become a milestone once.
        // Going from 3 to 5 adds two kills, and notes only boss 4 if 3 fell before.
        ++kills_;
        if (killed_.insert(id).second) note(at, "boss", bossName(view, id));
    }
    // A reset pays its currency: only reborn pays gene points, only reincarnation fragments.
    if (now.lunhuiTimes > before.lunhuiTimes) {
        note(at, "lunhui-whole", std::to_string(now.lunhuiTimes),
             std::to_string(now.jiyi - before.jiyi));
    } else if (now.jiyi > before.jiyi) {
        note(at, "lunhui", "", std::to_string(now.jiyi - before.jiyi));
    }
    // The amount is the net change between two looks: 1000 paid and 300 spent in between shows as
    // 700.
    if (now.dna > before.dna) note(at, "reborn", "", std::to_string(now.dna - before.dna));
    for (const std::string& species : now.roster) {
        // Only the previous look counts, so a species that left and came back is noted again.
        if (!before.roster.contains(species)) note(at, "breed", speciesName(view, species));
    }
    if (!roomBuilt_ && roomsBuilt(view) > 0) {
        roomBuilt_ = true;
        note(at, "room", "");
    }
    for (const std::int32_t id : now.memories) {
        if (before.memories.contains(id)) continue;
        const JsonValue* memory = memoryOf(view, id);
        note(at, "memory",
             memory != nullptr ? PlayerView::text(PlayerView::at(*memory, "name"))
                               : std::to_string(id),
             memory != nullptr ? std::to_string(PlayerView::at(*memory, "entries").size())
                               : std::string());
    }
}

void RunRecorder::note(double at, const char* kind, std::string text, std::string value) {
    run_.milestones.push_back({at, kind, std::move(text), std::move(value)});
}

void RunRecorder::sampleUpTo(PlayerView& view, double playedSeconds) {
    takeSamples(view, playedSeconds + slack);
}

// A sample due exactly at playedSeconds stays due: at 60 the limit is 59.999999, so the sample for
// 60 waits for the next call.
void RunRecorder::sampleBefore(PlayerView& view, double playedSeconds) {
    takeSamples(view, playedSeconds - slack);
}

// Samples caught up in one call share the same game state and differ in their time. The interval
// must be above zero, or the loop would not end.
void RunRecorder::takeSamples(PlayerView& view, double until) {
    while (nextSample_ <= until) {
        run_.samples.push_back(sampleNow(view, nextSample_));
        // Multiplied from the count, not summed, so rounding errors don't pile up: with an
        // interval of 60, one sample stored gives 60, two give 120.
        nextSample_ = static_cast<double>(run_.samples.size()) * interval_;
    }
}

SimulationSample RunRecorder::sampleNow(PlayerView& view, double at) const {
    SimulationSample sample;
    sample.gameSeconds = at;
    sample.exp = PlayerView::text(view.state("Exp"));
    sample.coin = std::to_string(PlayerView::number(view.state("coin")));
    sample.dna = std::to_string(PlayerView::number(view.state("dna")));
    sample.jiyi = std::to_string(PlayerView::number(view.state("jiyi")));
    // The running total of kills, which a reset doesn't lower, unlike bossid.
    sample.bossIndex = kills_;
    if (!view.state("boss").isNull()) sample.bossid = bossFought(view);
    sample.species = static_cast<int>(view.state("roster").size());
    sample.rooms = roomsBuilt(view);
    return sample;
}

}  // namespace slime
