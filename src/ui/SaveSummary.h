#pragma once

#include <string>

#include "platform/store/SaveHistory.h"
#include "platform/store/SaveProgress.h"

namespace slime {

// A save's progress in the player's words: one row of the backup list, and the lines of the
// page that asks before a save is replaced.
class SaveSummary {
public:
    // "2026-12-24 09:30:00  自动备份  第3个boss 绿史莱姆王  经验 12,345"
    static std::string row(const SaveHistory::Generation& generation);
    // "存档时间：…\nboss：森林野狼（第2个）\n经验：…"
    static std::string details(const SaveProgress& progress);
    // What the backup is ("自动备份", "每日备份", "替换前的存档").
    static const char* kindOf(StoreBackups::Kind kind);
};

}  // namespace slime
