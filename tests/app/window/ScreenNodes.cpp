/*
 * Runs the game's binary headless as a child process, plays commands to it and turns its JSON
 * answer to `ui` into a list of nodes. The exchange is strictly one line sent, one line read,
 * which keeps each answer matched to its command. The other functions only search such a list or a
 * text and start no process.
 */
#include "ScreenNodes.h"

#include <gtest/gtest.h>

#include "WindowRun.h"
#include "platform/json/Json.h"
#include "support/ChildProcess.h"

namespace slime::test {

std::vector<ScreenNode> ScreenNodes::after(const std::vector<std::string>& commands, bool skipTitle,
                                           const std::string& store,
                                           const std::vector<std::string>& options) {
    // Declared before the driver and kept to the end of the call, since its store is the one used
    // when the caller names none.
    WindowRun scratch;
    const std::string path = store.empty() ? scratch.store() : store;
    std::vector<std::string> args{SLIME_BINARY, "--headless",          "--store", path,
                                  "--clock",    "2026-12-23T10:00:00", "--seed",  "5"};
    if (skipTitle) {
        args.push_back("--skip-title");
    }
    args.insert(args.end(), options.begin(), options.end());
    ChildProcess driver(args);
    for (const std::string& command : commands) {
        driver.send(command);
        const auto answer = driver.readLine(60);
        EXPECT_TRUE(answer && answer->starts_with("{\"ok\":true"))
            << command << ": " << answer.value_or("");
    }
    // One frame first, as the window draws one before its screenshot: texts that size their
    // boxes in a frame have done so.
    driver.send("advance 0.02");
    // This answer is read and dropped; left unread, it would be taken for the answer to `ui`
    // below.
    driver.readLine(60);
    driver.send("ui");
    const auto answer = driver.readLine(60);
    driver.send("quit");
    driver.wait(30);
    std::vector<ScreenNode> nodes;
    const auto json = parseJson(answer.value_or(""));
    // A missing or unreadable answer is recorded as a failure and gives an empty list, so the
    // caller goes on and its own lookups fail too.
    if (!json || json->find("nodes") == nullptr) {
        ADD_FAILURE() << "no ui answer: " << answer.value_or("");
        return nodes;
    }
    for (const JsonValue& item : json->find("nodes")->items()) {
        const auto& r = item.find("rect")->items();
        // The overlay flag depends on the member being present, not on its value.
        nodes.push_back(
            {*item.find("path")->asString(), *item.find("kind")->asString(),
             *item.find("text")->asString(),
             Rect{static_cast<float>(*r[0].asDouble()), static_cast<float>(*r[1].asDouble()),
                  static_cast<float>(*r[2].asDouble()), static_cast<float>(*r[3].asDouble())},
             item.find("overlay") != nullptr});
    }
    return nodes;
}

// Gives the first node with exactly this path. The pointer leads into the caller's list and is
// good only as long as that list is unchanged.
const ScreenNode* ScreenNodes::find(const std::vector<ScreenNode>& nodes, const std::string& path) {
    for (const ScreenNode& node : nodes) {
        if (node.path == path) {
            return &node;
        }
    }
    return nullptr;
}

std::vector<ScreenNode> ScreenNodes::inside(const std::vector<ScreenNode>& nodes,
                                            const std::string& path) {
    std::vector<ScreenNode> out;
    for (const ScreenNode& node : nodes) {
        // The added slash keeps out siblings with a longer name: "box/skill1" takes in
        // "box/skill1/Text" but not "box/skill10".
        if (node.path.starts_with(path + "/")) {
            out.push_back(node);
        }
    }
    return out;
}

bool ScreenNodes::chinese(const std::string& text) {
    // UTF-8 lead bytes E4..E9 start the common CJK ideographs (U+4E00..U+9FFF).
    for (unsigned char c : text) {
        // Continuation bytes run from 80 to BF, so they cannot be mistaken for a lead byte here.
        // The loop's unsigned type matters, as a plain char may be negative for these values.
        if (c >= 0xE4 && c <= 0xE9) {
            return true;
        }
    }
    return false;
}

}  // namespace slime::test
