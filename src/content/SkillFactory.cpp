/*
 * Turns a type name into a skill asset through one static table. find picks the row, whose make
 * function builds the asset and reads that type's own fields through the SkillParameters it is
 * given. Those reads also register the fields, and the loader refuses whatever was not registered,
 * so a parameter that is not read here cannot appear in the data.
 */
#include "content/SkillFactory.h"

#include <vector>

#include "skills/ClickSkill.h"
#include "skills/Fanzhen.h"
#include "skills/Fengqie.h"
#include "skills/Hualiu.h"
#include "skills/KuangYan.h"
#include "skills/Leiji.h"
#include "skills/NiePan.h"
#include "skills/NuHuo.h"
#include "skills/ShiHuo.h"
#include "skills/Shifu.h"
#include "skills/Shunshan.h"
#include "skills/Yantu.h"
#include "skills/Yuandu.h"
#include "skills/Zhuozhuang.h"
#include "skills/ZiTiFanZhi.h"
#include "skills/Zirun.h"

namespace slime {

namespace {

// Thresholds and divisors beyond this are no longer designer values but typing slips.
constexpr std::int32_t largestWhole = 1000000;

// A type without designer parameters.
template <class Skill>
std::unique_ptr<unitskillBase> plain(const SkillParameters& /*parameters*/) {
    // Leaves the parameters unread, so an entry of such a type that carries an extra field is
    // refused by the loader.
    return std::make_unique<Skill>();
}

std::unique_ptr<unitskillBase> readNiePan(const SkillParameters& parameters) {
    auto skill = std::make_unique<NiePan>();
    skill->time = parameters.period("time");
    skill->per = parameters.fraction("per");
    return skill;
}

std::unique_ptr<unitskillBase> readShiHuo(const SkillParameters& parameters) {
    auto skill = std::make_unique<ShiHuo>();
    // Fractional values are allowed here, up to 1000000; the bl of Shifu is a whole number
    // instead.
    skill->bl = parameters.factor("bl");
    skill->ss = parameters.fraction("ss");
    return skill;
}

std::unique_ptr<unitskillBase> readShifu(const SkillParameters& parameters) {
    auto skill = std::make_unique<Shifu>();
    // Accepts 0, unlike the bl of Shunshan, which starts at 1.
    skill->bl = parameters.whole("bl", 0, largestWhole);
    return skill;
}

std::unique_ptr<unitskillBase> readShunshan(const SkillParameters& parameters) {
    auto skill = std::make_unique<Shunshan>();
    // The divisor of a loss: 0 would divide by zero.
    skill->bl = parameters.whole("bl", 1, largestWhole);
    skill->jl = parameters.fraction("jl");
    return skill;
}

std::unique_ptr<unitskillBase> readYantu(const SkillParameters& parameters) {
    auto skill = std::make_unique<Yantu>();
    skill->jg = parameters.period("jg");
    return skill;
}

// One line per type: its name in skills.json, the placeholders its description fills, and how
// its parameters are read.
const std::vector<SkillFactory::Type>& types() {
    // Built on the first call and kept from then on, so the row pointers that find returns stay
    // valid. The number is independent of how many parameters are read: ShiHuo reads two but fills
    // none, while Leiji reads none and fills {0}.
    static const std::vector<SkillFactory::Type> all = {
        {"ClickSkill", 0, plain<ClickSkill>},
        {"Fanzhen", 0, plain<Fanzhen>},
        {"Fengqie", 2, plain<Fengqie>},
        {"Hualiu", 0, plain<Hualiu>},
        {"KuangYan", 2, plain<KuangYan>},
        {"Leiji", 1, plain<Leiji>},
        {"NiePan", 2, readNiePan},
        {"NuHuo", 0, plain<NuHuo>},
        {"ShiHuo", 0, readShiHuo},
        {"Shifu", 2, readShifu},
        {"Shunshan", 3, readShunshan},
        {"Yantu", 2, readYantu},
        {"Yuandu", 2, plain<Yuandu>},
        {"Zhuozhuang", 0, plain<Zhuozhuang>},
        {"ZiTiFanZhi", 0, plain<ZiTiFanZhi>},
        {"Zirun", 0, plain<Zirun>},
    };
    return all;
}

}  // namespace

const SkillFactory::Type* SkillFactory::find(std::string_view name) {
    for (const Type& type : types()) {
        if (type.name == name) return &type;
    }
    return nullptr;
}

std::string SkillFactory::names() {
    std::string list;
    for (const Type& type : types()) {
        if (!list.empty()) list += ", ";
        list += type.name;
    }
    return list;
}

}  // namespace slime
