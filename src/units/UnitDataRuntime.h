#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/json/Dictionary.h"
#include "platform/json/JsonValue.h"
#include "platform/numbers/BigInteger.h"
#include "state/DNAData.h"
#include "units/MyAction.h"
#include "units/RecordField.h"
#include "units/RefT.h"

namespace slime {

class ScrollControl;
class UnitDataStatic;
class unitskillBase;

// The runtime record of one owned species: levels, population, abilities and the windows of
// the next 101 level-up costs and ability increases, plus the extension points through which
// skills change its combat. Only levels, population, abilities, species id and windows are
// saved; everything else is rebuilt when the record is created or loaded.
//
// Every card argument is the card that shows this record; the record itself never reaches
// anything through it.
class UnitDataRuntime {
public:
    using CountRef = RefT<std::int64_t>;

    const UnitDataStatic* unitbase = nullptr;
    std::function<void(ScrollControl*)> NormalAttack2;
    Event<ScrollControl*> BeforAttack;
    Event<ScrollControl*, const BigInteger&> AfterAttack;
    MyAction<BigInteger, ScrollControl*, std::int64_t, std::int64_t> CalcDmgAct;
    MyAction<std::int64_t, std::int64_t, const DNAData&, std::int64_t> CalcCntAct;
    Hook<ScrollControl*, const CountRef&> BeforeCountReduce;
    Hook<ScrollControl*, const CountRef&> BeforeCountAdd;
    Event<ScrollControl*, std::int64_t> AfterCountReduce;
    Event<ScrollControl*, std::int64_t> AfterCountAdd;
    // What the card shows counts its changes (RecordChanges).
    RecordField<std::int32_t> lv1 = 1;
    RecordField<std::int32_t> lv2 = 1;
    RecordField<std::int64_t> Count = 1;
    RecordField<std::int32_t> attackType = 0;
    RecordField<std::int64_t> attackAbility = 0;
    RecordField<std::int64_t> liveAbility = 0;
    RecordField<bool> ExtraSkillExist = false;
    RecordField<const unitskillBase*> ExtraSkill = nullptr;
    std::string UnitBaseID;
    RecordWindow<BigInteger> levelcost;
    RecordWindow<std::int64_t> atkgrow;
    RecordWindow<std::int64_t> lifegrow;
    Hook<ScrollControl*, const CountRef&, const CountRef&> onBeforeNearAttacked;
    Event<ScrollControl*, std::int64_t> onAfterNearAttackedevent;
    Hook<ScrollControl*, const CountRef&, const CountRef&> onBeforeAttacked;
    Event<ScrollControl*, std::int64_t> onAfterAttackedevent;
    Hook<ScrollControl*, const CountRef&, const CountRef&> onBeforeFarAttacked;
    Event<ScrollControl*, std::int64_t> onAfterFarAttackedevent;
    MyAction<std::int64_t, std::int64_t, std::int64_t, const DNAData&> CalcReduce;
    // Shared with the gene-research store, so a bought level is seen at once.
    std::shared_ptr<DNAData> dnadata;
    // Per-skill counters keyed by the skill's BaseID.
    Dictionary<std::string, std::int64_t> longdic;
    Event<UnitDataRuntime&, bool> OnLvUp;

    // Entries of each window.
    static constexpr std::size_t windowSize = 101;

    // The empty record the save reader fills.
    UnitDataRuntime();
    // The record of a newly owned species.
    explicit UnitDataRuntime(const UnitDataStatic& definition);

    // Total level: both levels start at 1.
    // Loaded records keep the total within 32 bits; the order of the sum keeps it from wrapping.
    std::int32_t lv() const { return lv1 + (lv2 - 1); }

    // Completes a record read from the save: definition, attack type, gene data, extra skill.
    void OnLoadDone();
    // One attack (isatk) or survival level-up, charging `cost` experience; the caller has
    // checked that the player can pay.
    void levelup(bool isatk, const BigInteger& cost);
    // The window cost `steps` levels above the current one (steps >= 1) from the one before
    // it: attack and survival share one cost sequence, which follows the total level. Needs
    // the definition.
    BigInteger costAbove(std::int64_t steps, const BigInteger& previous) const;

    void NormalAttack(ScrollControl* card);
    void NormalAtk(ScrollControl* card);
    std::int64_t CalcCnt(std::int64_t cnt, const DNAData& dna, std::int32_t flv) const;
    BigInteger CalcDmg(ScrollControl* card, std::int64_t atk, std::int64_t cnt) const;
    void ChangeCount(ScrollControl* card, std::int64_t num, bool add);
    void onAttacked(ScrollControl* card, std::int64_t dmg, bool isnear);
    std::int64_t onBeHit(std::int64_t dmg, std::int64_t life, const DNAData& dna) const;
    BigInteger calcOfflineDmg(std::int32_t times) const;

    // The saved form: the saved fields in declaration order, then the total level.
    JsonValue toJson() const;
    // The same form written as text, appended to `out`. A save runs every 5 s and mostly finds
    // the record as it was: the text of the members before the windows is kept and written
    // again only when one of them moved, the windows' text (most of a record) only after the
    // windows changed (a level-up).
    void appendSaved(std::string& out) const;
    // Brings the kept texts up to the record and names them: a value no other record's kept
    // texts ever had, moved only when one of them is written again (a copy of the record
    // keeps it with the texts). The roster keeps its own text while these stay put.
    std::uint64_t savedTextStamp() const;
    // A record from its saved form (the total level is ignored), or nullopt with the reason in
    // `error` when a member is missing, of the wrong type or out of range, or a window does
    // not hold exactly 101 entries.
    static std::optional<UnitDataRuntime> fromJson(const JsonValue& json, std::string* error);

private:
    // The members before the windows as last written; their text '{"lv1":…,…,"UnitBaseID":"…"'
    // and the closing ',"lv":…}', which follows from the levels.
    struct LeadingInputs {
        std::int32_t lv1;
        std::int32_t lv2;
        std::int64_t Count;
        std::int64_t attackAbility;
        std::int64_t liveAbility;
        std::string UnitBaseID;
        bool operator==(const LeadingInputs&) const = default;
    };
    struct WrittenLeading {
        LeadingInputs inputs;
        std::string text;
        std::string closing;
    };
    // The windows' stamps when last written and their text:
    // ',"levelcost":[…],"atkgrow":[…],"lifegrow":[…]'.
    struct WindowStamps {
        std::uint64_t levelcost;
        std::uint64_t atkgrow;
        std::uint64_t lifegrow;
        bool operator==(const WindowStamps&) const = default;
    };
    struct WrittenWindows {
        WindowStamps stamps;
        std::string text;
    };
    WindowStamps windowStamps() const {
        return {levelcost.stamp(), atkgrow.stamp(), lifegrow.stamp()};
    }

    // The two texts as the record's values write them now.
    WrittenLeading leadingText() const;
    std::string windowsText() const;
    // Brings the kept texts up to the record's values; under the cache check, a kept text
    // whose inputs did not move is written again and compared.
    void refreshSavedText() const;

    // The effective population without any replacement formula.
    static std::int64_t defaultEffectiveCount(std::int64_t cnt, const DNAData& dna,
                                              std::int32_t flv);
    // Extra skill from the extra-skill table and the skill registry.
    void restoreExtraSkill();

    mutable std::optional<WrittenLeading> leading_;
    mutable std::optional<WrittenWindows> windows_;
    mutable std::uint64_t textStamp_ = 0;
    static inline std::uint64_t textsWritten_ = 0;
};

}  // namespace slime
