/*
 * Feeds input lines to the commands and writes each answer as a line of JSON until something ends
 * the loop. Input end, a shutdown signal and a broken output go through finish(), which lets the
 * game save into the store and then flushes it. A quit command skips finish(), because its answer
 * already tells whether the flush worked.
 */
#include "app/HeadlessDriver.h"

#include <istream>
#include <ostream>
#include <string>

#include "app/BoundedLine.h"
#include "app/DriverAnswer.h"
#include "platform/driver/DriverActions.h"
#include "platform/json/JsonWriter.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/ShutdownSignals.h"

namespace slime {

HeadlessDriver::HeadlessDriver(Engine& engine, PrefsStore& store, SimulatedAdNetwork& ads)
    : store_(store), commands_(engine, store, ads) {}

int HeadlessDriver::run(std::istream& in, std::ostream& out, std::ostream& err) {
    std::string line;
    BoundedLine::Read read = BoundedLine::Read::Line;
    // The signal flag is tested first, so no further line is read once a shutdown was requested.
    while (!shutdownRequested() && (read = BoundedLine::next(in, line)) != BoundedLine::Read::End) {
        const auto outcome =
            read == BoundedLine::Read::TooLong
                ? DriverCommands::Outcome{DriverAnswer::error(
                      "a command line may hold at most " + std::to_string(BoundedLine::maxBytes) +
                      " bytes; a longer one was ignored")}
                : commands_.execute(line);
        out << writeJson(outcome.answer) << '\n' << std::flush;
        if (!out) {
            err << "slime: the answers cannot be written any more; stopping\n";
            finish(err);
            return 1;
        }
        if (outcome.quit) {
            if (!DriverAnswer::isOk(outcome.answer)) {
                err << "slime: " << store_.lastError() << '\n';
                return 1;
            }
            return 0;
        }
    }
    // End of input and a shutdown signal both mean quit.
    return finish(err);
}

int HeadlessDriver::finish(std::ostream& err) {
    // Must precede the flush, or what the game saves here would miss it.
    DriverActions::save();
    if (store_.flush()) {
        return 0;
    }
    err << "slime: " << store_.lastError() << '\n';
    return 1;
}

}  // namespace slime
