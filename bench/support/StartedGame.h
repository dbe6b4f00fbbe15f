#pragma once
// A game past its tutorials on the built resources, for benchmarks of the main
// screen: a fresh save folder, the built data and sheets, a silent audio back end
// and a virtual clock.

#include <memory>
#include <string>

namespace eng {
class VirtualClock;
}

namespace bench {

struct StartedGame {
    std::string saveDir;
    std::shared_ptr<eng::VirtualClock> clock;

    // Sets everything up; the current area is `area`, raids are live there.
    static StartedGame create(int area);
    // Removes the save folder.
    void cleanUp() const;
};

} // namespace bench
