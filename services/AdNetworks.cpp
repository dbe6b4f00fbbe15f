/*
 * Holds one replaceable module for each network, created as a silent one on first use, so callers
 * always get a valid reference.
 */
#include "services/AdNetworks.h"

namespace {

std::shared_ptr<ImobileModule>& installedImobile()
{
    static std::shared_ptr<ImobileModule> module = std::make_shared<ImobileModule>();
    return module;
}

std::shared_ptr<NendModule>& installedNend()
{
    static std::shared_ptr<NendModule> module = std::make_shared<NendModule>();
    return module;
}

} // namespace

void AdNetworks::setImobile(std::shared_ptr<ImobileModule> module)
{
    // The previous module is freed here unless someone else still holds it, so references to it
    // should not be kept.
    installedImobile() = module ? std::move(module) : std::make_shared<ImobileModule>();
}

void AdNetworks::setNend(std::shared_ptr<NendModule> module)
{
    installedNend() = module ? std::move(module) : std::make_shared<NendModule>();
}

ImobileModule& AdNetworks::imobile() { return *installedImobile(); }

NendModule& AdNetworks::nend() { return *installedNend(); }
