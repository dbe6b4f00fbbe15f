#pragma once
// A host bridge that remembers what the game reported, for tests of analytics and
// ad set-up. Install it with NativeLink::setHost. The fixture's analytics rows
// carry their own number as the value, so `events` lists the rows reported; with
// the game's own table, `labels` tells the rows apart.

#include "services/NativeHost.h"
#include "services/NativeLink.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace fixture {

class RecordingHost : public NativeHost {
public:
    void sendEvent(const std::string&, const std::string&, const std::string& label, const std::string& value) override
    {
        labels.push_back(label);
        events.push_back(std::atoi(value.c_str()));
    }
    void launchTwitter(const std::string&, const std::string& image, int first, int kind) override
    {
        posts.push_back({image, first, kind});
    }
    void initAd() override { ++adInits; }
    void initGoogleAnalytics() override { ++analyticsInits; }
    void launchUrl(const std::string& url) override { urls.push_back(url); }
    void bannerAdHidden(bool hidden) override { adCalls.push_back(hidden ? "banner hidden" : "banner shown"); }
    void wallAdHidden(bool hidden) override { adCalls.push_back(hidden ? "wall hidden" : "wall shown"); }
    void wallAdOpenMenu() override { adCalls.push_back("wall menu"); }

    struct Post {
        std::string image;
        int first = 0;
        int kind = 0;
    };
    std::vector<int> events;
    std::vector<Post> posts;
    std::vector<std::string> labels;
    std::vector<std::string> urls;
    std::vector<std::string> adCalls;
    int adInits = 0;
    int analyticsInits = 0;
};

// Installs a fresh recorder and returns it (the link keeps it alive).
inline std::shared_ptr<RecordingHost> installRecordingHost()
{
    auto host = std::make_shared<RecordingHost>();
    NativeLink::setHost(host);
    return host;
}

} // namespace fixture
