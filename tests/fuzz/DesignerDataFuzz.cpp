#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzInput.h"
#include "content/GameContent.h"

namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 5> kFiles{"species.json", "bosses.json", "skills.json",
                                            "bossskills.json", "game.json"};

// A copy of the shipped designer data, made once; each input replaces one of its files.
const fs::path& dataCopy() {
    static const fs::path copy = [] {
        fs::path folder =
            fs::temp_directory_path() / ("slime-fuzz-data-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::copy(SLIME_DATA_DIR, folder, fs::copy_options::recursive);
        return folder;
    }();
    return copy;
}

}  // namespace

// Any file content either is sound designer data or gives one line naming the fault.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = slime::fuzz::FuzzInput::of(data, size);
    const fs::path file = dataCopy() / kFiles[input.choice % kFiles.size()];
    const fs::path original = fs::path(SLIME_DATA_DIR) / file.filename();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(input.text.data(), static_cast<std::streamsize>(input.text.size()));
    const auto fault = slime::validateDesignerData(dataCopy().string());
    if (fault && (fault->empty() || fault->find('\n') != std::string::npos)) std::abort();
    fs::copy_file(original, file, fs::copy_options::overwrite_existing);
    return 0;
}
