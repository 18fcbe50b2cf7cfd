#pragma once

namespace slime {

// Whether the saves sit on storage that may be cleared without the player asking for it: a
// browser that refused the page persistent storage may drop it with the site's other data when
// space runs short. Only the front end that knows sets it; the native game's files never are.
class StorageDurability {
public:
    static void setEvictable(bool evictable);
    static bool evictable();

    // Whether a close of the game may end before its last write reaches storage, as a page's
    // does: the browser can drop what it is still writing when the page goes. The game then
    // flushes at every save, so a close loses at most one save period. Only such a front end
    // sets it; the native game's close flushes before it exits.
    static void setCloseMayLoseWrites(bool mayLose);
    static bool closeMayLoseWrites();
};

}  // namespace slime
