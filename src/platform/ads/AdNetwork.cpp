/*
 * Holds the process-wide network pointer, which stays null until setCurrent gives it one.
 */
#include "platform/ads/AdNetwork.h"

namespace slime {

namespace {

AdNetwork* installedNetwork = nullptr;

}  // namespace

AdNetwork* AdNetwork::current() { return installedNetwork; }

void AdNetwork::setCurrent(AdNetwork* network) { installedNetwork = network; }

}  // namespace slime
