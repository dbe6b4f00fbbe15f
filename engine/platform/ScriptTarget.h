#pragma once
// What a script drives: the headless host implements it on the running game,
// tests implement it with a recorder. Each call that can fail answers with the
// reason, or an empty text when it worked.

#include "engine/base/Geometry.h"
#include "engine/event/Event.h"

#include <string>
#include <vector>

namespace eng::platform {

class ScriptTarget {
public:
    virtual ~ScriptTarget() = default;

    // Runs one frame of 1/60 s: game time and the virtual clock move on.
    virtual void runFrame() = 0;

    virtual void touchDown(int finger, Vec2 designPoint) = 0;
    virtual void touchMove(int finger, Vec2 designPoint) = 0;
    virtual void touchUp(int finger, Vec2 designPoint) = 0;
    virtual void backKey() = 0;
    // One of the game's keys (digits, arrows, Space, Enter, O), pressed and released.
    virtual void pressKey(KeyCode /*code*/) {}
    // A file dropped onto the window.
    virtual void dropFile(const std::string& /*path*/) {}

    // Answers why the game's state did not reach the disk, if it did not.
    virtual std::string enterBackground() = 0;
    virtual void enterForeground() = 0;
    // The wall clock jumps without frames being run (time spent away).
    virtual void advanceClock(double seconds) = 0;

    virtual std::string saveShot(const std::string& path) = 0;
    // The nodes of `classesLeftOut` are left out of the dump with their subtrees.
    virtual std::string saveDump(const std::string& path, const std::vector<std::string>& classesLeftOut) = 0;
    // Types into the text field being edited, then ends its editing.
    virtual std::string typeText(const std::string& text) = 0;
    // How the host answers the next social post.
    virtual void queueSocialPostAnswer(bool succeeds) = 0;
    // The run ends: the game saves as when the window is closed; answers why that
    // save did not reach the disk, if it did not.
    virtual std::string quit() = 0;
    // The program dies here as a crash or a flat battery ends it: nothing more is
    // saved. Saves already handed to a background writer reach the disk first, so a
    // run killed at a given frame leaves the same files every time. Does not return
    // on a real host; a recorder may.
    virtual void crash() {}
    // Why the game's own exit was refused since the last call (its save failed; the
    // game stays open); empty when none was.
    virtual std::string takeRefusedExit() { return {}; }
    // The game ended the run by itself (its exit flow); no further command runs.
    [[nodiscard]] virtual bool hasGameEnded() const { return false; }
};

} // namespace eng::platform
