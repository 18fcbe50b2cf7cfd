#include "ui/SaveSummary.h"

#include "battle/BossDataStatic.h"
#include "battle/NeverDyingBoss.h"
#include "platform/text/TextFormat.h"
#include "platform/time/DateTime.h"
#include "state/DataManager.h"

namespace slime {

namespace {

constexpr const char* unknown = "未知";

// The boss by its place in the fight order and its name, in `pattern` ({0} the place, {1} the
// name); past the designed bosses every one is the never-dying boss.
std::string bossOf(const SaveProgress& progress, const char* pattern) {
    if (!progress.bossid) return unknown;
    const std::int64_t place = std::int64_t{*progress.bossid} + 1;
    const DataManager* data = DataManager::mgr;
    const auto index = static_cast<std::size_t>(*progress.bossid);
    std::string name;
    if (data != nullptr && !data->bossdatas.empty()) {
        name = index < data->bossdatas.size() ? data->bossdatas[index]->Name : NeverDyingBoss::Name;
    }
    return formatText(pattern, {place, name});
}

// A text from outside the game is shown only as the time it must be, never as rich text.
std::string timeOf(const SaveProgress& progress) {
    const auto time = parseDateTime(progress.savedAt);
    return time ? toText(*time) : unknown;
}

// Far beyond what play reaches; an edited save's thousand digits would only fill the page.
std::string expOf(const SaveProgress& progress) {
    constexpr std::size_t longest = 40;
    if (!progress.exp) return unknown;
    std::string shown = formatText("{0:N0}", {*progress.exp});
    if (shown.size() <= longest) return shown;
    return shown.substr(0, longest) + "…";
}

}  // namespace

const char* SaveSummary::kindOf(StoreBackups::Kind kind) {
    switch (kind) {
        case StoreBackups::Kind::Recent:
            return "自动备份";
        case StoreBackups::Kind::Daily:
            return "每日备份";
        case StoreBackups::Kind::Replaced:
            break;
    }
    return "替换前的存档";
}

std::string SaveSummary::row(const SaveHistory::Generation& generation) {
    const std::string time = toText(DateTime{generation.backup.time});
    const char* kind = kindOf(generation.backup.kind);
    if (!generation.values) return formatText("{0}  {1}  已损坏，无法恢复", {time, kind});
    const SaveProgress progress = SaveProgress::of(*generation.values);
    return formatText("{0}  {1}  {2}  经验 {3}",
                      {time, kind, bossOf(progress, "第{0}个boss {1}"), expOf(progress)});
}

std::string SaveSummary::details(const SaveProgress& progress) {
    return formatText("存档时间：{0}\nboss：{1}\n经验：{2}",
                      {timeOf(progress), bossOf(progress, "{1}（第{0}个）"), expOf(progress)});
}

}  // namespace slime
