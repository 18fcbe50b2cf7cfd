#pragma once

#include <string>
#include <vector>

namespace slime {

class ScrollControl;

// A slime skill: a shared designer asset. It keeps no per-card state in its own fields; what it
// attaches to a card it keeps in the card's and the record's maps under its BaseID, so that it
// can undo it for that card alone.
class unitskillBase {
public:
    virtual ~unitskillBase() = default;

    std::string Name;
    std::string BaseID;
    std::string Des;
    // Never offered as an extra skill to a species carrying this skill as skill1 or skill2.
    std::vector<const unitskillBase*> unusebaleskills;

    // Attaches the skill's behaviour to the card.
    virtual void onAddTo(ScrollControl& card) const { (void)card; }
    // The description shown for this card.
    virtual std::string getdes(const ScrollControl& card) const {
        (void)card;
        return Name + ":\n" + Des;
    }
    // Undoes everything onAddTo did for this card.
    virtual void onleave(ScrollControl& card) const { (void)card; }
};

}  // namespace slime
