/*
 * Moves the whole preferences store into a text file and back. Export opens a store that already
 * exists, turns its contents into text and hands that to writeWholeFile. Import goes through
 * reading, checking, summary, question, opening and replacing in that order, so a failure in the
 * first steps returns before the store is opened. The helpers give back an empty result and fill
 * `error`; the two public methods turn that into one stderr line and exit status 1.
 */
#include "app/SaveTransfer.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "app/WholeFile.h"
#include "platform/store/PrefsContent.h"
#include "platform/store/SaveHistory.h"
#include "platform/store/SaveProgress.h"
#include "platform/store/SaveText.h"
#include "platform/store/SqlitePrefsStore.h"
#include "platform/text/OneLineText.h"
#include "platform/time/DateTime.h"
#include "scenes/SaveReads.h"
#include "state/SaveTextCheck.h"

namespace slime {
namespace {

namespace fs = std::filesystem;

// Far above any save play can make; a bigger file is not read into memory.
constexpr std::uintmax_t kMaxTextBytes = 64u << 20;

// Answers the failing exit status itself, so a caller prints and leaves in one statement.
int refuse(const std::string& line) {
    std::cerr << "slime: " << oneLine(line) << '\n';
    return 1;
}

std::string storePathOf(const AppOptions& options) {
    return options.storePath ? *options.storePath : defaultStorePath();
}

// The store as it is on disk; a missing store is not created just to be exported or kept.
std::unique_ptr<SqlitePrefsStore> openExisting(const std::string& path, std::string& error) {
    if (!fs::exists(path)) {
        error = "there is no preferences store at " + oneLineQuoted(path);
        return nullptr;
    }
    return SqlitePrefsStore::open(path, &error);
}

std::optional<std::string> readWhole(const std::string& path, std::string& error) {
    std::error_code ec;
    // The error_code overload turns a missing file or a directory into a message instead of an
    // exception.
    const auto size = fs::file_size(path, ec);
    if (ec) {
        error = "cannot read " + oneLineQuoted(path) + " (" + ec.message() + ")";
        return std::nullopt;
    }
    // The limit is 64 * 2^20 = 67108864 bytes; a file of exactly that size still passes.
    if (size > kMaxTextBytes) {
        error = oneLineQuoted(path) + " is too big to be a save text";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A failed open sets the fail bit without the end-of-file bit and is caught here; an empty
    // file passes as an empty text.
    if (!in && !in.eof()) {
        error = "cannot read " + oneLineQuoted(path);
        return std::nullopt;
    }
    return text;
}

bool confirmed(std::istream& in, std::ostream& out) {
    // Flushed by hand because the prompt ends without a newline and the answer is awaited right
    // after it.
    out << "Replace the save with it? Type y to go on: " << std::flush;
    std::string answer;
    // At the end of the input `answer` stays empty, which counts as no; so does anything but a
    // single y or Y, even "yes".
    std::getline(in, answer);
    return answer == "y" || answer == "Y";
}

}  // namespace

int SaveTransfer::exportTo(const AppOptions& options) {
    std::string error;
    auto store = openExisting(storePathOf(options), error);
    if (!store) return refuse(error);
    if (!writeWholeFile(*options.exportPath, SaveText::write(contentOf(*store)), error)) {
        return refuse(error);
    }
    return 0;
}

int SaveTransfer::importFrom(const AppOptions& options, std::istream& in, std::ostream& out) {
    const std::string& file = *options.importPath;
    std::string error;
    const auto text = readWhole(file, error);
    if (!text) return refuse(error);
    SaveReads::registerAll();
    auto read = SaveTextCheck::read(*text);
    if (auto* reason = std::get_if<std::string>(&read)) {
        return refuse("cannot import " + oneLineQuoted(file) + ": " + *reason +
                      "; nothing changed");
    }
    // A reference into `read`, not a copy: the summary has to be printed before replaceWith moves
    // the values away.
    auto& values = std::get<SaveText::Values>(read);
    out << "The save text holds " << values.size()
        << " keys: " << SaveProgress::of(values).describe() << '\n';
    // With --yes the question is skipped altogether and nothing is read from `in`.
    if (!options.assumeYes && !confirmed(in, out)) {
        return refuse("import cancelled; nothing changed");
    }
    // Opened only now: even a look at the store writes to it (its trial write).
    auto store = SqlitePrefsStore::open(storePathOf(options), &error);
    if (!store) return refuse(error);
    SaveHistory history(*store, [] { return localNowReal().seconds; });
    const auto kept = history.replaceWith(std::move(values), error);
    if (!kept) return refuse(error);
    out << "Imported";
    // An empty name is still a success, with no backup to mention; failure is the missing value
    // handled above.
    if (!kept->empty()) {
        out << "; the replaced save is kept as the backup " << oneLineQuoted(*kept)
            << " (slime --list-backups lists it)";
    }
    out << '\n';
    return 0;
}

}  // namespace slime
