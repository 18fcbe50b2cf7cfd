#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

// Any text either fails with a reason or reads as a value whose written form reads back to
// the same written form.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto value = slime::parseJson(text, &error);
    if (!value) {
        if (error.empty()) std::abort();
        return 0;
    }
    const std::string written = slime::writeJson(*value);
    const auto again = slime::parseJson(written);
    if (!again || slime::writeJson(*again) != written) std::abort();
    return 0;
}
