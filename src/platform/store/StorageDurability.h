#pragma once

namespace slime {

// Whether the saves sit on storage that may be cleared without the player asking for it: a
// browser that refused the page persistent storage may drop it with the site's other data when
// space runs short. Only the front end that knows sets it; the native game's files never are.
class StorageDurability {
public:
    static void setEvictable(bool evictable);
    static bool evictable();
};

}  // namespace slime
