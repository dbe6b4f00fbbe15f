// What every test program shares: SDL points at its dummy drivers (a caller's own
// choice is kept), and the frame's autorelease pool is drained after each test, as
// the director does after each frame, so objects a test made and let go are freed
// before the next test and leak checks see only real leaks.
#include "engine/base/AutoreleasePool.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

class DrainPoolAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& /*test*/) override { eng::AutoreleasePool::current().drain(); }
};

const bool environmentReady = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::UnitTest::GetInstance()->listeners().Append(new DrainPoolAfterEachTest);
    return true;
}();

} // namespace
