/*
 * Joins a card's text from a kept head, a freshly formatted population and interval, and a kept
 * skill line.
 */
#include "units/CardText.h"

#include "platform/text/TextFormat.h"
#include "units/UnitDataStatic.h"
#include "units/unitskillBase.h"

namespace slime {

namespace {

// The card's pattern, cut where the population starts.
constexpr const char* headPattern =
    "<size=24><b>{0}    lv{1:N0}</b></size>    <size=20>完整轮回加成： {5:N3}</size>\n"
    "<b>攻击能力</b>  {2:N0}\n<b>生存能力</b>  {3:N0}\n<b>攻击类型</b>  {4}\n<b>种群规模</b>  ";
// A count of 1234 and an interval of 1.5 give "1,234" and "1.5s"; {2} takes the skill line.
constexpr const char* tailPattern = "{0:N0} (<b>攻击间隔</b> {1:0.##}s)\n{2}";

}  // namespace

std::string CardText::compose(const Inputs& inputs) {
    const UnitDataStatic& definition = inputs.definition;
    // The values after the lambda are the key that decides whether it runs again, so anything new
    // the lambda prints must be added there too.
    headShown_.keep(
        "unit card head", definition.Name, head_,
        [&] {
            return formatText(headPattern, {definition.Name, inputs.lv, inputs.attackAbility,
                                            inputs.liveAbility, inputs.typeName, inputs.bonus});
        },
        &definition, inputs.lv, inputs.attackAbility, inputs.liveAbility, &inputs.typeName,
        inputs.bonus);
    skillsShown_.keep(
        "unit card skills", definition.Name, skills_,
        [&] {
            std::string skills = definition.GetSkillStr();
            if (inputs.extra != nullptr) skills += formatText("  [{0}]", {inputs.extra->Name});
            return skills;
        },
        &definition, inputs.extra);
    // The kept texts are joined or passed as arguments, never used as a pattern, so braces in a
    // name stay plain text.
    return head_ + formatText(tailPattern, {inputs.Count, inputs.interval, skills_});
}

}  // namespace slime
