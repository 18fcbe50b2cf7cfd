// Writes the store of a late game through the game's own code, for benchmarks and tests:
// every designer species owned, 10^6 of each, both levels at 51 (total level 101), an extra
// skill each, a reduced level-up price and a large experience. Usage: late_store FILE [DIGITS]
// With DIGITS, the experience, the boss's life and every species' damage dealt have that many
// digits, for measuring what long numbers cost.
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "app/GameStart.h"
#include "battle/BattleManager.h"
#include "battle/BossObject.h"
#include "state/DataManager.h"
#include "units/ScrollControl.h"
#include "units/SkillManager.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDataStatic.h"
#include "units/skillget.h"
#include "units/unitskillBase.h"

namespace {

constexpr int levelUpsEach = 50;
constexpr std::int64_t population = 1'000'000;

// A skill of the species' own offer, so the extra skill is one the game allows; `pick` varies
// it from card to card.
void giveExtraSkill(slime::ScrollControl& card, std::size_t pick) {
    slime::SkillManager::setskillget(card);
    const auto& offer = slime::SkillManager::curskillget.usableskills;
    if (offer.empty()) return;
    slime::DataManager::ExtraSkillDic.set(card.runtimedata->UnitBaseID,
                                          offer[pick % offer.size()]->BaseID);
}

void makeLate() {
    for (const slime::UnitDataStatic* species : slime::DataManager::mgr->udss) {
        if (!slime::BattleManager::battleunitsdic.contains(species->BaseID)) {
            slime::BattleManager::ins->testmake(*species);
        }
    }
    const auto& cards = slime::BattleManager::ins->BattleUnits;
    for (std::size_t pick = 0; pick < cards.size(); ++pick) {
        slime::UnitDataRuntime& record = *cards[pick]->runtimedata;
        for (int i = 0; i < levelUpsEach; ++i) {
            record.levelup(true, slime::BigInteger());
            record.levelup(false, slime::BigInteger());
        }
        record.Count = population;
        slime::DataManager::LvUpDec.set(record.UnitBaseID, 0.25);
        giveExtraSkill(*cards[pick], pick);
    }
    slime::DataManager::Exp = slime::BigInteger::parse("1000000000000000000000000").value();
    slime::DataManager::coin = 1'000'000'000;
}

// A value of `digits` digits whose digits vary, so no shortcut for round numbers hides a cost.
slime::BigInteger longValue(std::size_t digits, char first) {
    std::string text(digits, '0');
    for (std::size_t i = 0; i < digits; ++i) text[i] = static_cast<char>('1' + (first + i * 7) % 9);
    return slime::BigInteger::parse(text).value();
}

void makeLong(std::size_t digits) {
    slime::DataManager::Exp = longValue(digits, 0);
    if (slime::BossObject* boss = slime::BattleManager::ins->boss; boss != nullptr) {
        boss->bdr.life = longValue(digits, 1);
    }
    char first = 2;
    for (const auto& card : slime::BattleManager::ins->BattleUnits) {
        slime::DataManager::Shuchu.set(card->runtimedata->unitbase->Name,
                                       longValue(digits, first++));
    }
}

// The digit count of the second argument, 0 without one; nullopt when it is not a count the
// numbers can have.
std::optional<std::size_t> digitsArgument(int argc, char** argv) {
    if (argc < 3) return 0;
    const std::string text = argv[2];
    if (text.empty() || text.size() > 4 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const std::size_t digits = std::stoul(text);
    if (digits == 0 || digits > slime::BigInteger::maxDigits) return std::nullopt;
    return digits;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<std::size_t> digits = digitsArgument(argc, argv);
    if (argc < 2 || argc > 3 || !digits) {
        std::cerr << "usage: late_store FILE [DIGITS], DIGITS from 1 to "
                  << slime::BigInteger::maxDigits << '\n';
        return 2;
    }
    slime::AppOptions options;
    options.storePath = argv[1];
    options.seed = 1;
    options.clock = slime::parseDateTime("2026-12-23T10:00:00");
    slime::GameStart game;
    auto fault = game.begin(options, {});
    if (!fault) fault = game.openTitle(true);
    if (fault) {
        std::cerr << "late_store: " << *fault << '\n';
        return 1;
    }
    makeLate();
    if (*digits != 0) makeLong(*digits);
    slime::DataManager::mgr->SaveData();
    if (!game.store().flush()) {
        std::cerr << "late_store: " << game.store().lastError() << '\n';
        return 1;
    }
    return EXIT_SUCCESS;
}
