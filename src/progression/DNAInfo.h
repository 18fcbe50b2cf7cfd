#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Color.h"

namespace slime {

class Button;
class Label;

// The information box of the gene research panel: the selected research's name, level,
// description and price, and the level-up button that buys the next level with gene points.
class DNAInfo : public Component {
public:
    Button* leveupbtn = nullptr;
    Label* destext = nullptr;
    Label* btntext = nullptr;

    // The price of the level after `lv`: the table entry at `lv` reduced by the memory bonus
    // "基因点数消耗减少". A level at the end of the table has no next level, hence no price; a
    // negative level (a damaged save) is priced as level 0.
    static std::optional<std::int64_t> getcost(std::int32_t lv);
    static std::string getdes(const std::string& btnstr, const std::string& des, std::int32_t lv,
                              std::int64_t cost);

    // Nothing selected: a grey hint to choose a research, no action, no description.
    void clear();
    // Shows research `btnstr` at level `lv`. When the price is affordable the button carries
    // one action that checks the balance again, runs `raise` (false: there is nothing to raise
    // any more, so nothing is charged), takes the price and runs `reselect` (which shows the
    // research again with its new level).
    void offer(const std::string& btnstr, const std::string& des, std::int32_t lv,
               std::function<bool()> raise, std::function<void()> reselect);

private:
    void showButton(const char* caption, Color color, bool usable);
};

}  // namespace slime
