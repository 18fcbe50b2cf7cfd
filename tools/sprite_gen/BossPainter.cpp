/*
 * Maps a boss picture's file name to a drawing function and four colours, and runs that function
 * on a new Sketch. Everything specific to a boss is data in one constant table, while the shapes
 * live in the functions of the bosses namespace, all of which share one signature. A call is a
 * linear search of the table, one drawing and the finished picture, or an empty result when the
 * name has no entry.
 */
#include "BossPainter.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "BeastBosses.h"
#include "MysticBosses.h"
#include "SerpentBosses.h"
#include "WarriorBosses.h"
#include "WingedBosses.h"

namespace slime::sprites {
namespace {

// The one place that says what each boss picture shows: the kind of creature (the function
// that draws its silhouette) and its colours (hide, second tone, accent, eyes). Keyed by the
// picture's file name, as everything the generator draws is; a boss added to bosses.json
// needs a line here.
struct BossLook {
    // The name is compared by content and in full, extension included.
    const char* picture;
    // A plain function pointer, so the table can be constexpr; a new creature has to take exactly
    // these two parameters.
    void (*kind)(Sketch&, const Coat&);
    // Colours are written as 0xRRGGBB and converted by hex when the boss is drawn. The table fills
    // them by position, so swapping two here would silently recolour every boss.
    std::uint32_t body, second, accent, eye;
};

using namespace bosses;

// The array's size is deduced from its entries, so adding a line needs no count changed. Each
// entry spells out BossLook because that deduction needs typed elements.
constexpr std::array bossLooks = {
    BossLook{"boss_goblin.png", goblin, 0x7cb342, 0x8d6e63, 0xcfd8dc, 0xffeb3b},
    BossLook{"boss_wolf.png", wolf, 0x8d8d8d, 0xd6d6d6, 0x5d5d5d, 0xffc107},
    BossLook{"boss_bat.png", bat, 0x5d4a7a, 0x8e7cb0, 0xf4a0b0, 0xe53935},
    BossLook{"boss_frog.png", frog, 0x43a047, 0xc5e1a5, 0x6d5a3a, 0xff9800},
    BossLook{"boss_skeleton.png", skeleton, 0xe8e2d0, 0x8d6e63, 0xb0bec5, 0x4fc3f7},
    BossLook{"boss_scorpion.png", scorpion, 0xb5651d, 0xe0a060, 0x5d2a0a, 0x212121},
    BossLook{"boss_gargoyle.png", gargoyle, 0x78909c, 0xb0bec5, 0x455a64, 0xff7043},
    BossLook{"boss_orc_chief.png", orcChief, 0x6d8b3a, 0x8d6e63, 0xb0bec5, 0xffeb3b},
    BossLook{"boss_sand_serpent.png", sandSerpent, 0xc9a04a, 0xe8d08a, 0x7a5420, 0x4caf50},
    BossLook{"boss_frost_giant.png", frostGiant, 0x9fd6f0, 0x5c7c99, 0xe1f5fe, 0x1e88e5},
    BossLook{"boss_lava_golem.png", lavaGolem, 0x5d4037, 0x3e2723, 0xff8f00, 0xffeb3b},
    BossLook{"boss_ghost_knight.png", ghostKnight, 0xb2ebf2, 0x607d8b, 0xcfd8dc, 0x00e5ff},
    BossLook{"boss_griffin.png", griffin, 0xf5f0e6, 0xc8a25a, 0xffb300, 0xff6f00},
    BossLook{"boss_hydra.png", hydra, 0x2e7d6b, 0x9ccc65, 0x1b4d42, 0xffeb3b},
    BossLook{"boss_vampire_count.png", vampireCount, 0x2a1a2e, 0xb71c1c, 0xffd54a, 0xe53935},
    BossLook{"boss_thunderbird.png", thunderbird, 0x3f51b5, 0x9fa8da, 0xfdd835, 0xfdd835},
    BossLook{"boss_kraken.png", kraken, 0x3949ab, 0x4fc3f7, 0xc5cae9, 0xffeb3b},
    BossLook{"boss_minotaur.png", minotaur, 0x8d5a3b, 0xd7a27a, 0x90a4ae, 0xe53935},
    BossLook{"boss_medusa.png", medusa, 0x66bb6a, 0xd9c4a8, 0xffd54a, 0xfff176},
    BossLook{"boss_dark_mage.png", darkMage, 0x4527a0, 0x311b92, 0xe040fb, 0xea80fc},
    BossLook{"boss_chimera.png", chimera, 0xe0a040, 0xeeeeee, 0xa0522d, 0xe53935},
    BossLook{"boss_hellhound.png", hellhound, 0x4a1c1c, 0x7f2a2a, 0xff6d00, 0xffea00},
    BossLook{"boss_lich_king.png", lichKing, 0x37474f, 0x5e6b8a, 0x80deea, 0x18ffff},
    BossLook{"boss_titan.png", titan, 0xc68b59, 0xeeeeee, 0x9e9e9e, 0x1e88e5},
    BossLook{"boss_flame_demon.png", flameDemon, 0xb71c1c, 0x4e1010, 0xff9100, 0xffea00},
    BossLook{"boss_frost_dragon.png", frostDragon, 0x81d4fa, 0xe1f5fe, 0x4fc3f7, 0x0d47a1},
    BossLook{"boss_ancient_treant.png", treant, 0x6d4c41, 0x558b2f, 0x8d6e63, 0xc6ff00},
    BossLook{"boss_void_walker.png", voidWalker, 0x311b92, 0x1a0f3d, 0xb388ff, 0xea80fc},
    BossLook{"boss_leviathan.png", leviathan, 0x00838f, 0x80deea, 0x004d40, 0xffca28},
    BossLook{"boss_phoenix.png", phoenix, 0xff7043, 0xffd54f, 0xffab00, 0x6d1b00},
    BossLook{"boss_chaos_god.png", chaosGod, 0x6a1b9a, 0x4a148c, 0x1a1a1a, 0xff1744},
    BossLook{"boss_star_eater.png", starEater, 0x1a237e, 0x3949ab, 0xfff59d, 0xffd740},
    BossLook{"boss_time_lord.png", timeLord, 0x00897b, 0xffd54f, 0xc9a227, 0x64ffda},
    BossLook{"boss_abyss_king.png", abyssKing, 0x263238, 0x4a148c, 0xffd54a, 0xff1744},
    BossLook{"boss_genesis_dragon.png", skyDragon, 0xffd54f, 0xfff8e1, 0xff8f00, 0xd84315},
    BossLook{"boss_god_of_the_end.png", endGod, 0xeceff1, 0x37474f, 0xffd54a, 0xff1744},
};

}  // namespace

std::optional<Picture> BossPainter::draw(const std::string& name) {
    // The first match wins, so a second entry with the same name would never be drawn.
    // "boss_wolf.png" is found, "boss_wolf" is not.
    const auto look = std::find_if(bossLooks.begin(), bossLooks.end(),
                                   [&](const BossLook& entry) { return name == entry.picture; });
    if (look == bossLooks.end()) {
        return std::nullopt;
    }
    // A new sketch for each call, so nothing from an earlier picture carries over.
    Sketch sketch;
    // The braces fill the Coat in the order body, second, accent, eye. For "boss_wolf.png" this
    // calls wolf with body 0x8d8d8d and eyes 0xffc107.
    look->kind(sketch, {hex(look->body), hex(look->second), hex(look->accent), hex(look->eye)});
    return sketch.picture();
}

}  // namespace slime::sprites
