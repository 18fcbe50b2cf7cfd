/*
 * Holds two process-wide flags, both false until set, behind static accessors; they are plain
 * bools, so calls from several threads need outside ordering.
 */
#include "platform/store/StorageDurability.h"

namespace slime {

namespace {
bool evictableStorage = false;
bool lossyClose = false;
}  // namespace

void StorageDurability::setEvictable(bool evictable) { evictableStorage = evictable; }

bool StorageDurability::evictable() { return evictableStorage; }

void StorageDurability::setCloseMayLoseWrites(bool mayLose) { lossyClose = mayLose; }

bool StorageDurability::closeMayLoseWrites() { return lossyClose; }

}  // namespace slime
