/*
 * Runs the attack timer of a battle-list card and keeps its text in step with the record it
 * references. An unpaused frame compares a small glance of the card's sources with the kept one:
 * while they match only the timer moves, otherwise the interval factor is asked for again and show
 * brings the label up to date. Both frame and stepCards go through step to advance, where an
 * attack runs game code and then refreshUI. The cards share the number from sharedEpoch, so a
 * caller holding it must fetch it again after an attack. OnLoad attaches the record, and until
 * then the timer stands still.
 */
#include "units/ScrollControl.h"

#include <cmath>
#include <cstdint>

#include "platform/audio/SoundBoard.h"
#include "platform/check/CacheCheck.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StepRun.h"
#include "platform/numbers/SaturatingMath.h"
#include "platform/text/NumberNotation.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "state/DataManager.h"
#include "state/MemoryBonus.h"
#include "state/StaticStr.h"
#include "units/CardBattle.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDataStatic.h"
#include "units/UnitDetail.h"
#include "units/unitskillBase.h"

namespace slime {

namespace {

// The type name of an attack type outside the game's list.
const std::string noType;

}  // namespace

ScrollControl::ScrollControl() { stepInBatches(&stepCards); }

void ScrollControl::create() {
    InfoText.resolve(gameObject());
    HeadIcon.resolve(gameObject());
    // A copy of the card template must answer its own taps, not the template's.
    if (auto* button = gameObject().getComponent<Button>())
        button->setAction([this] { onclick(); });
}

// The copy takes over the two parts only. Its record, timer, subscriptions and kept text start
// empty, so it does not attack until OnLoad gives it a record of its own.
std::unique_ptr<Component> ScrollControl::clone() const {
    auto copy = std::make_unique<ScrollControl>();
    copy->InfoText = InfoText.forCopy(gameObject());
    copy->HeadIcon = HeadIcon.forCopy(gameObject());
    return copy;
}

void ScrollControl::frame(float dt) {
    if (!CardBattle::pause) step(dt, sharedEpoch());
}

// Here, before its callers, so that the common step is made inline.
ScrollControl::Glance ScrollControl::glance(std::uint64_t shared) const {
    // Callers must have tested runtimedata, which is followed here; the definition is only copied
    // as an address and may be null.
    const UnitDataRuntime& record = *runtimedata;
    const Label* label = InfoText.get();
    return {shared,          &record,
            record.unitbase, record.dnadata->intparams[DNAResearch::attackSpeedPenalty],
            label,           label != nullptr ? label->version() : 0};
}

// Inline in the batch: most frames this is all a card does.
inline bool ScrollControl::step(float dt, std::uint64_t shared) {
    // Tested before the glance, which follows the record. The false result tells the batch that no
    // game code ran and its epoch still holds.
    if (runtimedata == nullptr || runtimedata->unitbase == nullptr) return false;
    // The common case: nothing the card shows moved, and only the timer runs.
    if (!kept_ || kept_->sources.glance != glance(shared)) return stepMoved(dt, shared);
    if (CacheCheck::on()) checkCard();
    return advance(dt, kept_->factor);
}

void ScrollControl::stepCards(const StepRun& run, float dt) {
    if (CardBattle::pause) return;
    std::uint64_t shared = sharedEpoch();
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (run.steps(i) && static_cast<ScrollControl&>(run[i]).step(dt, shared)) {
            shared = sharedEpoch();
        }
    }
}

bool ScrollControl::stepMoved(float dt, std::uint64_t shared) {
    if (!sourcesMoved(shared)) return advance(dt, kept_->factor);
    const float factor = getatkcdxs();
    // On an attack, advance has already refreshed the text from the changed record, and `shared`
    // may be out of date, so the card must not be shown from it again.
    if (advance(dt, factor)) return true;
    show(readSources(shared), factor);
    return false;
}

bool ScrollControl::advance(float dt, float factor) {
    // Dividing by the factor stretches the interval: with an attacktime of 2 and a factor of 3 the
    // timer needs 6 seconds of frames to reach 2. That is the product the card text shows as its
    // interval.
    timetoattack += dt / factor;
    const float attacktime = runtimedata->unitbase->attacktime;
    if (timetoattack < attacktime) return false;
    // A long frame can leave more than one interval behind: 7 against an attacktime of 2 leaves 5,
    // so the next two frames attack as well.
    timetoattack -= attacktime;
    NormalAttack();
    // The attack may have changed the population: the text reads the record afresh.
    refreshUI();
    return true;
}

void ScrollControl::destroyed() {
    for (auto& [skill, subscription] : observedic) subscription.dispose();
}

// Works in two stages. Equal raw sources return factor_ at once; otherwise the curve is read
// afresh, and the logarithm still runs only if population or bend differ, which spares it when the
// bonus table changed in an entry this card does not use.
float ScrollControl::getatkcdxs() const {
    if (runtimedata == nullptr) return 1;
    const UnitDataRuntime& record = *runtimedata;
    const FactorSources sources{record.dnadata->intparams[DNAResearch::attackSpeedPenalty],
                                record.Count, record.lv2, MemoryBonus::equipAdd.revision()};
    if (factorSources_ == sources) {
        if (CacheCheck::on()) {
            checkKept("attack interval factor", record.UnitBaseID, factor_,
                      factorOf(factorCurve()));
        }
        return factor_;
    }
    factorSources_ = sources;
    const FactorCurve curve = factorCurve();
    factorInputs_.keep(
        "attack interval curve", record.UnitBaseID, factor_, [&] { return factorOf(curve); },
        curve.population, curve.bend);
    return factor_;
}

ScrollControl::FactorCurve ScrollControl::factorCurve() const {
    const UnitDataRuntime& record = *runtimedata;
    const double memoryBonus = researchBonus_.get(MemoryBonus::equipAdd, 0.0);
    const float g = static_cast<float>(
        record.dnadata->getjc(DNAResearch::attackSpeedPenalty, 0.01, memoryBonus));
    // Counting from Count - 1 puts a lone slime at the start of the curve. With g = 0 and lv2 = 10
    // the bend is 20; a larger bend flattens the curve.
    return {static_cast<float>(record.Count - 1), (g + 1) * static_cast<float>(record.lv2) + 10};
}

float ScrollControl::factorOf(FactorCurve curve) {
    // A population of 0 gives ln(1) * 10 + 1 = 1, and 20 over a bend of 20 gives ln(2) * 10 + 1,
    // about 7.93.
    return std::log(curve.population / curve.bend + 1) * 10 + 1;
}

void ScrollControl::NormalAttack() {
    if (runtimedata == nullptr) return;
    SoundBoard::current().play(runtimedata->attackType == 0 ? Sound::hitMelee : Sound::hitRanged);
    runtimedata->NormalAttack(this);
}

// Asks for the epoch itself, so it can be called right after game code changed the record. While
// the glance reads as kept, the label is left alone.
void ScrollControl::refreshUI() {
    if (runtimedata == nullptr || runtimedata->unitbase == nullptr) return;
    const std::uint64_t shared = sharedEpoch();
    if (sourcesMoved(shared)) {
        show(readSources(shared), getatkcdxs());
    } else if (CacheCheck::on()) {
        checkCard();
    }
}

std::uint64_t ScrollControl::sharedEpoch() {
    // One static pair serves all cards, so that a card compares a single number in place of four
    // stamps.
    static Shared seen{};
    static std::uint64_t epoch = 0;
    const Shared now{RecordChanges::count(), MemoryBonus::equipAdd.revision(),
                     DataManager::LvUpDec.revision(), notationRevision()};
    if (now != seen) {
        seen = now;
        ++epoch;
    }
    return epoch;
}

ScrollControl::CardSources ScrollControl::readSources(std::uint64_t shared) const {
    const UnitDataRuntime& record = *runtimedata;
    return {glance(shared),       record.Count,
            record.attackAbility, record.liveAbility,
            record.lv1,           record.lv2,
            record.attackType,    record.ExtraSkillExist ? record.ExtraSkill.get() : nullptr};
}

bool ScrollControl::sourcesMoved(std::uint64_t shared) {
    if (!kept_) return true;
    // The common case ends at the glance, before any record value is read.
    const Glance now = glance(shared);
    if (kept_->sources.glance == now) return false;
    if (kept_->sources != readSources(shared)) return true;
    kept_->sources.glance = now;
    return false;
}

CardText::Inputs ScrollControl::cardInputs(const unitskillBase* extra, float atkcdxs) {
    const UnitDataRuntime& record = *runtimedata;
    const UnitDataStatic& definition = *record.unitbase;
    // A negative type turns into a huge index here, so the one bound test below sends it to noType
    // as well. noType is a lasting object because shown_ keeps the name by address.
    const auto type = static_cast<std::size_t>(record.attackType);
    const std::string& typeName =
        type < DataManager::AtkTypes.size() ? DataManager::AtkTypes[type] : noType;
    // The lookup is bound to one species id, so a card given another record needs a new one; the
    // old one would go on reading the previous species' entry.
    if (reductionRecord_ != &record) {
        reduction_ = KeptLookup<double>(record.UnitBaseID);
        reductionRecord_ = &record;
    }
    // A reduction of 0.2 with a bonus of 0.5 gives 0.2 * 1.5 = 0.3; a species without an entry
    // gives 0.
    const double bonus = reduction_.get(DataManager::LvUpDec, 0.0) *
                         (1 + reductionBonus_.get(MemoryBonus::equipAdd, 0.0));
    return {definition,
            record.lv(),
            record.attackAbility,
            record.liveAbility,
            typeName,
            record.Count,
            extra,
            atkcdxs * definition.attacktime,
            bonus};
}

void ScrollControl::show(const CardSources& sources, float atkcdxs) {
    // Kept before the label test, so that a card without a label settles too: its next glance
    // reads a null label and version 0 again and matches.
    kept_ = KeptCard{sources, atkcdxs};
    if (!InfoText) return;
    const CardText::Inputs inputs = cardInputs(sources.extra, atkcdxs);
    shown_.show(
        *InfoText.get(), [&] { return text_.compose(inputs); }, &inputs.definition, inputs.lv,
        inputs.attackAbility, inputs.liveAbility, &inputs.typeName, inputs.Count, inputs.extra,
        inputs.interval, inputs.bonus);
    // The label's version as this card leaves it, so that only another writer counts.
    kept_->sources.glance.labelVersion = InfoText->version();
}

// kept_ must hold a value, which both callers have established. The extra skill and factor come
// from the kept card, the other inputs from the live record.
void ScrollControl::checkCard() {
    checkKept("card's attack interval factor", runtimedata->UnitBaseID, kept_->factor,
              getatkcdxs());
    if (InfoText)
        checkShown(*InfoText.get(), text_.compose(cardInputs(kept_->sources.extra, kept_->factor)));
}

void ScrollControl::OnLoad(UnitDataRuntime& record) {
    runtimedata = &record;
    if (record.unitbase != nullptr) DataManager::Shuchu.set(record.unitbase->Name, BigInteger());
    refreshUI();
    const CardBattle* battle = CardBattle::current;
    GameObject* frameObject = battle != nullptr && battle->DetailPanel != nullptr
                                  ? battle->DetailPanel->detailFrame()
                                  : nullptr;
    // The detail row stays last while it is closed.
    if (frameObject == nullptr || !frameObject->active) {
        // With 5 children the card goes to index 3, which leaves index 4 to the detail row.
        if (GameObject* list = gameObject().parent()) {
            gameObject().setSiblingIndex(static_cast<int>(list->children().size()) - 2);
        }
    }
    // A record without a definition keeps its place in the list but gets no icon and no skill
    // hooks.
    if (record.unitbase == nullptr) return;
    if (HeadIcon) HeadIcon->sprite = record.unitbase->sprite;
    record.unitbase->OnAddTo(*this);
    if (record.ExtraSkillExist && record.ExtraSkill != nullptr) record.ExtraSkill->onAddTo(*this);
}

void ScrollControl::onclick() {
    CardBattle* battle = CardBattle::current;
    GameObject* list = gameObject().parent();
    if (battle == nullptr || battle->view == nullptr || battle->DetailPanel == nullptr ||
        list == nullptr) {
        return;
    }
    GameObject* frameObject = battle->DetailPanel->detailFrame();
    GameObject* row = battle->DetailPanel->detailRow();
    if (frameObject == nullptr || row == nullptr) return;
    const int i = gameObject().siblingIndex();
    const int n = static_cast<int>(list->children().size());
    // With a single card the list cannot scroll: the formula would divide by zero.
    const float span = static_cast<float>(n) * entryHeight - 2 * entryHeight;
    // The children include the detail row, so n = 6 means five cards and a span of 4 * 340 = 1360.
    // The card at index 2 then gives 1 - 680 / 1360 = 0.5, and index 0 gives 1, the top.
    battle->view->setVerticalPosition(span > 0 ? 1 - (static_cast<float>(i) * entryHeight) / span
                                               : 1.0F);
    // This flag and the frame's active flag are flipped separately on each tap, so they must start
    // as opposites: scrolling on while the frame is closed.
    battle->view->scrolling = !battle->view->scrolling;
    if (battle->view->scrolling) {
        row->setSiblingIndex(n - 1);
    } else {
        row->setSiblingIndex(i + 1);
        battle->DetailPanel->ShowDetail(*this);
    }
    // Flipped last, so an opening frame appears with its row in place and ShowDetail already run.
    frameObject->setActive(!frameObject->active);
}

void ScrollControl::onAttacked(std::int64_t dmg, bool isnear) {
    if (runtimedata != nullptr) runtimedata->onAttacked(this, dmg, isnear);
}

BigInteger ScrollControl::offlinedmg(double time) const {
    if (runtimedata == nullptr || runtimedata->unitbase == nullptr) return {};
    const float interval = getatkcdxs() * runtimedata->unitbase->attacktime;
    // With 100 seconds away and an interval of 8, 12.5 truncates to 12 attacks and b is 6. The
    // saturated conversion keeps a very long absence within 32 bits.
    const std::int32_t n = truncateSaturated32(time / static_cast<double>(interval));
    const std::int32_t b = n / 2;
    return BigInteger(b) * runtimedata->calcOfflineDmg(b);
}

}  // namespace slime
