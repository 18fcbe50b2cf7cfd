#include "platform/ui/TextSize.h"

#include <atomic>

namespace slime {
namespace {

// Read by every label's layout, possibly from several simulator threads at once.
std::atomic<TextSize> current{TextSize::normal};

}  // namespace

void setTextSize(TextSize size) { current.store(size, std::memory_order_relaxed); }

TextSize chosenTextSize() { return current.load(std::memory_order_relaxed); }

float smallestShownSize() {
    return chosenTextSize() == TextSize::large ? largeTextSmallest : normalTextSmallest;
}

}  // namespace slime
