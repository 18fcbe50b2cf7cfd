/*
 * Shows the reset dialog with the fragments a reset would give, and carries the reset out. open()
 * computes the reward once into CanGet and confirm() passes on that stored figure, so open() has
 * to come first.
 */
#include "ui/LunhuiPanel.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/numbers/SaturatingMath.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Label.h"
#include "state/DataManager.h"
#include "state/MemoryBonus.h"
#include "state/StaticStr.h"
#include "ui/ResetSummary.h"

namespace slime {

namespace {

constexpr const char* dialogText =
    "<size=33>  从头开始，并根据所有史莱姆到达过的最高等级之和获取一定的记忆碎片。"
    "拥有广告券时会自动消耗并获取双倍碎片</size>\n  完整轮回会获取10倍记忆碎片并获得额外的加成以及"
    "难度提升，第一次完整轮回后，击败boss将有概率获得boss的记忆\n记忆碎片可以用了获取额外技能，"
    "也可以在预计的版本中进行记忆融合\n\n<b><size=32>重置的数据：</size>\n\n<i>简单轮回：</i></b>\n"
    "1.重生时重置的数据\n2.基因研究和基因点\n3.史莱姆的历史最高等级数据\n\n<b><i>完整轮回：</i></"
    "b>\n"
    "1.所有简单轮回重置的数据\n2.史莱姆的额外技能获取花费\n\n完整轮回额外内容：\n"
    "1.根据每个史莱姆的历史最高等级，永久提升该史莱姆的升级花费减少量\n"
    "2.根据完整轮回次数，提升boss难度，每次提升20%的基础双攻和100点额外双攻，并提高1倍基础血量\n"
    "3.最大离线时长提升一小时\n\n当前简单轮回可获取记忆碎片{0:N0}";

constexpr std::string_view space = " ";
constexpr std::string_view noBreakSpace = "\u00A0";

}  // namespace

const char* const LunhuiPanel::keptText =
    "<b><size=32>保留的数据：</size></b>\n1.记忆碎片（加上这次获得的）\n2."
    "收集到的记忆和装备的记忆\n3.史莱姆已获得的额外技能\n4.完整轮回的次数和它带来的加成\n5."
    "简单轮回不重置额外技能获取花费\n\n两种轮回都会重置输出统计。";

std::int64_t LunhuiPanel::reward() {
    std::int64_t c = 0;
    for (const auto& [species, level] : DataManager::hislvdic) c = addSaturated(c, level);
    // Levels summing to 100 give 100^1.05 = 125.89, cut to 125; a bonus of 0.2 then adds 25,
    // making 150.
    c = truncateSaturated(std::pow(static_cast<double>(c), 1.05));
    const double bonus = MemoryBonus::getAdd(StaticStr::remadd);
    return addSaturated(c, truncateSaturated(bonus * static_cast<double>(c)));
}

std::string LunhuiPanel::text(std::int64_t canGet) {
    const std::string formatted = formatText(dialogText, {canGet});
    std::string shown;
    // A no-break space takes two bytes in UTF-8, so twice the length is enough even for a text of
    // spaces alone.
    shown.reserve(formatted.size() * 2);
    // Going byte by byte works in UTF-8 because no byte of a multi-byte character equals an ASCII
    // space.
    for (char c : formatted) {
        if (c == space.front()) {
            shown += noBreakSpace;
        } else {
            shown += c;
        }
    }
    return shown;
}

void LunhuiPanel::open() {
    if (GameObject* dialog = gameObject().parent()) dialog->setActive(true);
    CanGet = reward();
    if (Des != nullptr) Des->showText(text(CanGet));
}

void LunhuiPanel::confirm(bool iswhole) {
    cancel();
    // The gain is measured as the change in jiyi across the call, so the summary gets what was
    // really added even where that differs from CanGet.
    const std::int64_t before = DataManager::jiyi;
    DataManager::Lunhui(CanGet, iswhole);
    ResetSummary::afterLunhui(DataManager::jiyi - before, iswhole);
}

void LunhuiPanel::cancel() {
    if (GameObject* dialog = gameObject().parent()) dialog->setActive(false);
}

}  // namespace slime
