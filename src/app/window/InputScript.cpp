/*
 * Parses a text script into timed steps and hands them out as game time passes. load opens the
 * file and leaves the parsing to read, which splits each line into words, checks the time and the
 * verb, and has readArguments fill in the step. The first fault ends the reading, so the caller
 * gets a whole script or one message, never part of a script. Times in the stored steps do not
 * decrease, and due relies on that to walk them with a single cursor.
 */
#include "app/window/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <istream>
#include <map>
#include <optional>
#include <sstream>

#include "app/KeyActions.h"

namespace slime {
namespace {

using Verb = ScriptStep::Verb;

const std::map<std::string, Verb, std::less<>>& verbs() {
    static const std::map<std::string, Verb, std::less<>> table{
        {"load", Verb::load}, {"tap", Verb::tap},     {"click", Verb::click}, {"down", Verb::down},
        {"move", Verb::move}, {"up", Verb::up},       {"wheel", Verb::wheel}, {"key", Verb::key},
        {"shot", Verb::shot}, {"close", Verb::close},
    };
    return table;
}

// The whole word must be a number: "12px" leaves text over and fails, and so does "+5", as
// from_chars takes no plus sign. It does read "inf" and "nan", so those are refused by the
// isfinite test.
std::optional<double> number(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [rest, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || rest != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string word; in >> word;) {
        out.push_back(word);
    }
    return out;
}

// The text after the first two words (a selector or a file name may hold spaces).
std::string rest(const std::string& line) {
    std::size_t at = line.find_first_not_of(" \t");
    // Each round steps over one word and the blanks behind it. For "3 shot my file.png" the
    // position goes from 0 to 2 to 7, and the result is "my file.png".
    for (int word = 0; word < 2 && at != std::string::npos; ++word) {
        at = line.find_first_of(" \t", at);
        at = at == std::string::npos ? at : line.find_first_not_of(" \t", at);
    }
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t end = line.find_last_not_of(" \t\r");
    return line.substr(at, end + 1 - at);
}

// Reads the arguments of one step into it; the fault, or nothing.
std::optional<std::string> readArguments(const std::string& line, const std::vector<std::string>& w,
                                         ScriptStep& step) {
    // Expects at least two words in w and the verb already set; read sees to both before the call.
    switch (step.verb) {
        case Verb::close:
            return w.size() == 2 ? std::nullopt
                                 : std::optional<std::string>("close takes no argument");
        case Verb::key:
            step.argument = rest(line);
            return KeyActions::named(step.argument)
                       ? std::nullopt
                       : std::optional<std::string>("unknown key '" + step.argument + "'");
        case Verb::load:
        case Verb::tap:
        case Verb::shot:
            step.argument = rest(line);
            return step.argument.empty() ? std::optional<std::string>(w[1] + " needs an argument")
                                         : std::nullopt;
        case Verb::click:
        case Verb::down:
        case Verb::move:
        case Verb::up:
        case Verb::wheel: {
            // The time and the verb count too: "2 wheel 540 960 -3" is five words, a click four.
            const std::size_t wanted = step.verb == Verb::wheel ? 5 : 4;
            if (w.size() != wanted) {
                return w[1] + (step.verb == Verb::wheel ? " needs X Y NOTCHES" : " needs X Y");
            }
            std::vector<float> values;
            for (std::size_t k = 2; k < wanted; ++k) {
                const auto v = number(w[k]);
                if (!v) {
                    return "'" + w[k] + "' is not a number";
                }
                values.push_back(static_cast<float>(*v));
            }
            step.point = {values[0], values[1]};
            step.notches = step.verb == Verb::wheel ? values[2] : 0;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

std::variant<InputScript, std::string> InputScript::read(std::istream& in,
                                                         const std::string& name) {
    InputScript script;
    std::string line;
    double last = 0;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        const auto w = words(line);
        if (w.empty() || w[0].starts_with('#')) {
            continue;
        }
        // lineNumber is taken by reference and counts skipped lines too, so a message names the
        // line an editor shows.
        const auto fault = [&](const std::string& what) {
            return name + ": line " + std::to_string(lineNumber) + ": " + what;
        };
        const auto at = number(w[0]);
        if (!at || *at < 0) {
            return fault("'" + w[0] + "' is not a time in seconds");
        }
        // Equal times pass, which lets several steps fall in one frame and keep their file order.
        if (*at < last) {
            return fault("times must not decrease");
        }
        if (w.size() < 2) {
            return fault("a time needs an action");
        }
        const auto verb = verbs().find(w[1]);
        if (verb == verbs().end()) {
            return fault("unknown action '" + w[1] + "'");
        }
        ScriptStep step;
        step.at = *at;
        step.verb = verb->second;
        step.line = lineNumber;
        if (auto problem = readArguments(line, w, step)) {
            return fault(*problem);
        }
        last = *at;
        script.steps_.push_back(std::move(step));
    }
    return script;
}

std::variant<InputScript, std::string> InputScript::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        return "cannot read the script " + path;
    }
    return read(in, path);
}

std::vector<ScriptStep> InputScript::due(double gameTime) {
    std::vector<ScriptStep> out;
    // The small tolerance is for game time summed from frame steps: 0.1 added ten times comes to
    // just under 1, and a step at 1 must still be due then. The cursor moves as a step is copied
    // out, so no step is handed out twice.
    while (next_ < steps_.size() && steps_[next_].at <= gameTime + 1e-9) {
        out.push_back(steps_[next_++]);
    }
    return out;
}

}  // namespace slime
