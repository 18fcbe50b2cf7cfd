#include "app/SaveTransfer.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/store/SaveText.h"
#include "platform/store/SqlitePrefsStore.h"
#include "platform/text/OneLineText.h"
#include "platform/time/DateTime.h"

namespace slime {
namespace {

namespace fs = std::filesystem;

// Far above any save play can make; a bigger file is not read into memory.
constexpr std::uintmax_t kMaxTextBytes = 64u << 20;

int refuse(const std::string& line) {
    std::cerr << "slime: " << line << '\n';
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

SaveText::Values valuesOf(const PrefsStore& store) {
    SaveText::Values values;
    for (const std::string& key : store.keys()) {
        switch (*store.kindOf(key)) {
            case PrefsKind::Int:
                values.emplace(key, store.getInt(key));
                break;
            case PrefsKind::Float:
                values.emplace(key, store.getFloat(key));
                break;
            case PrefsKind::Text:
                values.emplace(key, store.getString(key));
                break;
        }
    }
    return values;
}

// Written beside `path` and renamed into place, so a cut-short write never leaves half a text
// under the name.
bool writeWhole(const std::string& path, const std::string& text, std::string& error) {
    const std::string temporary = path + ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            error = "cannot write " + oneLineQuoted(path);
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        error = "cannot write " + oneLineQuoted(path) + " (" + ec.message() + ")";
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

std::optional<std::string> readWhole(const std::string& path, std::string& error) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) {
        error = "cannot read " + oneLineQuoted(path) + " (" + ec.message() + ")";
        return std::nullopt;
    }
    if (size > kMaxTextBytes) {
        error = oneLineQuoted(path) + " is too big to be a save text";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in && !in.eof()) {
        error = "cannot read " + oneLineQuoted(path);
        return std::nullopt;
    }
    return text;
}

std::string shown(const SaveText::Values& values, const std::string& key) {
    const auto found = values.find(key);
    if (found == values.end()) return "-";
    if (const int* whole = std::get_if<int>(&found->second)) return std::to_string(*whole);
    if (const float* real = std::get_if<float>(&found->second)) return std::to_string(*real);
    return oneLineQuoted(std::get<std::string>(found->second));
}

// "<store>.replaced-2026-12-24_09-30-00.txt"
std::string keptPathOf(const std::string& storePath) {
    std::string stamp = toText(localNowReal());
    for (char& c : stamp) {
        if (c == ' ') c = '_';
        if (c == ':') c = '-';
    }
    return storePath + ".replaced-" + stamp + ".txt";
}

bool confirmed(std::istream& in, std::ostream& out) {
    out << "Replace the save with it? Type y to go on: " << std::flush;
    std::string answer;
    std::getline(in, answer);
    return answer == "y" || answer == "Y";
}

}  // namespace

int SaveTransfer::exportTo(const AppOptions& options) {
    std::string error;
    auto store = openExisting(storePathOf(options), error);
    if (!store) return refuse(error);
    if (!writeWhole(*options.exportPath, SaveText::write(valuesOf(*store)), error)) {
        return refuse(error);
    }
    return 0;
}

int SaveTransfer::importFrom(const AppOptions& options, std::istream& in, std::ostream& out) {
    const std::string& file = *options.importPath;
    std::string error;
    const auto text = readWhole(file, error);
    if (!text) return refuse(error);
    auto read = SaveText::read(*text);
    if (auto* reason = std::get_if<std::string>(&read)) {
        return refuse("cannot import " + oneLineQuoted(file) + ": " + *reason +
                      "; nothing changed");
    }
    auto& values = std::get<SaveText::Values>(read);
    out << "The save text holds " << values.size() << " keys: boss " << shown(values, "bossdata")
        << ", Exp " << shown(values, "Exp") << ", saved " << shown(values, "systemtime") << '\n';
    if (!options.assumeYes && !confirmed(in, out)) {
        return refuse("import cancelled; nothing changed");
    }
    // Opened only now: even a look at the store writes to it (its trial write).
    const std::string storePath = storePathOf(options);
    auto store = SqlitePrefsStore::open(storePath, &error);
    if (!store) return refuse(error);
    const std::string kept = keptPathOf(storePath);
    if (!writeWhole(kept, SaveText::write(valuesOf(*store)), error)) {
        return refuse(error + "; the save was not replaced");
    }
    if (!store->replaceAll(std::move(values), error)) return refuse(error);
    out << "Imported; the replaced save is kept in " << oneLineQuoted(kept) << '\n';
    return 0;
}

}  // namespace slime
