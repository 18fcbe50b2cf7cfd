/*
 * Copies a store into a sorted map, reading each key with the getter of its own kind, since
 * another getter would answer only its default.
 */
#include "platform/store/PrefsContent.h"

namespace slime {

std::map<std::string, PrefsValue> contentOf(const PrefsStore& store) {
    std::map<std::string, PrefsValue> values;
    for (const std::string& key : store.keys()) {
        // Keys just listed are present, so kindOf has a value here.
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

}  // namespace slime
