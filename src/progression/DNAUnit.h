#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/SubtreePart.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace slime {

class StepRun;
class UnitDataStatic;

// One species entry of the gene research panel: its description, and either the breed button
// with its experience price (not bred yet) or, when pressed, the species' research row. It
// keeps no pointer to the species' card, which a reset destroys: the roster is asked instead.
class DNAUnit : public Component {
public:
    SubtreePart<Button> guyong;
    SubtreePart<Button> thisbtn;
    SubtreePart<Label> guyongtext;
    SubtreePart<Label> destext;
    SubtreePart<Label> costtext;
    SubtreePart<Image> icon;
    const UnitDataStatic* uds = nullptr;

    DNAUnit();
    // Points the parts to this entry's own copies and binds its two buttons.
    void create() override;
    std::unique_ptr<Component> clone() const override;

    void Refresh(const UnitDataStatic& uds1);
    // Bred or not, by the battle roster.
    void Refresh();
    // The engine steps the entries next to each other in one batch (stepEntries); this is a
    // batch of one.
    void frame(float dt) override;
    void Guyong();
    void onclick();

    bool bred() const { return py; }

private:
    // The entries of `run`, in order, with the experience compared with the last look once;
    // nothing while the pass before saw the same engine, tree, experience and entries.
    static void stepEntries(const StepRun& run, float dt);
    // What a pass over a run read. The entries' own inputs move only through their own
    // methods (entryChanges_), and only they write their buttons' state.
    struct Pass {
        const void* engine;
        std::uint64_t tree;
        std::uint64_t exp;
        std::uint64_t entries;
        bool operator==(const Pass&) const = default;
    };
    static inline std::uint64_t entryChanges_ = 0;
    // Under the cache check, in a pass left out: the button shows what a pass would set.
    [[gnu::cold]] void checkAffordable() const;
    // A number that moves whenever the experience reads otherwise than when it was last asked
    // for: experience tells nobody of its changes.
    static std::uint64_t expEpoch();
    // The breed button greys out while its experience price is out of reach; the price is
    // compared again only after the experience (epoch `exp`) or the species moved.
    void showAffordable(std::uint64_t exp);

    bool py = false;
    // The answer of the last compare, the epoch and the species it was made for.
    bool affordable_ = false;
    std::uint64_t comparedAt_ = 0;
    const UnitDataStatic* comparedFor_ = nullptr;
};

}  // namespace slime
