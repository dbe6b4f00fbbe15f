#pragma once
// A NativeHost that keeps every call as one line of text, for tests of what the
// game asks of its host.

#include "services/NativeHost.h"
#include "services/NativeLink.h"

#include <memory>
#include <string>
#include <vector>

namespace fixture {

class HostCallLog : public NativeHost {
public:
    void launchUrl(const std::string& url) override { calls.push_back("url " + url); }
    void launchTwitter(const std::string& text, const std::string& image, int first, int kind) override
    {
        calls.push_back("post " + text + " " + image + " " + std::to_string(first) + " " + std::to_string(kind));
    }
    void sendAppView(const std::string& screen) override { calls.push_back("screen " + screen); }
    void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                   const std::string& value) override
    {
        calls.push_back("event " + category + " " + action + " " + label + " " + value);
    }
    float getDeviceDensity() override { return 2.0f; }

    std::vector<std::string> calls;
};

// Installs a fresh recorder for the life of the object.
struct InstalledCallLog {
    InstalledCallLog() : host(std::make_shared<HostCallLog>()) { NativeLink::setHost(host); }
    ~InstalledCallLog() { NativeLink::setHost(nullptr); }
    std::shared_ptr<HostCallLog> host;
};

} // namespace fixture
