/*
 * Assembles the designer data of one folder into a GameContent and caches it per folder. load runs
 * the loaders in dependency order, and readGameLists then resolves the ids of game.json into
 * pointers to the definitions already loaded. The content owns those definitions, so every such
 * pointer lasts only as long as the content does. forDirectory keeps what it loads until
 * forgetLoaded, while validateDesignerData loads a throwaway copy just to learn of a fault.
 */
#include "content/GameContent.h"

#include <map>

#include "content/BossLoader.h"
#include "content/BossSkillLoader.h"
#include "content/CitiaoLoader.h"
#include "content/DataError.h"
#include "content/DataReader.h"
#include "content/SkillAssetLookup.h"
#include "content/SkillLoader.h"
#include "content/SpeciesLoader.h"
#include "platform/text/OneLineText.h"

namespace slime {

namespace {

// The skills the registry holds and the dialog offers, each once.
void readUsableSkills(const DataEntry& game, GameContent& content) {
    // The pointers lead into content.skills, which must therefore be loaded before this runs.
    content.usableskilllist = SkillAssetLookup::findAll(game, "usableskilllist", content.skills);
    // The registry keeps one skill per id: a second mention would be dropped unseen.
    std::map<const unitskillBase*, std::size_t> elementOf;
    for (std::size_t i = 0; i < content.usableskilllist.size(); ++i) {
        // Elements are compared by address: if elements 1 and 4 name the same skill, the emplace
        // for 4 fails and the error names element 1.
        if (auto [it, added] = elementOf.emplace(content.usableskilllist[i], i); !added) {
            game.fail("usableskilllist", "element " + std::to_string(i) + ": is already element " +
                                             std::to_string(it->second));
        }
    }
}

void readColours(const DataEntry& game, GameContent& content) {
    const auto texts = game.textList("ctcolors");
    if (texts.empty()) game.fail("ctcolors", "needs at least one colour");
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto colour = Color::fromHex(texts[i]);
        if (!colour) {
            game.fail("ctcolors", "element " + std::to_string(i) + ": " + oneLineQuoted(texts[i]) +
                                      " is not a colour \"#rrggbb\"");
        }
        content.ctcolors.push_back(*colour);
    }
}

// Whether each path names a node can only be known in the built scene; the tutorial passes
// over one that names nothing.
void readGuideList(const DataEntry& game, GameContent& content) {
    content.guideList = game.textList("guideList");
    for (std::size_t i = 0; i < content.guideList.size(); ++i) {
        if (content.guideList[i].empty())
            game.fail("guideList", "element " + std::to_string(i) + ": an empty path");
    }
    content.guideCaptions = game.textList("guideCaptions");
    // Captions belong to targets by position, so the two lists must be equally long; 5 targets
    // with 4 captions are refused.
    if (content.guideCaptions.size() != content.guideList.size()) {
        game.fail("guideCaptions", "holds " + std::to_string(content.guideCaptions.size()) +
                                       " captions for the " +
                                       std::to_string(content.guideList.size()) + " targets");
    }
    for (std::size_t i = 0; i < content.guideCaptions.size(); ++i) {
        if (content.guideCaptions[i].empty())
            game.fail("guideCaptions", "element " + std::to_string(i) + ": an empty caption");
    }
}

void readGameLists(const std::string& dir, GameContent& content) {
    const DataReader reader(dir, "game.json");
    const DataEntry game = reader.object();
    game.onlyFields({"udslist", "usableskilllist", "ctcolors", "guideList", "guideCaptions"});
    std::map<std::string, const UnitDataStatic*> byId;
    for (const auto& definition : content.species) {
        // The map borrows the definitions from content.species, which has to be filled first.
        byId.emplace(definition->BaseID, definition.get());
    }
    const auto ids = game.textList("udslist");
    if (ids.empty()) {
        game.fail("udslist", "needs at least the starting species");
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto found = byId.find(ids[i]);
        if (found == byId.end()) {
            game.fail("udslist", "element " + std::to_string(i) + ": no species has the id " +
                                     oneLineQuoted(ids[i]));
        }
        // Follows the order of the ids in the file, not that of content.species.
        content.udslist.push_back(found->second);
    }
    readUsableSkills(game, content);
    readColours(game, content);
    readGuideList(game, content);
}

// Every folder read for the scenes, kept for the life of the process: records of an earlier
// scene may still point into it.
std::map<std::string, std::unique_ptr<GameContent>>& loadedContents() {
    static std::map<std::string, std::unique_ptr<GameContent>> loaded;
    return loaded;
}

}  // namespace

std::unique_ptr<GameContent> GameContent::load(const std::string& dir) {
    auto content = std::make_unique<GameContent>();
    content->skills = SkillLoader::load(dir);
    content->bossskills = BossSkillLoader::load(dir);
    // Species are read against the skills, so the skills come first.
    content->species = SpeciesLoader::load(dir, content->skills);
    readGameLists(dir, *content);
    std::vector<const BossSkillBase*> bossSkills;
    for (const auto& skill : content->bossskills) bossSkills.push_back(skill.get());
    // Comes before the bosses because the number of kinds caps each boss's CitiaoNum.
    content->citiaos = CitiaoLoader::load(dir);
    content->bosses = BossLoader::load(dir, bossSkills, content->citiaos.size());
    return content;
}

const GameContent& GameContent::forDirectory(const std::string& dir) {
    // Looking up a new folder inserts an empty slot. If load throws, the slot stays empty and the
    // next call tries again; once filled, later calls return the same object without reading the
    // files.
    std::unique_ptr<GameContent>& content = loadedContents()[dir];
    if (!content) {
        content = load(dir);
    }
    return *content;
}

// Destroys every cached content, so references from forDirectory and pointers into them must no
// longer be in use.
void GameContent::forgetLoaded() { loadedContents().clear(); }

// The pointers are borrowed and end with this content.
std::vector<const UnitDataStatic*> GameContent::speciesList() const {
    std::vector<const UnitDataStatic*> list;
    list.reserve(species.size());
    for (const auto& definition : species) {
        list.push_back(definition.get());
    }
    return list;
}

// Keeps the loader's order, in which each bossid equals its index, so element 3 is the boss with
// id 3.
std::vector<const BossDataStatic*> GameContent::bossList() const {
    std::vector<const BossDataStatic*> list;
    list.reserve(bosses.size());
    for (const auto& definition : bosses) {
        list.push_back(definition.get());
    }
    return list;
}

std::optional<std::string> validateDesignerData(const std::string& dir) {
    try {
        // The loaded content is dropped at once and the cache is left untouched, so a folder can
        // be checked again after its files change.
        GameContent::load(dir);
    } catch (const DataError& fault) {
        // Only a DataError becomes a message; any other exception passes on to the caller.
        return fault.what();
    }
    return std::nullopt;
}

}  // namespace slime
