/*
 * Drives saving, importing and restoring the way a player does, by tapping nodes of a headless
 * game that runs as a child process. PanelGame owns that process and pairs each command line with
 * one JSON answer. The tests hold those answers against what SaveText, PrefsFileReader and
 * StoreBackups read from the same files inside the test's own process. Where a test compares the
 * store file with the running game, it sends "flush" first so that pending values are on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "platform/json/Json.h"
#include "platform/numbers/BigInteger.h"
#include "platform/store/PrefsFileReader.h"
#include "platform/store/SaveProgress.h"
#include "platform/store/SaveText.h"
#include "platform/store/StoreBackups.h"
#include "support/ChildProcess.h"
#include "support/DriverAnswers.h"
#include "support/SlimeRun.h"
#include "support/TempFolder.h"

namespace slime::test {
namespace {

// Import and restore both ask for confirmation in this box. An empty text at this path is how a
// test sees that no page opened.
constexpr const char* page = "Canvas/OtherMask/Box";
// Well under the driver's line limit, however long the save text grows.
constexpr std::size_t clipboardPiece = 30000;

// One headless game on a store, played command by command through the Other panel.
class PanelGame {
public:
    explicit PanelGame(const std::string& store) : child_(command(store)) {}

    // Waits for one answer line before the next command goes out, which keeps commands and answers
    // paired. A missing line or broken JSON becomes a default JsonValue, which must() reports as a
    // failure.
    JsonValue ask(const std::string& line) {
        child_.send(line);
        const auto answer = child_.readLine(60);
        return answer ? parseJson(*answer).value_or(JsonValue()) : JsonValue();
    }
    // A command that must succeed.
    JsonValue must(const std::string& line) {
        JsonValue answer = ask(line);
        // EXPECT rather than ASSERT, because a gtest ASSERT cannot be used in a function that
        // returns a value. The test therefore goes on after a refused command.
        EXPECT_TRUE(answer.isObject() && answer.find("ok")->asBool() == true)
            << line << ": " << writeJson(answer);
        return answer;
    }
    void otherPanel() { must("tap Canvas/BottomBar/btn4"); }
    // Returned by value: find() points into the answer, a temporary that ends with this statement.
    JsonValue state() { return *must("state").find("state"); }
    std::string exp() { return *state().find("Exp")->asString(); }
    // Every text the screen shows, one per line.
    std::string shownTexts() {
        std::string texts;
        const JsonValue answer = must("ui");
        for (const JsonValue& node : answer.find("nodes")->items()) {
            texts += *node.find("text")->asString() + "\n";
        }
        return texts;
    }
    std::string textOf(const std::string& path) {
        // A path that matches no node gives "", the same as a node whose text is empty.
        const JsonValue answer = must("ui " + path);
        const auto& nodes = answer.find("nodes")->items();
        return nodes.empty() ? "" : *nodes.front().find("text")->asString();
    }
    // A text of 70000 bytes goes over as pieces of 30000, 30000 and 10000. An empty text only
    // clears the clipboard. Writing each piece as a JSON string escapes its line breaks, so a save
    // of several lines still makes one command line.
    void putOnClipboard(const std::string& text) {
        must("clipboard set \"\"");
        for (std::size_t at = 0; at < text.size(); at += clipboardPiece) {
            must("clipboard append " +
                 writeJson(JsonValue::string(text.substr(at, clipboardPiece))));
        }
    }
    int quit() {
        // The answer to "quit" is read before waiting for the end. A process that gives no exit
        // status counts as -1, so expecting 0 fails for it too.
        child_.send("quit");
        child_.readLine(60);
        return child_.wait(60).value_or(-1);
    }

private:
    // Static, since the constructor calls it to build child_ before the object has any member.
    static std::vector<std::string> command(const std::string& store) {
        std::vector<std::string> args{SLIME_BINARY};
        for (const std::string& arg : headlessOn(store)) args.push_back(arg);
        args.insert(args.end(), {"--seed", "5"});
        return args;
    }

    ChildProcess child_;
};

// The state holds Exp as plain decimal text while the pages show it grouped. Going through
// BigInteger keeps all digits of a large number.
std::string grouped(const std::string& decimal) { return BigInteger::parse(decimal)->toGrouped(); }

SaveText::Values storeContent(const std::string& path) {
    std::string reason;
    auto values = PrefsFileReader::read(path, reason);
    // A file that cannot be read fails the test with its reason, and the empty set returned lets
    // the caller go on to its comparison.
    EXPECT_TRUE(values) << reason;
    return values.value_or(SaveText::Values{});
}

class SavePanelProcessTest : public ::testing::Test {
protected:
    // gtest makes a new fixture for each test, so stores are not shared. The folder outlives the
    // games, which are locals of the test body.
    TempFolder folder_;
};

TEST_F(SavePanelProcessTest, ASaveExportedThroughThePanelImportsThroughThePanelKeyForKey) {
    const std::string played = folder_.file("played.db");
    const std::string other = folder_.file("other.db");
    std::string text;
    std::string playedExp;
    std::string playedBoss;
    {
        // The block ends the first game before the second starts; only the three strings above
        // outlive it.
        PanelGame game(played);
        game.must("advance 300");
        game.otherPanel();
        game.must("tap Canvas/Panels/OtherPanel/ExportBtn");
        EXPECT_NE(game.shownTexts().find("存档已复制到剪贴板"), std::string::npos);
        text = *game.must("clipboard").find("value")->asString();
        // No "advance" stands between the export and this look, so both describe the same moment.
        const JsonValue state = game.state();
        playedExp = textAt(state, "Exp");
        const JsonValue& boss = *state.find("boss");
        // bossid counts from 0 and the page from 1: bossid 4 is shown as 第5个.
        playedBoss =
            textAt(boss, "Name") + "（第" + std::to_string(numberAt(boss, "bossid") + 1) + "个）";
        ASSERT_EQ(game.quit(), 0);
    }
    const auto exported = SaveText::read(text);
    // read() gives either the values or a text with the reason. The reason is fetched only when
    // the assertion fails, so std::get meets the right alternative.
    ASSERT_TRUE(std::holds_alternative<SaveText::Values>(exported))
        << std::get<std::string>(exported);
    const auto& values = std::get<SaveText::Values>(exported);

    PanelGame game(other);
    game.must("advance 20");
    const std::string otherExp = game.exp();
    // If both games had the same Exp, finding playedExp after the import would prove nothing.
    ASSERT_NE(otherExp, playedExp);
    game.putOnClipboard(text);
    game.otherPanel();
    game.must("tap Canvas/Panels/OtherPanel/ImportBtn");
    EXPECT_EQ(game.textOf(std::string(page) + "/Title"), "导入存档");
    const std::string des = game.textOf(std::string(page) + "/Body/content/Des");
    EXPECT_NE(des.find("经验：" + grouped(playedExp)), std::string::npos) << des;
    // The headless game keeps its own clock: the 300 seconds played end at 10:05:00, so it started
    // at 10:00:00.
    EXPECT_NE(des.find("存档时间：2026-12-23 10:05:00"), std::string::npos) << des;
    EXPECT_NE(des.find("boss：" + playedBoss), std::string::npos) << des;
    game.must("tap " + std::string(page) + "/confirm");

    // Checked with no restart and no "advance" in between: the confirm itself must switch the
    // running game to the imported save.
    EXPECT_EQ(game.exp(), playedExp);
    game.must("flush");
    // Equality works both ways: a key left over from the replaced save fails here just as a lost
    // one does.
    EXPECT_EQ(storeContent(other), values);
    // The save it replaced is kept as a backup, as it was at the tap (the flush of the import
    // may have written newer ones of the imported save).
    const auto backups = StoreBackups::list(other);
    const auto replaced = std::find_if(backups.begin(), backups.end(), [](const auto& backup) {
        return backup.kind == StoreBackups::Kind::Replaced;
    });
    ASSERT_NE(replaced, backups.end());
    EXPECT_EQ(std::get<std::string>(storeContent(replaced->path).at("Exp")), otherExp);
    EXPECT_EQ(game.quit(), 0);
}

TEST_F(SavePanelProcessTest, AClipboardTextThatIsNotASoundSaveGetsATipAndChangesNothing) {
    const std::string store = folder_.file("prefs.db");
    PanelGame game(store);
    game.must("advance 70");
    game.otherPanel();
    game.must("tap Canvas/Panels/OtherPanel/ExportBtn");
    const std::string good = *game.must("clipboard").find("value")->asString();
    game.must("advance 1");  // the export's tip goes
    std::string flipped = good;
    // Picks a digit that differs from the one there, so the text really changes whatever its
    // middle character is.
    flipped[good.size() / 2] = flipped[good.size() / 2] == '0' ? '1' : '0';
    const auto sound = std::get<SaveText::Values>(SaveText::read(good));
    // Writes the whole text anew around one changed value, so its form and checksum are right and
    // only the value can be the ground for refusal.
    const auto soundWith = [&sound](const char* key, std::string value) {
        SaveText::Values values = sound;
        values[key] = std::move(value);
        return SaveText::write(values);
    };
    // One below -9223372036854775808, the least value a signed 64-bit integer holds.
    const std::string dnaBeyond64Bits = soundWith("dna", "-9223372036854775809");
    const std::string bossUnreadable = soundWith("bossdata", "{\"bossid\":\"the first\"}");
    struct Case {
        const char* name;
        std::string text;
        const char* tip;
    };
    const Case cases[] = {
        {"empty", "", "剪贴板中没有存档"},
        {"one character changed", flipped, "剪贴板中的存档已损坏，没有做任何改动"},
        {"cut short", good.substr(0, good.size() / 2), "剪贴板中的存档已损坏，没有做任何改动"},
        {"not a save text", "你好", "剪贴板中的存档已损坏，没有做任何改动"},
        {"a sound text without a key", SaveText::write({}), "剪贴板中的存档已损坏，没有做任何改动"},
        {"a gene value beyond 64 bits", dnaBeyond64Bits, "剪贴板中的存档已损坏，没有做任何改动"},
        {"a boss the battle cannot read", bossUnreadable, "剪贴板中的存档已损坏，没有做任何改动"},
    };
    const std::size_t backups = StoreBackups::list(store).size();
    for (const Case& c : cases) {
        // Empties the queue of pending writes, so that "written" being 0 after the refused import
        // shows that the import queued nothing.
        game.must("flush");
        const std::string before = writeJson(withoutSounds(game.state()));
        game.putOnClipboard(c.text);
        game.must("tap Canvas/Panels/OtherPanel/ImportBtn");
        EXPECT_NE(game.shownTexts().find(c.tip), std::string::npos) << c.name;
        EXPECT_EQ(game.textOf(page), "") << c.name << ": no page opens";
        EXPECT_EQ(writeJson(withoutSounds(game.state())), before) << c.name;
        EXPECT_EQ(numberAt(game.must("flush"), "written"), 0) << c.name;
        EXPECT_EQ(StoreBackups::list(store).size(), backups) << c.name;
        // Lets this tip go, or the next case could pass on the text left by the one before.
        game.must("advance 1");
    }
    EXPECT_EQ(game.quit(), 0);
}

TEST_F(SavePanelProcessTest,
       ABackupChosenOnThePanelIsRestoredOnceConfirmedAndTheReplacedSaveIsListed) {
    const std::string store = folder_.file("prefs.db");
    PanelGame game(store);
    // The first flush, at one minute, writes the first backups.
    game.must("advance 80 0.5");
    const auto backups = StoreBackups::list(store);
    ASSERT_FALSE(backups.empty());
    // The expected values come from the backup file itself, read before the restore can add or
    // remove backups.
    const SaveText::Values kept = storeContent(backups.front().path);
    const std::string keptExp = std::get<std::string>(kept.at("Exp"));
    // A save without a boss gives -1, which the texts below would show as 0.
    const std::int32_t keptBoss = SaveProgress::of(kept).bossid.value_or(-1);
    const std::string playedExp = game.exp();
    ASSERT_NE(playedExp, keptExp);

    game.otherPanel();
    game.must("tap Canvas/Panels/OtherPanel/BackupsBtn");
    // Row0 must describe the same backup as the front of StoreBackups::list.
    const std::string row = game.textOf("Canvas/BackupList/box/Rows/content/Row0");
    EXPECT_NE(row.find("经验 " + grouped(keptExp)), std::string::npos) << row;
    EXPECT_NE(row.find("第" + std::to_string(keptBoss + 1) + "个boss"), std::string::npos) << row;
    game.must("tap Canvas/BackupList/box/Rows/content/Row0");
    EXPECT_EQ(game.textOf(std::string(page) + "/Title"), "恢复存档");
    // Cancelled, nothing happens.
    game.must("tap " + std::string(page) + "/cancel");
    EXPECT_EQ(game.exp(), playedExp);

    game.must("tap Canvas/Panels/OtherPanel/BackupsBtn");
    game.must("tap Canvas/BackupList/box/Rows/content/Row0");
    game.must("tap " + std::string(page) + "/confirm");
    game.must("advance 0.1");
    EXPECT_NE(game.shownTexts().find("存档已恢复"), std::string::npos);
    // A summary of the save now played stays until closed.
    const std::string summary = game.textOf("Canvas/ResetSummary/box/Des");
    EXPECT_NE(summary.find("经验：" + grouped(keptExp)), std::string::npos) << summary;
    EXPECT_NE(summary.find("（第" + std::to_string(keptBoss + 1) + "个）"), std::string::npos)
        << summary;
    game.must("tap Canvas/ResetSummary/box/cancel");
    // Less than a minute since the backup's save: no time away to make up for.
    const JsonValue restored = game.state();
    EXPECT_EQ(*restored.find("Exp")->asString(), keptExp);
    EXPECT_EQ(numberAt(*restored.find("boss"), "bossid"), keptBoss);
    // The backup dates from about 60 seconds of play and the restore from just after 80, so some
    // 20 seconds lie between them.
    EXPECT_TRUE(restored.find("offline")->isNull());

    game.otherPanel();
    game.must("tap Canvas/Panels/OtherPanel/BackupsBtn");
    // The first row is now the save that the restore replaced, with the Exp it had then, so a
    // restore can itself be undone.
    const std::string replaced = game.textOf("Canvas/BackupList/box/Rows/content/Row0");
    EXPECT_NE(replaced.find("替换前的存档"), std::string::npos) << replaced;
    EXPECT_NE(replaced.find("经验 " + grouped(playedExp)), std::string::npos) << replaced;
    EXPECT_EQ(game.quit(), 0);
}

}  // namespace
}  // namespace slime::test
