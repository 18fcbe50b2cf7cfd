#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/json/Dictionary.h"
#include "platform/json/DictionaryText.h"
#include "platform/numbers/BigInteger.h"
#include "platform/store/FlushRetry.h"
#include "state/roomleveldata.h"

namespace slime {

class UnitDataStatic;
class BossDataStatic;
class PrefsStore;

// Keeper of the game's global state: currencies, counters, tuning tables and the shared
// dictionaries that are saved with the game. Everything but the two designer lists is
// process-wide; resetToDefaults() puts it back to a fresh game (GameProcessState calls it
// whenever a battle scene is built).
class DataManager : public Component {
public:
    // The one instance, set first thing when the battle scene is created.
    static DataManager* mgr;
    // Attack-type names indexed by a species' attack type: "近战" (melee), "远程" (ranged).
    static std::vector<std::string> AtkTypes;
    // Experience: earned by damage to bosses, spent on level-ups and breeding.
    static BigInteger Exp;
    // Gold: dropped by killed bosses, spent on incubation rooms.
    static std::int64_t coin;
    // Gene points: paid by reborn, spent on gene research.
    static std::int64_t dna;
    // Memory fragments: paid by reincarnation, spent on extra skills.
    static std::int64_t jiyi;
    // Complete reincarnations done; makes bosses stronger and lets them drop memories.
    static std::int32_t LunhuiTimes;
    // Extra skills bought since the last complete reincarnation; prices the next one.
    static std::int32_t ExtraSkillGetTimes;
    // Extra hours of the offline cap (8 + maxlixian).
    static std::int32_t maxlixian;
    // Gold price of the next incubation room, by rooms already built.
    static std::vector<std::int64_t> coincost;
    // Gene-point price of the next research level, by the current level.
    static std::vector<std::int64_t> dnacost;
    // A second research price table, built after dnacost and read by nothing.
    static std::vector<std::int64_t> dnacost2;
    // Every species definition by its BaseID, wired by the scene with udss.
    static Dictionary<std::string, const UnitDataStatic*> udsdic;
    // General saved parameters; nothing puts entries into it.
    static Dictionary<std::string, double> paramdic;
    // Levels of the two global researches, "经验获取" and "金币掉落".
    static Dictionary<std::string, std::int32_t> intdic;
    // Player switches; "showhidedmg" true hides the floating damage numbers.
    static Dictionary<std::string, bool> switchparamdic;
    // The extra skill given to each species: species id → skill id.
    static Dictionary<std::string, std::string> ExtraSkillDic;
    // Highest level each species reached since the last reincarnation (level history).
    static Dictionary<std::string, std::int32_t> hislvdic;
    // Permanent level-up price reduction of each species, earned by complete reincarnations.
    static Dictionary<std::string, double> LvUpDec;
    // Output: damage dealt by each species (by Name) since the last reborn.
    static Dictionary<std::string, BigInteger> Shuchu;
    // Ad tickets held; the next reborn or reincarnation spends one to double its reward.
    static std::int32_t AdTime;
    // Incubation-room level table: the need and ability of each level.
    static std::vector<roomleveldata> Roomlevels;

    // Designer lists, wired by the scene: species in gene-panel order, bosses in fight order.
    std::vector<const UnitDataStatic*> udss;
    std::vector<const BossDataStatic*> bossdatas;

    // Receives the loaded "showhidedmg" switch at set-up (true: damage numbers hidden); the
    // scene connects it to the boss's sethide and the other panel's showhidedmg2.
    std::function<void(bool hide)> applyDamageNumberSwitch;
    // What reborn and reincarnation do beyond the state, connected by the scene: the battle
    // back to the start of a run; then every incubation room removed (the room panel's
    // onreborn); the Other panel's ad-ticket count shown again once a ticket is used; after a
    // reincarnation the first panel in front.
    std::function<void()> restartBattle;
    std::function<void()> emptyRooms;
    std::function<void()> showAdTickets;
    std::function<void()> showFirstPanel;
    // The parts of the save that the layers above the state own, connected by the scene: the
    // roster and the boss, the rooms, the memories. Each writes nothing before its owner has
    // restored it.
    std::function<void(PrefsStore& store)> saveBattle;
    std::function<void(PrefsStore& store)> saveRooms;
    std::function<void()> saveMemories;

    // Experience multiplier of the player: research "经验获取" scaled by the memory bonus.
    static double ExpGain();

    void create() override;
    void setUp() override;
    void destroyed() override;

    // Writes the whole state into the store's working copy, in key order: Exp, coin, dna, jiyi,
    // LunhuiTimes, AdTime, ExtraSkillGetTimes, BattleTeam and bossdata (once the battle has
    // restored them), rooms (once the rooms panel has restored them), paramdic, intdic, systemtime,
    // latestsystemtime, switch, ExtraSkills, hislvdic, LvUpDec, maxlixian, DNAUnits, then the
    // memories (EquipId, the changed memories' keys, RemDatas). The 60-second flush makes it
    // permanent.
    void SaveData();
    // Reads DataManager's own keys; unreadable values fall back to their defaults, kept aside.
    void loadthisdata();
    void onloaddone();

    // The reborn reset paying `aaa` gene points, twice as many when an ad ticket is held (the
    // ticket is used up); saved at once.
    static void Reborn(std::int64_t aaa);
    // Reincarnation with base reward `aaa` memory fragments: simple, or complete (`iswhole`:
    // ten times the reward, and the game harder and richer for good).
    static void Lunhui(std::int64_t aaa, bool iswhole);

    // Back to the state of a fresh process (no scene, no tables, no currencies).
    static void resetToDefaults();

private:
    // The shared dictionaries, the time of the save and the offline cap.
    void saveDictionariesAndClock(PrefsStore& store);

    // The 60-second flush, retried soon after a failure.
    std::optional<FlushRetry> flushRetry_;
    // The shared dictionaries' saved texts, kept between saves.
    DictionaryText<double> paramdicText_{"paramdic"};
    DictionaryText<std::int32_t> intdicText_{"intdic"};
    DictionaryText<bool> switchText_{"switch"};
    DictionaryText<std::string> extraSkillsText_{"ExtraSkills"};
    DictionaryText<std::int32_t> hislvdicText_{"hislvdic"};
    DictionaryText<double> lvUpDecText_{"LvUpDec"};
};

}  // namespace slime
