#include "app/BackupCommands.h"

#include <filesystem>
#include <iostream>
#include <optional>

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"
#include "platform/numbers/BigInteger.h"
#include "platform/store/PrefsFileReader.h"
#include "platform/store/StoreBackups.h"
#include "platform/store/StoreLock.h"
#include "platform/text/OneLineText.h"
#include "platform/time/DateTime.h"

namespace slime {

namespace {

namespace fs = std::filesystem;

// "boss 3, Exp 12,345" from a backup's values; what cannot be read is left out.
std::string progressOf(const std::string& path) {
    std::string reason;
    const auto values = PrefsFileReader::read(path, reason);
    if (!values) return "unreadable: " + reason;
    std::string boss = "?";
    std::string exp = "0";
    if (const auto found = values->find("bossdata"); found != values->end()) {
        if (const auto* text = std::get_if<std::string>(&found->second)) {
            if (const auto json = parseJson(*text); json && json->isObject()) {
                if (const JsonValue* id = json->find("bossid")) boss = writeJson(*id);
            }
        }
    }
    if (const auto found = values->find("Exp"); found != values->end()) {
        if (const auto* text = std::get_if<std::string>(&found->second)) {
            if (const auto value = BigInteger::parse(*text)) exp = value->toGrouped();
        }
    }
    return "boss " + boss + ", Exp " + exp;
}

}  // namespace

int BackupCommands::list(const std::string& storePath) {
    const auto backups = StoreBackups::list(storePath);
    if (backups.empty()) {
        std::cout << "no backups of " << oneLineQuoted(storePath) << '\n';
        return 0;
    }
    for (std::size_t i = 0; i < backups.size(); ++i) {
        std::cout << i + 1 << "  " << toText(DateTime{backups[i].time})
                  << (backups[i].daily ? "  (daily)  " : "  ") << progressOf(backups[i].path)
                  << '\n';
    }
    return 0;
}

int BackupCommands::restore(const std::string& storePath, std::size_t number) {
    const auto backups = StoreBackups::list(storePath);
    auto fail = [](const std::string& why) {
        std::cerr << "slime: " << why << '\n';
        return 1;
    };
    if (number < 1 || number > backups.size()) {
        return fail("there is no backup " + std::to_string(number) + " of " +
                    oneLineQuoted(storePath) + " (" + std::to_string(backups.size()) +
                    " backups; slime --list-backups shows them)");
    }
    const StoreBackups::Backup& chosen = backups[number - 1];
    std::string reason;
    if (!PrefsFileReader::read(chosen.path, reason)) {
        return fail("backup " + oneLineQuoted(chosen.path) + " " + reason +
                    "; the store was left unchanged");
    }
    std::optional<StoreLock> lock;
    if (StoreLock::take(storePath, lock, reason) != StoreLock::Outcome::Taken) {
        return fail("preferences store " + oneLineQuoted(storePath) + " " + reason +
                    "; it was left unchanged");
    }
    std::error_code ec;
    const fs::path folder = StoreBackups::folderOf(storePath);
    const std::string now = toText(localNowReal());
    fs::path replaced = folder / ("replaced-" + now.substr(0, 10) + "_" + now.substr(11, 2) + "-" +
                                  now.substr(14, 2) + "-" + now.substr(17, 2) + ".db");
    if (fs::file_size(storePath, ec) > 0 && !ec) {
        fs::copy_file(storePath, replaced, fs::copy_options::overwrite_existing, ec);
        if (!ec && fs::exists(storePath + "-wal")) {
            fs::copy_file(storePath + "-wal", replaced.string() + "-wal",
                          fs::copy_options::overwrite_existing, ec);
        }
        if (ec)
            return fail("the store cannot be kept aside (" + ec.message() + "); nothing changed");
    }
    const std::string partial = storePath + ".restoring";
    fs::copy_file(chosen.path, partial, fs::copy_options::overwrite_existing, ec);
    if (ec) return fail("backup cannot be copied (" + ec.message() + "); nothing changed");
    // A log of the old file would be replayed into the restored one.
    fs::remove(storePath + "-wal", ec);
    fs::remove(storePath + "-shm", ec);
    fs::rename(partial, storePath, ec);
    if (ec) return fail("backup cannot be put in place (" + ec.message() + ")");
    std::cout << "restored backup " << number << " of " << toText(DateTime{chosen.time}) << " ("
              << progressOf(storePath) << ") into " << oneLineQuoted(storePath) << '\n';
    return 0;
}

std::string BackupCommands::hintFor(const std::string& storePath) {
    const auto count = StoreBackups::list(storePath).size();
    if (count == 0) return "";
    return "; it has " + std::to_string(count) +
           " backups: slime --list-backups shows them, slime --restore-backup 1 restores the "
           "newest";
}

}  // namespace slime
