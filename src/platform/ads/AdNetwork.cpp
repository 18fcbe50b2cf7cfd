/*
 * Keeps the process-wide network pointer in InstalledService, which both accessors go through.
 */
#include "platform/ads/AdNetwork.h"

#include "platform/engine/InstalledService.h"

namespace slime {

AdNetwork* AdNetwork::current() { return InstalledService<AdNetwork>::installed(); }

void AdNetwork::setCurrent(AdNetwork* network) { InstalledService<AdNetwork>::install(network); }

}  // namespace slime
