// The headless driver reading arbitrary input as a script, against a target that
// does nothing: every line is answered, nothing crashes or grows without bound.
#include "engine/platform/ScriptDriver.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace {

class NothingTarget final : public eng::platform::ScriptTarget {
public:
    void runFrame() override {}
    void touchDown(int, eng::Vec2) override {}
    void touchMove(int, eng::Vec2) override {}
    void touchUp(int, eng::Vec2) override {}
    void backKey() override {}
    std::string enterBackground() override { return {}; }
    void enterForeground() override {}
    void advanceClock(double) override {}
    std::string saveShot(const std::string&) override { return {}; }
    std::string saveDump(const std::string&, const std::vector<std::string>&) override { return {}; }
    std::string typeText(const std::string&) override { return {}; }
    void queueSocialPostAnswer(bool) override {}
    std::string quit() override { return {}; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)eng::platform::parseScriptLine(text);
    (void)eng::platform::quotedForError(text);
    NothingTarget target;
    std::ostringstream answers;
    eng::platform::ScriptDriver driver(target, answers);
    std::istringstream script(text);
    driver.run(script);
    return 0;
}
