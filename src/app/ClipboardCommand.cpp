/*
 * Answers the driver's clipboard command by reading, replacing or extending the current Clipboard.
 * An empty argument reads; otherwise the argument is split once more into a word and a JSON text,
 * and a fault in either gives the usage line.
 */
#include "app/ClipboardCommand.h"

#include <string_view>

#include "app/DriverAnswer.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/json/JsonReader.h"

namespace slime {

namespace {

constexpr const char* kUsage =
    "usage: clipboard, or clipboard set|append \"TEXT\" (TEXT a JSON string)";

}  // namespace

JsonValue ClipboardCommand::run(const DriverCommand& command) {
    Clipboard& clipboard = Clipboard::current();
    if (command.argument.empty()) {
        const auto text = clipboard.text();
        JsonValue answer = DriverAnswer::ok();
        answer.set("value", text ? JsonValue::string(*text) : JsonValue());
        return answer;
    }
    const DriverCommand how = DriverCommand::parse(command.argument);
    if (how.verb != "set" && how.verb != "append") return DriverAnswer::error(kUsage);
    const auto json = parseJson(how.argument);
    // Null for broken JSON and for JSON that is not a string, so `clipboard set 12` gets the usage
    // line as well.
    const std::string* text = json ? json->asString() : nullptr;
    if (text == nullptr) return DriverAnswer::error(kUsage);
    const bool put = how.verb == "set" ? clipboard.setText(*text) : clipboard.appendText(*text);
    if (!put) return DriverAnswer::error("the clipboard refused the text");
    return DriverAnswer::ok();
}

}  // namespace slime
