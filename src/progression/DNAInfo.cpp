/*
 * Prices the next gene-research level and sells it through a single button. offer shows the level
 * and, when DataManager::dna covers the cost, puts one purchase on the button. A purchase that
 * goes through ends in reselect, which lets the caller make a new offer at the raised level. clear
 * and offer both drop the earlier action first, so a press cannot buy what a previous selection
 * offered.
 */
#include "progression/DNAInfo.h"

#include <algorithm>

#include "platform/numbers/SaturatingMath.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "state/DataManager.h"
#include "state/MemoryBonus.h"
#include "state/StaticStr.h"

namespace slime {

namespace {

constexpr Color red{220, 30, 30, 255};
constexpr Color black{0, 0, 0, 255};
// Nothing chosen is no fault: a quiet hint, not the red of a refusal.
constexpr Color hintInk{90, 90, 90, 255};
constexpr const char* idleCaption = "选择研究";

// A research whose level has reached the end of the price table: shown, but not for sale.
constexpr const char* maxedCaption = "已满级";
constexpr const char* maxedDes = "<size=32><b>{0}</b>  lv {2}</size>\n\n{1}\n\n 已达最高等级";

}  // namespace

std::optional<std::int64_t> DNAInfo::getcost(std::int32_t lv) {
    const auto index = static_cast<std::size_t>(std::max(lv, 0));
    // A table of 10 prices sells from levels 0 to 9; level 10 has no entry and yields no price.
    if (index >= DataManager::dnacost.size()) return std::nullopt;
    const double reduce = MemoryBonus::getAdd(StaticStr::dnacostreduce);
    // The bonus divides instead of being subtracted: 0.25 turns 1000 into 800, and a bonus of 1
    // halves the price rather than making it free.
    return truncateSaturated(static_cast<double>(DataManager::dnacost[index]) / (1 + reduce));
}

std::string DNAInfo::getdes(const std::string& btnstr, const std::string& des, std::int32_t lv,
                            std::int64_t cost) {
    return formatText("<size=32><b>{0}</b>  lv {2}</size>\n\n{1}\n\n 花费 {3:N0} 基因",
                      {btnstr, des, lv, cost});
}

void DNAInfo::clear() {
    leveupbtn->clearActions();
    showButton(idleCaption, hintInk, false);
    destext->showText("");
}

void DNAInfo::offer(const std::string& btnstr, const std::string& des, std::int32_t lv,
                    std::function<bool()> raise, std::function<void()> reselect) {
    leveupbtn->clearActions();
    const auto cost = getcost(lv);
    if (!cost) {
        showButton(maxedCaption, red, false);
        destext->showText(formatText(maxedDes, {btnstr, des, lv}));
        return;
    }
    destext->showText(getdes(btnstr, des, lv, *cost));
    const bool affordable = DataManager::dna >= *cost;
    showButton("升级", affordable ? black : red, affordable);
    if (!affordable) return;
    // The price is captured as shown, so a bonus that changes later does not alter it before the
    // next offer.
    leveupbtn->addAction([price = *cost, raise = std::move(raise), reselect = std::move(reselect)] {
        if (DataManager::dna < price || !raise()) return;
        DataManager::dna -= price;
        // Runs after the charge, so the new offer judges affordability by the reduced balance.
        reselect();
    });
}

void DNAInfo::showButton(const char* caption, Color color, bool usable) {
    btntext->showText(caption);
    if (btntext->color() != color) btntext->setColor(color);
    // Greyed as the card's level-up buttons are when there is nothing to buy.
    leveupbtn->interactable = usable;
}

}  // namespace slime
