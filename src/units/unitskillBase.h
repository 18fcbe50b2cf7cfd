#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/text/FormatArg.h"
#include "platform/text/TextFormat.h"

namespace slime {

class ScrollControl;

// A slime skill: a shared designer asset, attached to every card whose species carries it. It
// keeps no per-card state in its own fields; what it attaches to a card it keeps in the card's
// and the record's maps (and the battle's unitlists) under its BaseID, so that it can undo it
// for that card alone.
class unitskillBase {
public:
    unitskillBase() = default;
    unitskillBase(const unitskillBase&) = delete;
    unitskillBase& operator=(const unitskillBase&) = delete;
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
    // What getdes reads of the card: the level-up panel, which shows the description every
    // frame, writes it again only when the skill or this value changed. A getdes that reads
    // more of the card must fold it in here.
    virtual std::int64_t desInput(const ScrollControl& card) const {
        (void)card;
        return 0;
    }
    // Undoes everything onAddTo did for this card.
    virtual void onleave(ScrollControl& card) const { (void)card; }

protected:
    // Subscribes `handler` to one of the record's events under (this asset, operation). Each
    // record has its own lists, so leaving one card never touches another card's entries.
    template <class... Args, class Handler>
    void subscribe(Event<Args...>& event, std::string operation, Handler handler) const {
        event.subscribe(this, std::move(operation), std::move(handler));
    }
    // Removes the entry subscribed under (this asset, operation).
    template <class... Args>
    void unsubscribe(Event<Args...>& event, std::string_view operation) const {
        event.unsubscribe(this, operation);
    }

    // Starts this skill's periodic timer for `card`, kept in its observedic under BaseID: `tick`
    // runs with the card every `period` seconds, the first one period from now, and the timer
    // ends with the card. Refused (false) while the card already holds a timer of this skill.
    bool startTimer(ScrollControl& card, double period,
                    std::function<void(ScrollControl&)> tick) const;
    // Ends this skill's timer for `card` and forgets it.
    void endTimer(ScrollControl& card) const;

    // Enters `card` at the end of the battle's list of holders of this skill.
    void addHolder(ScrollControl& card) const;
    // Takes `card` out of that list; the list goes when its last holder leaves.
    void removeHolder(ScrollControl& card) const;

    // "{0}:\n" + Des formatted with {0} = Name and the skill's own values from {1} on.
    template <class... Values>
    std::string namedDes(const Values&... values) const {
        return formatText("{0}:\n" + Des, {FormatArg(Name), FormatArg(values)...});
    }
};

}  // namespace slime
