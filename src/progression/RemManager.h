#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/json/Dictionary.h"
#include "platform/ui/Color.h"
#include "progression/CitiaoStatic.h"
#include "progression/RemData.h"
#include "progression/RemStore.h"

namespace slime {

class BossDataStatic;
class GameObject;
class RemIns;
class RemShow;

// The memory manager, a component of the memories panel: the collected memories, the one that
// is equipped, the selection; the equipped memory's entries fill MemoryBonus.
class RemManager : public Component {
public:
    static RemManager* ins;
    // The entry kinds (designer data).
    std::vector<CitiaoStatic> CitiaoStrs;
    // Templates of one entry row (a CitiaoShow) and one memory item (a RemIns).
    GameObject* CitiaoTemplate = nullptr;
    GameObject* RemTemplate = nullptr;
    // The selected memory, and the equipped one.
    RemShow* UpShow = nullptr;
    RemShow* UnderShow = nullptr;
    // Where the memory items are placed.
    GameObject* ObjParent = nullptr;
    static RemIns* CurEquip;
    // 0: none equipped.
    static std::int32_t CurEquipId;
    static std::vector<RemIns*> Objs;
    static Dictionary<std::int32_t, std::shared_ptr<RemData>> Datas;
    static RemIns* CurSelect;
    // The selection frame.
    GameObject* sltkuang = nullptr;
    // Entry colours by quality; a quality past the list takes the last one.
    std::vector<Color> ctcolors;

    // Experience an entry needs to leave level `lv`: lv × (lv × 5 + 10) + 50.
    static double getMaxExp(std::int32_t lv);
    // A random memory id, never 0 and not yet taken.
    static std::int32_t newId();

    // Sets up the pools, answers the boss's kills and loads the saved memories.
    void create() override;
    void destroyed() override;

    // A new memory of boss `bds`, neither selected nor equipped.
    void AddRem(std::int32_t maxnum, std::int32_t minquality, std::int32_t maxquality,
                const BossDataStatic& bds);
    // Experience for the equipped memory, raised by the bonus "词条经验获取提升".
    void AddExp(double exp);
    void Select(RemIns& rins);
    // Equips the selected memory unless it already is.
    void clickeq();
    // Asks before it discards the selected memory (ConfirmDialog); the equipped one is not
    // discarded, and a tip says why.
    void Diuqi();
    // What a discard of `memory` loses, as the dialog says it.
    static std::string discardText(const RemData& memory);
    void Equip(RemIns& rins);
    void RemoveRem(RemIns& rins);
    // The panel is left.
    void onClose();

    void Load();
    // Writes "EquipId" and the memories that changed since the last save (RemStore); nothing
    // before a manager has loaded them.
    static void Save();

    Color qualityColor(std::int32_t quality) const;

    // Back to a fresh process: no manager, no memories, no bonuses.
    static void resetToDefaults();

private:
    RemIns& placeItem(std::shared_ptr<RemData> memory);
    void addBonuses(const RemData& memory);
    // Discards the memory of id `id` if it is still there and not equipped.
    void discard(std::int32_t id);
    static std::string pictureOf(std::int32_t bossid);

    // Where the loaded memories are stored, and what the last save wrote.
    RemStore store_;
};

}  // namespace slime
