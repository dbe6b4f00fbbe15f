// The demo program: the same hosts as the game (`peace-demo --headless --script -`
// drives it from a script), with the demo scene instead of the game.

#include "DemoScenes.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/ProgramName.h"
#include "engine/platform/Application.h"
#include "engine/platform/Host.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "host/CommandLine.h"

namespace {

// Sets up the screen and the first scene once at launch, then stops and restarts the director and
// the audio together as the program leaves and returns to the foreground.
class DemoApp final : public eng::Application {
public:
    bool applicationDidFinishLaunching() override
    {
        eng::Director* director = eng::Director::getInstance();
        const eng::Size window = director->getFrameSize();
        // A 640 by 960 window gives 0.6667 and counts as wide, while 640 by 1136 gives 0.563 and
        // gets the taller design. The height test avoids dividing by zero.
        const bool wide = window.height > 0.f && window.width / window.height > 0.666f;
        director->setDesignResolutionSize(640.f, wide ? 960.f : 1136.f);
        // Both sheets load before the scene is built, because its buttons and animated guard look
        // up their frames by name.
        eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Images/tex_ui_other.plist");
        eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Images/character/tex_guard_01.plist");
        director->runWithScene(DemoMainLayer::createScene());
        return true;
    }
    void applicationDidEnterBackground() override
    {
        eng::Director::getInstance()->pause();
        eng::AudioEngine::getInstance().pauseAll();
    }
    void applicationWillEnterForeground() override
    {
        eng::Director::getInstance()->resume();
        eng::AudioEngine::getInstance().resumeAll();
    }
};

} // namespace

int main(int argc, char** argv)
{
    eng::setProgramName("peace-demo");
    const CommandLineResult parsed = parseCommandLine(argc, argv);
    // When the command line is already answered, its status ends the program before any host
    // starts.
    if (const auto status = answerWithoutRunning(parsed)) return *status;
    DemoApp demo;
    return eng::platform::runHost(parsed.options.run, demo);
}
