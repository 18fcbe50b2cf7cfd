/*
 * Checks the texts that skills show for a card, first with hand-made skills and known values, then
 * with the shipped ones. The second test sweeps levels, counters and populations and remembers
 * which text belonged to which description input. It fails when one input value is seen with two
 * different texts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "SkillFixture.h"
#include "content/GameContent.h"
#include "skills/ClickSkill.h"
#include "skills/Fengqie.h"
#include "skills/KuangYan.h"
#include "skills/Leiji.h"
#include "skills/NiePan.h"
#include "skills/NuHuo.h"
#include "skills/Shifu.h"
#include "skills/Shunshan.h"
#include "skills/Yantu.h"
#include "skills/Yuandu.h"

namespace slime {
namespace {

class DescriptionTest : public SkillFixture {
protected:
    // The vector owns the skills through pointers, so the returned reference stays valid when
    // later calls make the vector grow. The case table relies on this, as it holds references to
    // skills made one after the other.
    template <class Skill>
    Skill& skill(const std::string& name, const std::string& id, const std::string& des) {
        auto owned = std::make_unique<Skill>();
        Skill& made = *owned;
        made.Name = name;
        made.BaseID = id;
        made.Des = des;
        skills_.push_back(std::move(owned));
        return made;
    }

private:
    std::vector<std::unique_ptr<unitskillBase>> skills_;
};

TEST_F(DescriptionTest, EachSkillFillsItsDesignerTextWithItsOwnValues) {
    ScrollControl& card = plainCard(1);
    UnitDataRuntime& record = *card.runtimedata;
    record.lv1 = 13;
    // Counters are stored under the skill's BaseID, which is how the two texts below find 11 and
    // 12345.
    record.longdic.set("niepan", 11);
    record.longdic.set("yuandu", 12345);

    Shifu& shifu = skill<Shifu>("坚韧", "shifu", "损失小于{1}×生存等级时无效");
    shifu.bl = 20;
    Shunshan& shunshan = skill<Shunshan>("瞬闪", "shunshan", "{2:0.##}%几率损失除以{1}");
    shunshan.bl = 3;
    // The chance is a fraction here and a percentage in the text: 0.25 is shown as 25%.
    shunshan.jl = 0.25;
    Yantu& yantu = skill<Yantu>("岩突", "yantu", "每{1}秒额外攻击一次");
    yantu.jg = 2.5f;

    struct Case {
        const unitskillBase& skill;
        std::string shown;
    };
    // What {0} stands for depends on the skill: a number of hits for Fengqie, the skill's own name
    // for Leiji. N0 groups the digits, so 12345 becomes 12,345, and 0.## drops trailing zeros.
    const Case cases[] = {
        {skill<Fengqie>("风切", "fengqie", "分成{0}次，每次{1:0.##}%"),
         "风切:\n分成3次，每次33.33%"},
        {skill<KuangYan>("狂焰", "kuangyan", "{0}连击，每击{1:0.##}倍"),
         "狂焰:\n3连击，每击0.38倍"},
        {skill<Leiji>("雷击", "leiji", "{0}：转为远程"), "雷击:\n雷击：转为远程"},
        {skill<NiePan>("涅槃", "niepan", "待恢复{1:N0}"), "涅槃:\n待恢复11"},
        {shifu, "坚韧:\n损失小于20×生存等级时无效"},
        {shunshan, "瞬闪:\n25%几率损失除以3"},
        {yantu, "岩突:\n每2.5秒额外攻击一次"},
        {skill<Yuandu>("怨毒", "yuandu", "已积累{1:N0}"), "怨毒:\n已积累12,345"},
        // The default shows the text as written.
        {skill<NuHuo>("怒火", "nuhuo", "受伤越多越强"), "怒火:\n受伤越多越强"},
        {skill<ClickSkill>("点击", "click", "点击{0}"), "点击:\n点击{0}"},
    };
    // The expected texts all begin with the name, a colon and a line break, which getdes puts
    // before the filled text.
    for (const Case& c : cases) EXPECT_EQ(c.skill.getdes(card), c.shown) << c.skill.BaseID;
}

// The level-up panel writes a description again only when desInput moves: whatever of the card a
// shipped skill's text reads must move it.
TEST_F(DescriptionTest, AShippedSkillsTextChangesOnlyWithItsDescriptionInput) {
    const auto shipped = GameContent::load(SLIME_DATA_DIR);
    ScrollControl& card = plainCard(1);
    UnitDataRuntime& record = *card.runtimedata;
    for (const auto& skill : shipped->skills) {
        // One map per skill, since two skills may well give the same input value for different
        // texts.
        std::map<std::int64_t, std::string> shownFor;
        for (const std::int32_t lv1 : {1, 4, 13, 42, 500}) {
            for (const std::int64_t counter : {0, 7, 12345}) {
                for (const std::int64_t count : {1, 100000}) {
                    record.lv1 = lv1;
                    // The survival level moves along with the attack level: 1 gives 1, 13 gives 7
                    // and 500 gives 251.
                    record.lv2 = lv1 / 2 + 1;
                    record.Count = count;
                    record.longdic.set(skill->BaseID, counter);
                    const std::string text = skill->getdes(card);
                    // emplace leaves an existing entry alone, so `at` holds the first text seen
                    // for this input. An input that moves while the text stays the same passes;
                    // the opposite case fails below.
                    const auto [at, fresh] = shownFor.emplace(skill->desInput(card), text);
                    EXPECT_EQ(at->second, text) << skill->BaseID << " at attack level " << lv1
                                                << ", counter " << counter << ", count " << count;
                }
            }
        }
    }
}

}  // namespace
}  // namespace slime
