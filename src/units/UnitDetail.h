#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/numbers/BigInteger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ShownInputs.h"
#include "units/HoldRepeat.h"
#include "units/LevelUpPrices.h"

namespace slime {

class ExtraSkillDialog;
class GameObject;
class ScrollControl;
class UnitDataRuntime;
class unitskillBase;

// The level-up panel shown below a tapped card: the species' skill descriptions and the two
// level-up buttons with their cost, reduced by the complete-reincarnation bonus. A switch sets
// how many levels a tap buys; a held button buys on and on.
class UnitDetail : public Component {
public:
    // Levels a tap buys: 1, 10, 100 or as many as the experience pays (at least one).
    enum class Bulk { one, ten, hundred, most };
    static constexpr std::array<Bulk, 4> bulks{Bulk::one, Bulk::ten, Bulk::hundred, Bulk::most};

    // What a tap of either level-up button buys now.
    struct Offer {
        std::int64_t levels = 1;
        // The sum of the single level-ups' prices.
        BigInteger price;
        bool affordable = false;
    };

    ScrollControl* CurUnit = nullptr;
    Button* btn1 = nullptr;
    Button* btn2 = nullptr;
    Label* btn1text = nullptr;
    Label* btn2text = nullptr;
    Label* skill1 = nullptr;
    Label* skill2 = nullptr;
    Label* skill3 = nullptr;
    Label* jinhua = nullptr;
    ScrollView* scroll = nullptr;
    // The switch's buttons in the order of `bulks`, the chosen one tinted `chosenTint`.
    std::array<Button*, 4> bulkButtons{};
    Color chosenTint;
    Color otherTint;
    // The extra-skill dialog.
    ExtraSkillDialog* skillget = nullptr;

    // Runs only while the panel's frame is shown.
    void frame(float dt) override;

    void ShowDetail(ScrollControl& card);
    // The reduced cost of the next level-up of CurUnit.
    BigInteger getcost() const;
    // The same for any species' record: both level-ups of a species cost the same.
    static BigInteger costOf(const UnitDataRuntime& record);
    void click1();
    void click2();
    // The switch's choice, kept for the session: every card's panel, and the panel of a battle
    // loaded again, buy the same.
    void chooseBulk(Bulk choice);
    // A new process buys one level a tap.
    static void resetToDefaults() { bulk_ = Bulk::one; }
    void refreshallui();
    void refreshExtraui();
    void refreshbuttontext();
    // Opens the extra-skill dialog for CurUnit.
    void GetExtraSkill();
    // The species has just been given an extra skill: its description shows, and the button
    // offers to change it.
    void showExtraSkill();

    // The frame shown while the panel is open (two levels up) and the row of the card list
    // that holds it (three levels up); null when the panel stands outside such a row.
    GameObject* detailFrame() const;
    GameObject* detailRow() const;

    // The price as last computed, what the captions show and a tap charges.
    const BigInteger& shownCost() const { return offer_.price; }
    // What a tap buys with the experience there is now.
    Offer offer();

private:
    // A tap (or a hold's repeat): the levels of the offer, each bought as a single level-up.
    void levelUp(bool isatk);
    void showBulkChoice();
    void showSkill(Label* label, ShownInputs<const unitskillBase*, std::int64_t>& shown,
                   const unitskillBase* skill);
    void showExtraState(bool hasExtra);

    static Bulk bulk_;

    Offer offer_;
    LevelUpPrices prices_;
    HoldRepeat hold1_;
    HoldRepeat hold2_;
    // The skill and what its description reads of the card, as each skill label shows them.
    ShownInputs<const unitskillBase*, std::int64_t> skill1Shown_;
    ShownInputs<const unitskillBase*, std::int64_t> skill2Shown_;
    ShownInputs<const unitskillBase*, std::int64_t> skill3Shown_;
    // Level, next increase, price, whether it is affordable, levels bought and the switch's
    // choice, as each caption shows them.
    using CaptionInputs =
        ShownInputs<std::int32_t, std::int64_t, BigInteger, bool, std::int64_t, Bulk>;
    CaptionInputs btn1Shown_;
    CaptionInputs btn2Shown_;
};

}  // namespace slime
