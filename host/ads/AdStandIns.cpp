/*
 * Hands AdNetworks one shared object for each network, replacing whatever module was set.
 */
#include "host/ads/AdStandIns.h"

#include "host/ads/ImobileStandIn.h"
#include "host/ads/NendStandIn.h"

#include <memory>

void AdStandIns::install()
{
    AdNetworks::setImobile(std::make_shared<ImobileStandIn>());
    AdNetworks::setNend(std::make_shared<NendStandIn>());
}
