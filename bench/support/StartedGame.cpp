#include "support/StartedGame.h"

#include "engine/audio/SilentAudioEngine.h"
#include "engine/io/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Random.h"
#include "engine/scene/SpriteFrameCache.h"
#include "state/ResoucesManager.h"
#include "state/StorageManager.h"

#include <cstdlib>
#include <filesystem>

namespace bench {

namespace {

constexpr long long kStartMs = 1767225600000; // 2026-01-01

void writeStartedGame(ResoucesManager& rm, int area, long long now)
{
    rm.setNowAreaNumber(area);
    rm.setGameMode(1);
    rm.clearButtonMask();
    for (int flag = 0; flag <= 4; ++flag)
        rm.setGameFlag(flag, 1);
    for (int a = 0; a <= 13; ++a) {
        rm.setAreaLevel(a, 1);
        rm.setAreaEventFlag(a, a <= area);
    }
    rm.setVitalityTime(now);
    rm.setVitalityGage(rm.getVitalityGageMax());
    rm.setMotivationTime(now);
    rm.setPeaceTime(now);
    rm.setPeaceCount(rm.getInitPeaceCount());
    rm.setEnemyTime(now + 3600000);
    rm.setAreaFortHp(rm.getAreaFortHpMax(area));
    rm.initTwitterTime();
}

} // namespace

StartedGame StartedGame::create(int area)
{
    StartedGame game;
    std::string pattern = (std::filesystem::temp_directory_path() / "peace-bench-XXXXXX").string();
    game.saveDir = (mkdtemp(pattern.data()) ? pattern : std::string("/tmp")) + "/";
    game.clock = std::make_shared<eng::VirtualClock>(kStartMs);
    eng::Clock::install(game.clock);
    eng::Random::getInstance().seed(1);
    eng::FileUtils::getInstance().setResourceRoot(PEACE_BENCH_RESOURCES);
    eng::FileUtils::getInstance().setWritablePath(game.saveDir);
    StorageManager::getInstance()->setDirectory(game.saveDir);
    eng::AudioEngine::install(std::make_unique<eng::SilentAudioEngine>());
    auto* rm = ResoucesManager::getInstance();
    rm->loadData();
    eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Images/tex_ui_main.plist");
    writeStartedGame(*rm, area, kStartMs);
    return game;
}

void StartedGame::cleanUp() const
{
    std::error_code ignored;
    std::filesystem::remove_all(saveDir, ignored);
}

} // namespace bench
