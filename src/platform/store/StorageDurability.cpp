#include "platform/store/StorageDurability.h"

namespace slime {

namespace {
bool evictableStorage = false;
}  // namespace

void StorageDurability::setEvictable(bool evictable) { evictableStorage = evictable; }

bool StorageDurability::evictable() { return evictableStorage; }

}  // namespace slime
