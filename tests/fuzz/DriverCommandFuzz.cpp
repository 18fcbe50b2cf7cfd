#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/AdvanceRequest.h"
#include "app/BoundedLine.h"
#include "app/DriverCommand.h"
#include "app/NodeSelector.h"

// Every line splits into a verb and its words, and each word parser answers a value or a
// reason; the line reader never keeps more than its limit.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream in(bytes);
    std::string line;
    while (slime::BoundedLine::next(in, line) != slime::BoundedLine::Read::End) {
        if (line.size() > slime::BoundedLine::maxBytes) std::abort();
        const auto command = slime::DriverCommand::parse(line);
        (void)slime::AdvanceRequest::parse(command.words());
        (void)slime::NodeSelector::parse(command.argument);
    }
    return 0;
}
