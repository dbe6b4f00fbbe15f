/*
 * Runs the engine reset around each test through a GoogleTest listener that a static initializer
 * appends before main starts.
 */
#include "FreshEngine.h"

#include "engine/io/FileUtils.h"
#include "engine/platform/EngineReset.h"

#include <gtest/gtest.h>

namespace engine_testing {

void resetEngine()
{
    eng::platform::resetEngine();
    eng::FileUtils::getInstance().setResourceRoot(PEACE_TEST_RESOURCES);
}

namespace {

class FreshEngineForEachTest final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { resetEngine(); }
    void OnTestEnd(const ::testing::TestInfo&) override { resetEngine(); }
};

// The listener list takes ownership of the appended object, so nothing here deletes it.
const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEngineForEachTest);
    return true;
}();

} // namespace

} // namespace engine_testing
