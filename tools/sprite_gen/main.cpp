// sprite_gen [DATA_DIR]: draws every picture the designer data names into DATA_DIR/sprites/
// (default: the project's data/). Species get a friendly slime each, bosses a bigger creature
// each, the interface its icons and button backgrounds, and the web app its icons (into
// DATA_DIR/web/icons/). The output is committed; run this again after adding a species or a
// boss. The same names always give the same pixels.
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "AppIcons.h"
#include "BossPainter.h"
#include "InterfacePictures.h"
#include "SlimePainter.h"
#include "platform/json/Json.h"

namespace slime::sprites {
namespace {

namespace fs = std::filesystem;

// Where a name was found, which decides the painter that draws it.
enum class Kind { slime, boss, other };

// Every string member named "sprite" anywhere in a JSON document.
void collectSprites(const JsonValue& value, Kind kind, std::map<std::string, Kind>& out) {
    for (const auto& [member, inner] : value.members()) {
        if (member == "sprite" && inner.asString() != nullptr) {
            // A name already in the map keeps its first kind, so a picture shared by several
            // entries is drawn once.
            out.emplace(*inner.asString(), kind);
        }
        // Searches every member, even one named "sprite": if that holds an object instead of a
        // string, names nested inside it are still found.
        collectSprites(inner, kind, out);
    }
    for (const auto& item : value.items()) {
        collectSprites(item, kind, out);
    }
}

// Accepts a lower-case stem of at least one character before ".png": "a.png" passes, ".png" is too
// short. Slashes and further dots fail, so a name such as "../a.png" cannot lead out of the
// sprites folder.
bool plainName(const std::string& name) {
    return name.size() > 4 && name.ends_with(".png") &&
           std::all_of(name.begin(), name.end() - 4, [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
           });
}

// Writes every picture; the exit status.
int writeAll(const fs::path& data) {
    std::map<std::string, Kind> wanted;
    std::error_code error;
    // Looks only at the folder itself, not below it. If the folder cannot be opened, the error
    // code is set and the loop runs zero times, which the check after it reports.
    for (const auto& file : fs::directory_iterator(data, error)) {
        if (file.path().extension() != ".json") {
            continue;
        }
        std::ifstream in(file.path());
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        std::string why;
        const auto document = parseJson(text, &why);
        // One malformed file ends the run before any picture is drawn, since all names are
        // gathered first.
        if (!document) {
            std::cerr << "sprite_gen: " << file.path().string() << ": " << why << '\n';
            return 1;
        }
        const std::string stem = file.path().stem().string();
        collectSprites(*document,
                       stem == "species"  ? Kind::slime
                       : stem == "bosses" ? Kind::boss
                                          : Kind::other,
                       wanted);
    }
    if (error) {
        std::cerr << "sprite_gen: cannot read " << data.string() << ": " << error.message() << '\n';
        return 1;
    }
    const fs::path out = data / "sprites";
    const fs::path icons = data / "web" / "icons";
    for (const auto& folder : {out, icons}) {
        // A false result alone is no failure: create_directories also returns false when the
        // folder already exists, so the error code has to decide.
        if (!fs::create_directories(folder, error) && error) {
            std::cerr << "sprite_gen: cannot make " << folder.string() << ": " << error.message()
                      << '\n';
            return 1;
        }
    }
    int written = 0;
    // Counts only pictures that reached the disk. On false the callers stop with status 1, and
    // pictures saved earlier stay there.
    auto save = [&](const fs::path& path, const Picture& picture) {
        if (!picture.save(path)) {
            std::cerr << "sprite_gen: cannot write " << path.string() << ": " << IMG_GetError()
                      << '\n';
            return false;
        }
        ++written;
        return true;
    };
    // Interface pictures and app icons are drawn whether or not the data names them.
    for (const auto& [name, draw] : InterfacePictures::all()) {
        if (!save(out / name, draw())) {
            return 1;
        }
    }
    for (const auto& [name, draw] : AppIcons::all()) {
        if (!save(icons / name, draw())) {
            return 1;
        }
    }
    for (const auto& [name, kind] : wanted) {
        // These were saved above. Drawing them again by kind would overwrite them with a different
        // picture, so the skip must come before the painter is chosen.
        if (InterfacePictures::all().contains(name)) {
            continue;
        }
        if (!plainName(name)) {
            std::cerr << "sprite_gen: '" << name
                      << "' is not a picture name of the form [a-z0-9_]+.png\n";
            return 1;
        }
        // An empty result means that the painter does not know the name; the run then stops rather
        // than saving a placeholder.
        const std::optional<Picture> picture = kind == Kind::slime  ? SlimePainter::draw(name)
                                               : kind == Kind::boss ? BossPainter::draw(name)
                                                                    : InterfacePictures::tile(name);
        if (!picture) {
            std::cerr << "sprite_gen: boss picture '" << name
                      << "' shows no known creature: give it a kind and colours in "
                         "tools/sprite_gen/BossPainter.cpp\n";
            return 1;
        }
        if (!save(out / name, *picture)) {
            return 1;
        }
    }
    std::cout << "sprite_gen: " << written << " pictures in " << out.string() << " and "
              << icons.string() << '\n';
    return 0;
}

}  // namespace
}  // namespace slime::sprites

// Only the first argument is used. Without one, the folder is SLIME_DATA_DIR, fixed when the tool
// is built.
int main(int argc, char** argv) {
    return slime::sprites::writeAll(argc > 1 ? std::filesystem::path(argv[1])
                                             : std::filesystem::path(SLIME_DATA_DIR));
}
