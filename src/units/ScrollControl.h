#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Disposable.h"
#include "platform/engine/SubtreePart.h"
#include "platform/json/Dictionary.h"
#include "platform/json/KeptLookup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ShownInputs.h"
#include "state/StaticStr.h"
#include "units/CardText.h"

namespace slime {

class BigInteger;
class StepRun;
class UnitDataRuntime;
class UnitDataStatic;
class unitskillBase;

// The card of one owned species in the battle list: it runs the species' attack timer every
// frame, shows its figures, forwards the boss's hits to the record and opens or closes the
// level-up panel below itself when tapped. It references its record; the roster owns it.
class ScrollControl : public Component {
public:
    UnitDataRuntime* runtimedata = nullptr;
    SubtreePart<Label> InfoText;
    SubtreePart<Image> HeadIcon;
    // Progress of the attack timer in seconds; never saved.
    float timetoattack = 0;
    // Periodic timers that skills started for this card, by skill BaseID; they end with it.
    Dictionary<std::string, Disposable> observedic;
    // Handlers that skills registered elsewhere for this card, by skill BaseID.
    Dictionary<std::string, std::function<void()>> actdic;

    ScrollControl();
    // Points the parts to this card's own copies and binds the card's button to onclick.
    void create() override;
    // The attack timer: at most one attack per frame, the remainder carried over. The engine
    // steps the cards next to each other in one batch (stepCards); this is a batch of one.
    void frame(float dt) override;
    void destroyed() override;
    std::unique_ptr<Component> clone() const override;

    // The population factor of the attack interval: 1 for a lone slime, growing with the
    // logarithm of the population, falling with the survival level and the gene bonus.
    float getatkcdxs() const;
    void NormalAttack();
    void refreshUI();
    void OnLoad(UnitDataRuntime& record);
    // Opens the detail row below this card, or closes it when it is open.
    void onclick();
    void onAttacked(std::int64_t dmg, bool isnear);
    // Damage of `time` seconds away: half the attacks, squared into the offline formula.
    BigInteger offlinedmg(double time) const;

    // The battle list's entry height, which the scroll formula assumes, and the list's padding at
    // both ends: the detail row is one entry and both paddings shorter than the list, so the
    // formula's aim puts the tapped card on top.
    static constexpr float entryHeight = 340;
    static constexpr float listPadding = 10;

private:
    // What the interval factor is computed from, as read from the record and the bonus table:
    // while they read the same the factor is the one last computed, and nothing is computed.
    struct FactorSources {
        std::int32_t research;
        std::int64_t Count;
        std::int32_t lv2;
        std::uint64_t bonuses;
        bool operator==(const FactorSources&) const = default;
    };
    // What every card reads the same: the count of every record's shown changes and the
    // bonus tables' and the notation's stamps.
    struct Shared {
        std::uint64_t records;  // RecordChanges::count()
        std::uint64_t bonuses;
        std::uint64_t reductions;
        std::uint64_t notation;  // notationRevision()
        bool operator==(const Shared&) const = default;
    };
    // A number that moves whenever Shared reads otherwise than when it was last asked for. A
    // batch asks once, and again after a card ran the game's code (an attack), which may have
    // moved any of it.
    static std::uint64_t sharedEpoch();
    // What a frame reads first: the shared epoch and what is not a record's shown value (the
    // record and its definition by address, the research level, the label's version as this
    // card last left it). While it reads as kept, none of the sources below moved.
    struct Glance {
        std::uint64_t shared;
        const UnitDataRuntime* record;
        const UnitDataStatic* definition;
        std::int32_t research;
        const Label* label;
        std::uint64_t labelVersion;
        bool operator==(const Glance&) const = default;
    };
    // Everything the interval factor and the card text are made of, as read from the record,
    // the bonus tables and the label as this card last left it. While they read the same,
    // the factor and the text are what they were and nothing is computed or compared again.
    // Assets (definition, extra skill) count by address; the attack type by its index, since
    // the type names are a list fixed when the game state is created.
    struct CardSources {
        Glance glance;
        std::int64_t Count;
        std::int64_t attackAbility;
        std::int64_t liveAbility;
        std::int32_t lv1;
        std::int32_t lv2;
        std::int32_t attackType;
        const unitskillBase* extra;
        bool operator==(const CardSources&) const = default;
    };
    // The sources as last seen and the factor computed from them.
    struct KeptCard {
        CardSources sources;
        float factor;
    };

    // The cards of `run`, in order, with what they share read once.
    static void stepCards(const StepRun& run, float dt);
    // One frame of this card at the shared epoch `shared`: true when the card ran the game's
    // code (an attack), after which the epoch must be asked for again.
    bool step(float dt, std::uint64_t shared);
    // The same once its glance no longer reads as kept.
    bool stepMoved(float dt, std::uint64_t shared);
    Glance glance(std::uint64_t shared) const;
    CardSources readSources(std::uint64_t shared) const;
    // True when a source of the card moved since it was last shown; a move elsewhere (another
    // record, a bonus the card does not read) only brings the kept glance up to date.
    bool sourcesMoved(std::uint64_t shared);
    // The attack timer's step once the factor is known: true when it attacked.
    bool advance(float dt, float factor);
    // The population and the bend of the interval factor's curve, read afresh.
    struct FactorCurve {
        float population;
        float bend;
    };
    FactorCurve factorCurve() const;
    static float factorOf(FactorCurve curve);
    // What the card text is made of, with `extra` and the factor `atkcdxs`.
    CardText::Inputs cardInputs(const unitskillBase* extra, float atkcdxs);
    // Under the cache check, while the sources read as kept: the factor and the text are what
    // they would be made anew.
    [[gnu::cold]] void checkCard();
    // The card text for `sources` and its factor, set when one of the inputs it shows moved;
    // then `sources` are kept.
    void show(const CardSources& sources, float atkcdxs);

    std::optional<KeptCard> kept_;
    mutable std::optional<FactorSources> factorSources_;
    // Species, level, attack, survival, attack type name, population, extra skill, attack
    // interval and reincarnation bonus: everything the card text shows. The type name is kept
    // by address: the names are the game's fixed list, so comparing the text every frame
    // would only ever find it equal.
    ShownInputs<const UnitDataStatic*, std::int32_t, std::int64_t, std::int64_t, const std::string*,
                std::int64_t, const unitskillBase*, float, double>
        shown_;
    CardText text_;
    // The interval factor's population and bend as last computed, and the factor: the
    // logarithm runs again only when one of them moved.
    mutable ShownInputs<float, float> factorInputs_;
    mutable float factor_ = 1;
    // The bonus tables this card reads, looked up again only after they changed.
    mutable KeptLookup<double> researchBonus_{StaticStr::dnaresearchadd};
    // Under the species id of reductionRecord_ (a record's id never changes).
    KeptLookup<double> reduction_;
    const UnitDataRuntime* reductionRecord_ = nullptr;
    KeptLookup<double> reductionBonus_{StaticStr::wholerebornadd};
};

}  // namespace slime
