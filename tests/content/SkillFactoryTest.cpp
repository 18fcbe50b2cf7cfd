/*
 * Turns short JSON texts into skills.json entries and checks what SkillFactory makes of them. Each
 * test hands a type name and a text to FactoryEntry, which parses the text once and feeds the
 * resulting parameters either to the type's reader or to the check of its description. The tests
 * cover the known type names, the values stored in the skills, the values refused and the
 * placeholders a description may hold. A refusal arrives as a DataError, which refusedField()
 * reduces to the bare field name so that a table of cases can compare it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "content/DataEntry.h"
#include "content/DataError.h"
#include "content/SkillFactory.h"
#include "content/SkillParameters.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"
#include "skills/NiePan.h"
#include "skills/ShiHuo.h"
#include "skills/Shifu.h"
#include "skills/Shunshan.h"
#include "skills/Yantu.h"

namespace slime {
namespace {

// One skills.json entry, read through its type's reader.
class FactoryEntry {
public:
    // The parse result is dereferenced unchecked, so `json` must be well-formed JSON even when its
    // values are meant to be refused.
    explicit FactoryEntry(std::string_view json)
        : value_(*parseJson(json)), entry_("skills.json: entry 0", value_), parameters_(entry_) {}

    // `type` must be a name that find() knows, since its result is used without a null check;
    // description() has the same precondition.
    std::unique_ptr<unitskillBase> make(std::string_view type) const {
        return SkillFactory::find(type)->make(parameters_);
    }
    std::string description(std::string_view type) const {
        return parameters_.description(SkillFactory::find(type)->filled);
    }

private:
    // Each member is built from the one above it, and members are initialised in declaration
    // order, so these three must keep theirs.
    JsonValue value_;
    DataEntry entry_;
    SkillParameters parameters_;
};

// The field named by the error of reading `json` as `type`, or "" when it was accepted.
std::string refusedField(std::string_view type, std::string_view json) {
    try {
        FactoryEntry(json).make(type);
    } catch (const DataError& error) {
        const std::string message = error.what();
        // Skips the 7 characters of `field "` to land on the name: in a message holding `field
        // "bl"`, `open` points at the b and the text up to the next quote is bl.
        const std::size_t open = message.find("field \"") + 7;
        return message.substr(open, message.find('"', open) - open);
    }
    return "";
}

TEST(SkillFactoryTest, EverySlimeSkillTypeIsKnown) {
    // Every parameter any type reads, so that each reader finds its own.
    const FactoryEntry all(R"({"time": 1, "per": 0.5, "bl": 2, "ss": 0.1, "jl": 0.5, "jg": 1})");
    for (const char* type :
         {"ClickSkill", "Fanzhen", "Fengqie", "Hualiu", "KuangYan", "Leiji", "NiePan", "NuHuo",
          "ShiHuo", "Shifu", "Shunshan", "Yantu", "Yuandu", "Zhuozhuang", "ZiTiFanZhi", "Zirun"}) {
        // Stops the test at an unknown type, because make() would dereference the null result.
        ASSERT_NE(SkillFactory::find(type), nullptr) << type;
        EXPECT_NE(all.make(type), nullptr) << type;
    }
    // Lookup is case-sensitive: this name differs from the known NiePan in the case of one letter.
    EXPECT_EQ(SkillFactory::find("Niepan"), nullptr);
}

TEST(SkillFactoryTest, ParametersAreReadIntoTheirFields) {
    // The temporary entry is gone after this statement, so the values compared below have to live
    // in the skill itself.
    const auto niepan = FactoryEntry(R"({"time": 12.5, "per": 0.25})").make("NiePan");
    EXPECT_EQ(dynamic_cast<const NiePan&>(*niepan).time, 12.5f);
    EXPECT_EQ(dynamic_cast<const NiePan&>(*niepan).per, 0.25);

    const auto shihuo = FactoryEntry(R"({"bl": 2.5, "ss": 0.2})").make("ShiHuo");
    EXPECT_EQ(dynamic_cast<const ShiHuo&>(*shihuo).bl, 2.5);
    // 0.2 has no exact binary form, so this equality would fail if the value passed through a
    // float on its way.
    EXPECT_EQ(dynamic_cast<const ShiHuo&>(*shihuo).ss, 0.2);

    const auto shifu = FactoryEntry(R"({"bl": 20})").make("Shifu");
    EXPECT_EQ(dynamic_cast<const Shifu&>(*shifu).bl, 20);

    const auto shunshan = FactoryEntry(R"({"bl": 3, "jl": 0.3})").make("Shunshan");
    EXPECT_EQ(dynamic_cast<const Shunshan&>(*shunshan).bl, 3);
    EXPECT_EQ(dynamic_cast<const Shunshan&>(*shunshan).jl, 0.3);

    const auto yantu = FactoryEntry(R"({"jg": 5})").make("Yantu");
    EXPECT_EQ(dynamic_cast<const Yantu&>(*yantu).jg, 5.0f);
}

TEST(SkillFactoryTest, ValuesTheFormulasCannotUseAreRefusedNamingTheField) {
    struct Case {
        const char* type;
        const char* json;
        const char* field;
    };
    // Each row spoils a single field, which leaves no doubt about the name to expect. Among the
    // faults are zero, a negative, a share above 1, a missing field and text where a number
    // belongs.
    const Case cases[] = {
        {"Shunshan", R"({"bl": 0, "jl": 0.5})", "bl"},
        {"Shunshan", R"({"bl": -2, "jl": 0.5})", "bl"},
        {"Shunshan", R"({"bl": 3, "jl": 1.5})", "jl"},
        {"Yantu", R"({"jg": 0})", "jg"},
        {"Yantu", R"({"jg": -5})", "jg"},
        {"Yantu", R"({})", "jg"},
        {"NiePan", R"({"time": 0, "per": 0.5})", "time"},
        {"NiePan", R"({"time": 30, "per": -0.1})", "per"},
        {"NiePan", R"({"time": 30})", "per"},
        {"ShiHuo", R"({"bl": 1.5, "ss": 2})", "ss"},
        {"ShiHuo", R"({"bl": -1, "ss": 0.1})", "bl"},
        {"Shifu", R"({"bl": -1})", "bl"},
        {"Shifu", R"({"bl": "20"})", "bl"},
    };
    // An accepted entry gives "", which equals none of the expected names and so fails too.
    for (const Case& c : cases)
        EXPECT_EQ(refusedField(c.type, c.json), c.field) << c.type << " " << c.json;
}

TEST(SkillFactoryTest, DescriptionsMayUseExactlyThePlaceholdersTheirTypeFills) {
    struct Case {
        const char* type;
        const char* highest;
        const char* beyond;
    };
    // `highest` holds the last index a type fills and `beyond` the one after it: Fengqie takes
    // {1}, with or without a number format after the colon, and refuses {2}. NuHuo fills none, so
    // even {0} is refused.
    const Case cases[] = {
        {"Fengqie", "{1:0.##}", "{2}"}, {"KuangYan", "{1:0.##}", "{2}"},
        {"Leiji", "{0}", "{1}"},        {"NiePan", "{1:N0}", "{2}"},
        {"Shifu", "{1}", "{2}"},        {"Shunshan", "{2:0.##}", "{3}"},
        {"Yantu", "{1}", "{2}"},        {"Yuandu", "{1:N0}", "{2}"},
        {"NuHuo", "", "{0}"},
    };
    for (const Case& c : cases) {
        const std::string accepted = std::string("效果") + c.highest;
        // The entry holds only Des, so description() has to work without the numbers that make()
        // reads.
        EXPECT_EQ(FactoryEntry(R"({"Des": ")" + accepted + R"("})").description(c.type), accepted)
            << c.type;
        EXPECT_THROW(
            FactoryEntry(R"({"Des": ")" + std::string(c.beyond) + R"("})").description(c.type),
            DataError)
            << c.type;
    }
}

}  // namespace
}  // namespace slime
