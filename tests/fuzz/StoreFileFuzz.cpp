#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/store/PrefsFileReader.h"
#include "support/FileText.h"

// Any file in place of the store is either read or refused with a one-line reason, and the
// read-only look never changes it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = (std::filesystem::temp_directory_path() /
                                     ("slime-fuzz-store-" + std::to_string(::getpid()) + ".db"))
                                        .string();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    std::string reason;
    const auto values = slime::PrefsFileReader::read(path, reason);
    if (!values && (reason.empty() || reason.find('\n') != std::string::npos)) std::abort();
    if (slime::contentOf(path) != bytes) std::abort();
    return 0;
}
