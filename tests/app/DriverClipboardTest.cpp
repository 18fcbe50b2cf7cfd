/*
 * Drives the clipboard commands through the driver and compares their answers with an in-memory
 * clipboard. The fixture makes that clipboard current for the length of a test and clears the
 * pointer before the member goes away.
 */
#include <gtest/gtest.h>

#include <string>

#include "DriverHarness.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/clipboard/MemoryClipboard.h"

namespace slime::test {
namespace {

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

}  // namespace
}  // namespace slime::test
