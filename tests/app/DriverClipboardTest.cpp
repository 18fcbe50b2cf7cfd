#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

#include "DriverHarness.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/clipboard/MemoryClipboard.h"

namespace slime::test {
namespace {

// Counts the bytes that go through the calls that read or write the whole text.
class CountingClipboard : public MemoryClipboard {
public:
    std::optional<std::string> text() const override {
        auto held = MemoryClipboard::text();
        wholeTextBytes += held ? held->size() : 0;
        return held;
    }
    bool setText(const std::string& text) override {
        wholeTextBytes += text.size();
        return MemoryClipboard::setText(text);
    }

    mutable std::size_t wholeTextBytes = 0;
};

class DriverClipboardTest : public DriverHarness {
protected:
    DriverClipboardTest() { Clipboard::setCurrent(&clipboard); }
    ~DriverClipboardTest() override { Clipboard::setCurrent(nullptr); }

    // Written back as JSON so that a clipboard holding nothing, null, can be told from one holding
    // an empty string, "".
    std::string held() { return writeJson(*ask("clipboard").find("value")); }

    MemoryClipboard clipboard;
};

TEST_F(DriverClipboardTest, TextGoesInAsAJsonStringAndComesBackWithItsLineEnds) {
    EXPECT_EQ(held(), "null");
    EXPECT_TRUE(ok(ask(R"(clipboard set "SLIME-SAVE 1\nab")")));
    EXPECT_TRUE(ok(ask(R"(clipboard append "cd\n")")));
    EXPECT_EQ(clipboard.text(), "SLIME-SAVE 1\nabcd\n");
    EXPECT_EQ(held(), R"("SLIME-SAVE 1\nabcd\n")");
    EXPECT_TRUE(ok(ask(R"(clipboard set "")")));
    EXPECT_EQ(held(), R"("")");
}

TEST_F(DriverClipboardTest, AMalformedLineIsRefusedAndTheClipboardKeepsItsText) {
    ASSERT_TRUE(ok(ask(R"(clipboard set "kept")")));
    // Covers a missing, unquoted, doubled, numeric or unterminated argument, an unknown verb and a
    // missing space.
    for (const char* line :
         {"clipboard set", "clipboard set kept2", R"(clipboard set "a" "b")", "clipboard set 12",
          R"(clipboard put "a")", R"(clipboard set"a")", R"(clipboard append "unterminated)"}) {
        const JsonValue answer = ask(line);
        EXPECT_FALSE(ok(answer)) << line;
        EXPECT_NE(text(answer, "error").find("usage: clipboard"), std::string::npos) << line;
    }
    EXPECT_EQ(clipboard.text(), "kept");
}

// A long save text goes in over many lines: each append must cost its own line, not the text
// gathered so far (which made 100 MB take minutes).
TEST_F(DriverClipboardTest, AppendsDoNotCopyWhatTheClipboardHolds) {
    CountingClipboard counting;
    Clipboard::setCurrent(&counting);
    const std::string piece(1000, 'a');
    const std::size_t pieces = 500;
    ASSERT_TRUE(ok(ask(R"(clipboard set "")")));
    for (std::size_t i = 0; i < pieces; ++i) {
        ASSERT_TRUE(ok(ask("clipboard append \"" + piece + "\"")));
    }
    // At most the whole text once; copying it at every append moved 500 times as much.
    EXPECT_LE(counting.wholeTextBytes, piece.size() * pieces);
    EXPECT_EQ(counting.MemoryClipboard::text(), std::string(piece.size() * pieces, 'a'));
}

}  // namespace
}  // namespace slime::test
