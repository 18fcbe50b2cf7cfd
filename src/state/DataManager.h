#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/json/Dictionary.h"
#include "platform/numbers/BigInteger.h"
#include "platform/store/FlushRetry.h"
#include "state/roomleveldata.h"

namespace slime {

class UnitDataStatic;
class BossDataStatic;

// Keeper of the game's global state: currencies, counters, tuning tables and the shared
// dictionaries that are saved with the game. Everything but the two designer lists is
// process-wide; resetToDefaults() puts it back to a fresh game whenever a battle scene is built.
class DataManager : public Component {
public:
    static DataManager* mgr;
    static std::vector<std::string> AtkTypes;
    static BigInteger Exp;
    static std::int64_t coin;
    static std::int64_t dna;
    static std::int64_t jiyi;
    static std::int32_t LunhuiTimes;
    static std::int32_t ExtraSkillGetTimes;
    static std::int32_t maxlixian;
    static std::vector<std::int64_t> coincost;
    static std::vector<std::int64_t> dnacost;
    static std::vector<std::int64_t> dnacost2;
    static Dictionary<std::string, const UnitDataStatic*> udsdic;
    static Dictionary<std::string, double> paramdic;
    static Dictionary<std::string, std::int32_t> intdic;
    static Dictionary<std::string, bool> switchparamdic;
    static Dictionary<std::string, std::string> ExtraSkillDic;
    static Dictionary<std::string, std::int32_t> hislvdic;
    static Dictionary<std::string, double> LvUpDec;
    static Dictionary<std::string, BigInteger> Shuchu;
    static std::int32_t AdTime;
    static std::vector<roomleveldata> Roomlevels;

    // Designer lists, wired by the scene: species in gene-panel order, bosses in fight order.
    std::vector<const UnitDataStatic*> udss;
    std::vector<const BossDataStatic*> bossdatas;

    // Receives the loaded "showhidedmg" switch at set-up (true: damage numbers hidden); the
    // scene connects it to the boss's sethide and the other panel's showhidedmg2.
    std::function<void(bool hide)> applyDamageNumberSwitch;
    // Removes every incubation room (the room panel's onreborn); the scene connects it once
    // rooms exist. Reborn and reincarnation run it after the battle is reset.
    std::function<void()> emptyRooms;

    // Experience multiplier of the player: research "经验获取" scaled by the memory bonus.
    static double ExpGain();

    void create() override;
    void setUp() override;
    void destroyed() override;

    // Writes the whole state into the store's working copy, in key order: Exp, coin, dna, jiyi,
    // LunhuiTimes, AdTime, ExtraSkillGetTimes, BattleTeam and bossdata (once the battle has
    // restored them), paramdic, intdic, systemtime, switch, ExtraSkills, hislvdic, LvUpDec,
    // maxlixian, DNAUnits. The 60-second flush makes it permanent.
    void SaveData();
    // Reads DataManager's own keys; unreadable values fall back to their defaults, kept aside.
    void loadthisdata();
    void onloaddone();

    // The reborn reset paying `aaa` gene points, twice as many when an ad ticket is held (the
    // ticket is used up); saved at once.
    static void Reborn(std::int64_t aaa);

    // Back to the state of a fresh process (no scene, no tables, no currencies).
    static void resetToDefaults();

private:
    // The 60-second flush, retried soon after a failure.
    std::optional<FlushRetry> flushRetry_;
};

}  // namespace slime
