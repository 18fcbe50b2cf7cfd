/*
 * Builds the closing message of a reset or a replaced save and puts it in the popup. The static
 * entry points only compose text; all of them end in show(), which needs a live instance
 * registered by create(). Visibility is switched and read on the parent object when there is one.
 */
#include "ui/ResetSummary.h"

#include "battle/BattleManager.h"
#include "platform/engine/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Label.h"
#include "state/DataManager.h"

namespace slime {

namespace {

constexpr const char* rebornText =
    "获得基因点：{0:N0}\n\n已重置：史莱姆的等级和购买数据、boss进度、exp和金币、孵化室、输出统计"
    "\n\n已保留：基因点和基因研究、史莱姆的历史最高等级、记忆碎片和记忆、额外技能、完整轮回的次数";
constexpr const char* lunhuiText =
    "获得记忆碎片：{0:N0}\n\n已重置：史莱姆、boss进度、exp、金币、基因点和基因研究、"
    "史莱姆的历史最高等级、孵化室、输出统计\n\n已保留：记忆碎片、记忆、额外技能、完整轮回的次数";
constexpr const char* wholeText =
    "\n\n完整轮回次数：{0}，最大离线时长：{1}小时，额外技能获取花费已重置";
constexpr double secondsPerHour = 3600;

}  // namespace

ResetSummary* ResetSummary::ins = nullptr;

void ResetSummary::create() { ins = this; }

void ResetSummary::destroyed() {
    // Leaves the pointer alone if a newer popup has already taken it.
    if (ins == this) ins = nullptr;
}

void ResetSummary::afterReborn(std::int64_t genePoints) {
    show("重生完成", formatText(rebornText, {genePoints}));
}

void ResetSummary::afterLunhui(std::int64_t fragments, bool whole) {
    std::string text = formatText(lunhuiText, {fragments});
    if (whole) {
        // The cap and the count below are read at this moment, not passed in, so the reincarnation
        // must be applied before this call. Part hours are cut off: 45000 seconds are 12.5 hours
        // and show as 12.
        const auto hours =
            static_cast<std::int64_t>(BattleManager::offlineCapSeconds() / secondsPerHour);
        text += formatText(wholeText, {DataManager::LunhuiTimes, hours});
    }
    show(whole ? "完整轮回完成" : "简单轮回完成", text);
}

void ResetSummary::afterReplace(const std::string& heading, const std::string& details) {
    show(heading, "现在的存档：\n\n" + details);
}

void ResetSummary::show(const std::string& heading, const std::string& text) {
    // Without a popup the message is dropped; the reset itself is not affected.
    if (ins == nullptr) return;
    if (ins->title != nullptr) ins->title->showText(heading);
    if (ins->des != nullptr) ins->des->showText(text);
    ins->setShown(true);
}

bool ResetSummary::shown() const {
    const GameObject* popup = gameObject().parent();
    // Also false when something further up the hierarchy is hidden, even after setShown(true).
    return (popup != nullptr ? *popup : gameObject()).activeInHierarchy();
}

void ResetSummary::close() { setShown(false); }

void ResetSummary::setShown(bool shown) {
    // Hiding the box alone would leave the rest of the popup on screen.
    GameObject* popup = gameObject().parent();
    (popup != nullptr ? *popup : gameObject()).setActive(shown);
}

}  // namespace slime
