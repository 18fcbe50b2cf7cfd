#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/numbers/BigInteger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ShownInputs.h"

namespace slime {

class ExtraSkillDialog;
class GameObject;
class ScrollControl;
class UnitDataRuntime;
class unitskillBase;

// The level-up panel shown below a tapped card: the species' skill descriptions and the two
// level-up buttons with their cost, reduced by the complete-reincarnation bonus.
class UnitDetail : public Component {
public:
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

    // The cost as last computed, what the captions show and a level-up charges.
    const BigInteger& shownCost() const { return x1; }

private:
    void levelUp(bool isatk);
    void showSkill(Label* label, ShownInputs<const unitskillBase*, std::int64_t>& shown,
                   const unitskillBase* skill);
    void showExtraState(bool hasExtra);

    BigInteger x1;
    // The skill and what its description reads of the card, as each skill label shows them.
    ShownInputs<const unitskillBase*, std::int64_t> skill1Shown_;
    ShownInputs<const unitskillBase*, std::int64_t> skill2Shown_;
    ShownInputs<const unitskillBase*, std::int64_t> skill3Shown_;
    // Level, next increase, cost and whether it is affordable, as each caption shows them.
    ShownInputs<std::int32_t, std::int64_t, BigInteger, bool> btn1Shown_;
    ShownInputs<std::int32_t, std::int64_t, BigInteger, bool> btn2Shown_;
};

}  // namespace slime
