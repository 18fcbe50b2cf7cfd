/*
 * Stores fuzzed text under one saved key in an in-memory store, then runs the game's loading code
 * over it. No result is compared, so an input fails by crashing or by an exception that escapes.
 * The same text, when it parses as JSON, also goes to the unit and boss readers.
 */
#include <array>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "FuzzInput.h"
#include "battle/BossDataRuntime.h"
#include "platform/json/JsonReader.h"
#include "platform/store/MemoryPrefsStore.h"
#include "platform/store/PrefsStore.h"
#include "scenes/GameProcessState.h"
#include "state/DNADataM.h"
#include "state/DataManager.h"
#include "units/UnitDataRuntime.h"

namespace {

// Every key the game reads back at start, as text; the readers must fall back, never crash.
constexpr std::array<const char*, 16> kKeys{"Exp",         "coin",       "dna",      "jiyi",
                                            "LunhuiTimes", "AdTime",     "intdic",   "switch",
                                            "ExtraSkills", "hislvdic",   "LvUpDec",  "paramdic",
                                            "maxlixian",   "systemtime", "DNAUnits", "firstgame"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = slime::fuzz::FuzzInput::of(data, size);
    const std::string text(input.text);
    slime::MemoryPrefsStore store;
    slime::PrefsStore::setCurrent(&store);
    // An input starting with byte 18 sets index 18 % 16 = 2, "dna"; an empty input sets "Exp" to
    // empty text.
    store.setString(kKeys[input.choice % kKeys.size()], text);
    // The kept-aside lines go to stderr; the fuzzer's own output stays readable without them.
    std::stringstream silenced;
    std::streambuf* const err = std::cerr.rdbuf(silenced.rdbuf());
    {
        slime::DataManager game;
        game.loadthisdata();
        slime::DNADataM::loaddata();
        if (const auto json = slime::parseJson(text)) {
            std::string why;
            (void)slime::UnitDataRuntime::fromJson(*json, &why);
            (void)slime::BossDataRuntime::fromJson(*json, &why);
        }
    }
    // Must come before `silenced` is destroyed at return, or std::cerr would keep a dangling
    // buffer.
    std::cerr.rdbuf(err);
    // State kept by the process would otherwise carry over into the next input.
    slime::GameProcessState::reset();
    slime::PrefsStore::setCurrent(nullptr);
    return 0;
}
