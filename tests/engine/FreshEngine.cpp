#include "FreshEngine.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/io/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Random.h"
#include "engine/platform/SocialPostAnswers.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UrlLauncher.h"

#include <gtest/gtest.h>

namespace engine_testing {

void resetEngine()
{
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    director->setRenderContext(nullptr);
    director->setFrameSize(640.f, 1136.f);
    director->setDesignResolutionSize(640.f, 1136.f);
    eng::AutoreleasePool::current().drain();

    eng::SpriteFrameCache::getInstance().removeSpriteFrames();
    eng::TextureCache::getInstance().removeAllTextures();
    eng::FileUtils::getInstance().setResourceRoot(PEACE_TEST_RESOURCES);
    eng::Clock::install(nullptr);
    eng::Random::getInstance().useSystemSource();
    eng::AudioEngine::install(nullptr);
    eng::ui::TextInput::install(nullptr);
    eng::ui::UrlLauncher::install(nullptr);
    eng::platform::SocialPostAnswers::getInstance().clear();
}

namespace {

class FreshEngineForEachTest final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { resetEngine(); }
    void OnTestEnd(const ::testing::TestInfo&) override { resetEngine(); }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEngineForEachTest);
    return true;
}();

} // namespace

} // namespace engine_testing
