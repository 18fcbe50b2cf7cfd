/*
 * Keeps the collection of memories and the grid items that show them. Load takes the memories from
 * the store and places an item for each; AddRem adds one, and RemoveRem takes one out of both Objs
 * and Datas. An item and its Datas entry share one RemData, so experience given through the
 * equipped item is what Save later writes. Datas and CurEquipId survive the destruction of the
 * component, while the item pointers are cleared because they point into the scene.
 */
#include "progression/RemManager.h"

#include <algorithm>

#include "battle/BossDataStatic.h"
#include "battle/BossMemoryHooks.h"
#include "battle/ObjectPool.h"
#include "platform/audio/SoundBoard.h"
#include "platform/engine/GameObject.h"
#include "platform/json/JsonWriter.h"
#include "platform/store/PrefsStore.h"
#include "progression/CitiaoShow.h"
#include "progression/RemIns.h"
#include "progression/RemShow.h"
#include "progression/RemStore.h"
#include "state/DataManager.h"
#include "state/MemoryBonus.h"
#include "state/StaticStr.h"
#include "ui/Celebration.h"
#include "ui/ConfirmDialog.h"
#include "ui/PanelControl.h"

namespace slime {

RemManager* RemManager::ins = nullptr;
RemIns* RemManager::CurEquip = nullptr;
std::int32_t RemManager::CurEquipId = 0;
std::vector<RemIns*> RemManager::Objs;
Dictionary<std::int32_t, std::shared_ptr<RemData>> RemManager::Datas;
RemIns* RemManager::CurSelect = nullptr;

double RemManager::getMaxExp(std::int32_t lv) {
    // 64-bit: from level 20 725 on the 32-bit product would wrap to a negative need.
    const std::int64_t level = lv;
    // Level 1 gives 1 × 15 + 50 = 65, level 10 gives 10 × 60 + 50 = 650.
    return static_cast<double>(level * (level * 5 + 10) + 50);
}

std::int32_t RemManager::newId() { return RemStore::freeId(Datas); }

void RemManager::create() {
    // Set before Load, because showInfo takes the colours of the placed items from ins; the
    // templates must also be in place by then, since the items come from the pool.
    ins = this;
    if (CitiaoTemplate != nullptr)
        ObjectPool::SetTemplate<CitiaoShow>(gameObject(), *CitiaoTemplate);
    if (RemTemplate != nullptr && ObjParent != nullptr)
        ObjectPool::SetTemplate<RemIns>(*ObjParent, *RemTemplate);
    // The hooks look up ins at each call instead of holding this, so they do nothing once no
    // manager exists.
    BossMemoryHooks::AddExp = [](double exp) {
        if (ins != nullptr) ins->AddExp(exp);
    };
    BossMemoryHooks::AddRem = [](std::int32_t maxnum, std::int32_t minquality,
                                 std::int32_t maxquality, const BossDataStatic& bds) {
        if (ins != nullptr) ins->AddRem(maxnum, minquality, maxquality, bds);
    };
    Load();
}

void RemManager::destroyed() {
    // A manager that has already been replaced must not clear the state of its successor.
    if (ins != this) return;
    ins = nullptr;
    BossMemoryHooks::resetToDefaults();
    // The items went with the scene; the memories and the bonuses stay until the next load.
    Objs.clear();
    CurEquip = nullptr;
    CurSelect = nullptr;
}

RemIns& RemManager::placeItem(std::shared_ptr<RemData> memory) {
    RemIns& item = ObjectPool::GetObject<RemIns>();
    if (ObjParent != nullptr) item.gameObject().setParent(*ObjParent);
    item.setdata(std::move(memory));
    // A pooled item may still show the marker of an earlier use.
    item.showEquipped(false);
    Objs.push_back(&item);
    return item;
}

void RemManager::AddRem(std::int32_t maxnum, std::int32_t minquality, std::int32_t maxquality,
                        const BossDataStatic& bds) {
    auto memory = std::make_shared<RemData>(maxnum, minquality, maxquality, bds, CitiaoStrs);
    RemIns& item = placeItem(memory);
    SoundBoard::current().play(Sound::memory);
    Celebration::celebrate(
        {"获得记忆！", memory->name, memory->img, qualityColor(bestQuality(*memory))});
    // Stored last because the move empties memory, which the celebration above still reads. The id
    // is the one setdata drew.
    Datas.set(item.id, std::move(memory));
}

void RemManager::AddExp(double exp) {
    if (CurEquipId == 0 || CurEquip == nullptr) return;
    // A bonus of 0.5 turns 100 experience into 0.5 × 100 + 100 = 150.
    CurEquip->data->AddExp(MemoryBonus::getAdd(StaticStr::remexpadd) * exp + exp);
    CurEquip->showInfo();
    if (UnderShow != nullptr) UnderShow->Refresh();
    if (CurSelect == CurEquip && UpShow != nullptr) UpShow->Refresh();
}

void RemManager::Select(RemIns& rins) {
    CurSelect = &rins;
    if (UpShow != nullptr) UpShow->show(rins);
    if (sltkuang != nullptr) {
        // A child of the item, so it stays on it while the grid scrolls.
        sltkuang->setParent(rins.gameObject());
        sltkuang->localPosition = {0, 0};
        sltkuang->setActive(true);
    }
}

void RemManager::clickeq() {
    if (CurSelect != nullptr && CurSelect != CurEquip) Equip(*CurSelect);
}

void RemManager::Diuqi() {
    if (CurSelect == nullptr) return;
    if (CurSelect == CurEquip) {
        PanelControl::tip("已装备的记忆不能丢弃，请先装备另一个记忆");
        return;
    }
    // The dialog answers later: the memory is found again by its id then.
    const std::int32_t id = CurSelect->id;
    ConfirmDialog::ask("丢弃记忆", discardText(*CurSelect->data), [id] {
        if (ins != nullptr) ins->discard(id);
    });
}

std::string RemManager::discardText(const RemData& memory) {
    std::string text =
        "丢弃后，这个记忆和它的全部词条、经验将永久失去，无法找回：\n\n" + memory.name;
    for (const Citiao& entry : memory.datas) text += "\n" + CitiaoShow::text(entry);
    return text;
}

void RemManager::discard(std::int32_t id) {
    const auto found =
        std::find_if(Objs.begin(), Objs.end(), [id](const RemIns* item) { return item->id == id; });
    // The memory may have been equipped or removed while the dialog was open, so both are checked
    // again.
    if (found != Objs.end() && *found != CurEquip) RemoveRem(**found);
}

void RemManager::addBonuses(const RemData& memory) {
    for (const Citiao& entry : memory.datas)
        MemoryBonus::equipAdd.set(entry.data.id, entry.gettotal());
}

void RemManager::Equip(RemIns& rins) {
    if (CurEquipId != 0 && CurEquip != nullptr) CurEquip->showEquipped(false);
    CurEquip = &rins;
    CurEquipId = rins.id;
    rins.showEquipped(true);
    if (UnderShow != nullptr) UnderShow->show(rins);
    // Cleared first, so kinds that only the previous memory had stop giving a bonus.
    MemoryBonus::equipAdd.clear();
    addBonuses(*rins.data);
}

void RemManager::RemoveRem(RemIns& rins) {
    rins.gameObject().setActive(false);
    // The frame must not leave with the item.
    if (sltkuang != nullptr) {
        sltkuang->setActive(false);
        sltkuang->setParent(gameObject());
    }
    ObjectPool::Add(rins);
    Objs.erase(std::remove(Objs.begin(), Objs.end(), &rins), Objs.end());
    Datas.erase(rins.id);
    rins.data.reset();
    // The selection is dropped even when another item was selected before the dialog was answered.
    if (UpShow != nullptr) UpShow->Clear();
    CurSelect = nullptr;
}

void RemManager::onClose() {
    if (UpShow != nullptr) UpShow->Clear();
    if (sltkuang != nullptr) sltkuang->setActive(false);
}

// Past the list stand the never-dying bosses, which wear the last boss's picture; so does a
// memory of a boss that a shorter designer list no longer has. It keeps its id and data.
std::string RemManager::pictureOf(std::int32_t bossid) {
    if (DataManager::mgr == nullptr || DataManager::mgr->bossdatas.empty() || bossid < 0) return {};
    const auto& bosses = DataManager::mgr->bossdatas;
    // With 10 bosses, id 12 takes index 9. A negative id was turned away above, as the cast would
    // make it a huge index.
    const auto index = std::min(static_cast<std::size_t>(bossid), bosses.size() - 1);
    return bosses[index]->sprite;
}

void RemManager::Load() {
    RemStore::Loaded loaded = store_.load();
    CurEquipId = loaded.equipId;
    Datas = std::move(loaded.memories);
    for (auto& [id, memory] : Datas) {
        // Needed before placeItem, which copies the picture to the icon.
        memory->img = pictureOf(memory->bossid);
        RemIns& item = placeItem(memory);
        // Puts the stored id back over the one setdata drew, so CurEquipId and the keys of Datas
        // still match.
        item.setId(id);
        if (id == CurEquipId) {
            CurEquip = &item;
            item.showEquipped(true);
        }
    }
    if (CurEquip != nullptr) {
        if (UnderShow != nullptr) UnderShow->show(*CurEquip);
        addBonuses(*CurEquip->data);
    }
}

void RemManager::Save() {
    if (ins == nullptr) return;
    // The store object belongs to the manager, since it remembers what that manager loaded and
    // last wrote.
    ins->store_.save(CurEquipId, Datas);
}

Color RemManager::qualityColor(std::int32_t quality) const {
    if (ctcolors.empty()) return Color{};
    const auto last = ctcolors.size() - 1;
    // With 5 colours, quality 7 takes index 4 and quality -1 index 0. The empty list is handled
    // first because size() - 1 would wrap.
    const auto index = static_cast<std::size_t>(std::max(quality, 0));
    return ctcolors[std::min(index, last)];
}

void RemManager::resetToDefaults() {
    ins = nullptr;
    MemoryBonus::equipAdd.clear();
    CurEquip = nullptr;
    CurEquipId = 0;
    Objs.clear();
    Datas.clear();
    CurSelect = nullptr;
}

}  // namespace slime
