#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "units/ExtraSkillDialog.h"

namespace slime {

class GameObject;
class ScrollControl;
class unitskillBase;

// The extra-skill dialog, opened from the detail panel for one species: it lists the skills
// the species may receive, sells draws of three offers for memory fragments at a price that
// rises with every draw, and gives the chosen skill to the species in place of the one it held.
// Its object's parent is the dialog as a whole.
class ExSkill : public ExtraSkillDialog {
public:
    Label* usableskills = nullptr;
    // The list view (list, first price, pay button) and the draw view (offers, next price,
    // re-roll button).
    GameObject* ListShow = nullptr;
    GameObject* skillShow = nullptr;
    Label* cost = nullptr;
    Label* ReCost = nullptr;
    // The pay buttons of the two views, greyed while the fragments do not pay the price.
    Button* drawButton = nullptr;
    Button* redrawButton = nullptr;
    // Price of the next paid draw, in memory fragments.
    std::int32_t costnum = 0;
    std::array<const unitskillBase*, 3> skillarray{};
    // The captions of the three offer buttons.
    std::array<Label*, 3> skilltextarray{};

    // The price of a draw after `draws` paid draws with the cost bonus `reduction`:
    // (draws × 100 + 100) ÷ (1 + reduction), truncated.
    static std::int32_t price(std::int32_t draws, double reduction);

    void firstshow(ScrollControl& sc) override;
    void confirm();
    void Reshow();
    void ClickSkill(std::int32_t id);
    // Closes the dialog; offers paid for and not taken ask first (ConfirmDialog), since their
    // fragments are lost and the next draw costs more.
    void cancel();
    // What closing the paid offers loses, as the dialog says it.
    std::string closeText() const;
    void showSkills();
    void AddSkill(const unitskillBase& skill);

private:
    // Pays for a draw; false (and a tip) when the fragments do not reach the price.
    bool payAndDraw();
    // What follows a payment: the counter, the next price, the offers and the save.
    void drawPaid();
    void setShown(bool shown);

    ScrollControl* unit = nullptr;
    // What the offers on show were paid.
    std::int32_t paid_ = 0;
};

}  // namespace slime
