/*
 * Adds thousands separators by counting the digits still to come, leaving a minus sign out of the
 * count.
 */
#include "platform/text/DigitGrouping.h"

namespace slime {

std::string groupThousands(std::string_view plainInteger) {
    const std::size_t digitsStart = !plainInteger.empty() && plainInteger.front() == '-' ? 1 : 0;
    const std::size_t digitCount = plainInteger.size() - digitsStart;
    std::string grouped(plainInteger.substr(0, digitsStart));
    grouped.reserve(plainInteger.size() + digitCount / 3);
    for (std::size_t i = 0; i < digitCount; ++i) {
        // Seven digits get commas before indexes 1 and 4; index 0 never gets one.
        if (i != 0 && (digitCount - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += plainInteger[digitsStart + i];
    }
    return grouped;
}

}  // namespace slime
