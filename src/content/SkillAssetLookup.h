#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/DataEntry.h"
#include "platform/text/OneLineText.h"

namespace slime {

// Designer data fields that name skill assets (slime or boss skills) by BaseID. An id that no
// asset of the list has is a DataError naming the file, the entry and the field.
class SkillAssetLookup {
public:
    // The asset that `field` of `entry` names; nullptr when the field is absent or null.
    template <class Asset>
    static const Asset* find(const DataEntry& entry, std::string_view field,
                             const std::vector<std::unique_ptr<Asset>>& assets) {
        const auto id = entry.optionalText(field);
        return id ? byId(entry, field, *id, assets, "") : nullptr;
    }

    // The assets that the list `field` of `entry` names, in its order.
    template <class Asset>
    static std::vector<const Asset*> findAll(const DataEntry& entry, std::string_view field,
                                             const std::vector<std::unique_ptr<Asset>>& assets) {
        std::vector<const Asset*> found;
        const auto ids = entry.textList(field);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            found.push_back(
                byId(entry, field, ids[i], assets, "element " + std::to_string(i) + ": "));
        }
        return found;
    }

private:
    template <class Asset>
    static const Asset* byId(const DataEntry& entry, std::string_view field, const std::string& id,
                             const std::vector<std::unique_ptr<Asset>>& assets,
                             const std::string& where) {
        for (const auto& asset : assets) {
            if (asset->BaseID == id) return asset.get();
        }
        entry.fail(field, where + "no skill has the id " + oneLineQuoted(id));
    }
};

}  // namespace slime
