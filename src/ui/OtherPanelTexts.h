/*
 * Fixed texts for the dialog pages, the statistics headers and the save tips. Those with numbered
 * placeholders are templates for formatText, and the caller's argument order must match the
 * numbers; the others are shown or joined as they stand.
 */
#pragma once

// The texts of the other panel's pages.
namespace slime::OtherPanelTexts {

// Only this part goes through formatText. rebornKept is appended afterwards, so a placeholder
// added there would appear literally.
inline constexpr const char* rebornDes =
    "从头开始，并根据每种史莱姆的等级获取一定的基因点。有广告券时会自动消耗广告券来获取双倍点数\n基"
    "因点可以用来提升经验、金币的获取，以及史莱姆的部分数据。\n\n重置的数据：\n1."
    "史莱姆的等级和购买数据\n2.boss进度\n3.exp和金币\n4.孵化室\n\n当前重生获得基因点{0:N0}";
// What reborn leaves as it is, shown below rebornDes.
inline constexpr const char* rebornKept =
    "\n\n输出统计也会重新开始。\n\n保留的数据：\n1.基因点（加上这次获得的）和基因研究\n2."
    "史莱姆的历史最高等级\n3.记忆碎片、记忆和史莱姆已获得的额外技能\n4."
    "完整轮回的次数和它带来的加成";

// One line of text per line of the page; the last invites the players to write to us.
inline constexpr const char* helpDes =
    "Boss:\n"
    "对boss造成伤害时会获得等额的基础Exp(缩放后得到最终Exp)，击杀boss会获得金币。\n"
    "击败最后一个boss后，boss会变成无限血量，不能获取Exp，技能和攻击能力与最后一个boss相同的无效bos"
    "s\n"
    "物理能力: 被近战攻击时总会以物理能力的一倍来进行反击,也会影响部分技能伤害\n"
    "魔法能力; 只影响部分技能伤害\n"
    "boss的攻击会使史莱姆的种群规模遭受损失,boss不会进行普通攻击，只会进行反击和释放技能\n"
    "boss右侧的技能可以按住以查看技能说明\n"
    "\n"
    "史莱姆:\n"
    "点击史莱姆以查看技能和升级详情\n"
    "攻击能力:影响攻击boss时的伤害\n"
    "生存能力;减少被攻击时的种群损失\n"
    "种群规模:影响攻击伤害,边际效益递减,递减速度随等级增加而减小;增加攻击间隔,"
    "增加量随生存能力等级而减少\n"
    "\n"
    "孵化室;每秒孵化一定数量史莱姆,扩建和升级需要消耗金币\n"
    "基因研究:消耗经验培育新史莱姆,消耗基因点获得各种加成\n"
    "已经获得的史莱姆可以点击以查看可以获得的加成，点击具体加成按钮可以查看详情\n"
    "轮回记忆:详情查看轮回说明和记忆说明\n"
    "\n"
    "有任何问题或建议，欢迎随时反馈给我们，感谢支持！";

// {0} is the total number of hours, with the base of 8 already added by showLixian().
inline constexpr const char* offlineDes =
    "离线时间大于1分钟才会获得离线收益\n所有技能不会生效\n\n最多消灭一个boss，之后便会停止进攻\n当"
    "前最大离线时长{0}小时\n\n孵化室不会生效";

inline constexpr const char* memoryDes =
    "在第一次完整轮回后，每次击败boss，有几率获得boss的记忆。\n已装备的记忆可以在击败boss时获得与掉"
    "落金币等值的经验，以提升词条等级。\n同一时间只能装备一个记忆。\n花费记忆碎片可以将两个记忆融合"
    "，副记忆的总经验的一半将被均分给主记忆的词条，并且有一定概率提高主记忆的词条品质。\n副记忆的等"
    "级越高，花费的记忆碎片和词条品质提升几率越高。\n融合功能尚未开放";

// Ends with a line break while each statistics entry begins with one, which leaves an empty line
// under the header. Without entries the page is the header alone.
inline constexpr const char* outputHeader =
    "<size=33><b>仅统计本次在线输出，重生、轮回、下线都会重置统计</b></size>\n";

inline constexpr const char* historyHeader =
    "<size=33><b>仅统计本次轮回期间，无论简单轮回还是完整轮回都会重置记录</b></size>\n";

inline constexpr const char* adDes =
    "观看广告可以获得广告券，当拥有广告券时，重生和轮回会自动消耗一张广告券并获取双倍点数奖励";

// The save's backups, export and import.
inline constexpr const char* restoreDes =
    "恢复到这份备份（{0}，{1}）：\n\n{2}\n\n当前的进度会先保存为一份备份，可以在存档备份中找回。";
inline constexpr const char* importDes =
    "导入剪贴板中的存档：\n\n{0}\n\n当前的进度会先保存为一份备份，可以在存档备份中找回。";
inline constexpr const char* exported = "存档已复制到剪贴板";
inline constexpr const char* clipboardRefused = "无法写入剪贴板";
// Used both when the clipboard gives no text and when the text is empty.
inline constexpr const char* clipboardEmpty = "剪贴板中没有存档";
// Shown before any page opens or anything is replaced; the detailed reason goes to the error log
// only.
inline constexpr const char* importDamaged = "剪贴板中的存档已损坏，没有做任何改动";
inline constexpr const char* replaceFailed = "存档无法替换，当前存档没有改动";
// This and imported serve twice, as the tip and as the summary's heading. replaceSave() keeps just
// the pointer for a callback that runs after the scene is rebuilt, so the text must have static
// lifetime, as a literal does.
inline constexpr const char* restored = "存档已恢复";
inline constexpr const char* imported = "存档已导入";

}  // namespace slime::OtherPanelTexts
