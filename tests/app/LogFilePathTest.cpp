// The desktop game's log lands where the XDG base directories put a program's state.

#include "app/AppDelegate.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

struct Case {
    const char* stateHome; // null: unset
    const char* home;
    const char* expected;
};

// An empty string is set as an empty variable and not removed, which keeps the empty and unset
// cases apart.
void setOrUnset(const char* name, const char* value)
{
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

TEST(LogFilePath, FollowsXdgStateHomeOrFallsBackToTheHomeFolder)
{
    // setenv may overwrite or move what getenv points at, so the values are copied before the
    // first change; the optional remembers a variable that was not set.
    const char* savedState = std::getenv("XDG_STATE_HOME");
    const char* savedHome = std::getenv("HOME");
    const std::optional<std::string> keptState = savedState ? std::optional<std::string>(savedState) : std::nullopt;
    const std::optional<std::string> keptHome = savedHome ? std::optional<std::string>(savedHome) : std::nullopt;
    // An empty state folder counts as unset, and with no home folder either the path is empty.
    const Case cases[] = {
        {"/var/state", "/home/player", "/var/state/peace/peace.log"},
        {nullptr, "/home/player", "/home/player/.local/state/peace/peace.log"},
        {"", "/home/player", "/home/player/.local/state/peace/peace.log"},
        {"relative/state", "/home/player", "/home/player/.local/state/peace/peace.log"}, // not absolute: ignored
        {nullptr, nullptr, ""},
    };
    // One object serves all the cases, so logFilePath must read the environment at the call and
    // not at construction.
    const AppDelegate app;
    for (const Case& c : cases) {
        setOrUnset("XDG_STATE_HOME", c.stateHome);
        setOrUnset("HOME", c.home);
        EXPECT_EQ(app.logFilePath(), c.expected) << (c.stateHome ? c.stateHome : "(unset)");
    }
    // Tests in the same process share the environment, so it goes back to what it was.
    setOrUnset("XDG_STATE_HOME", keptState ? keptState->c_str() : nullptr);
    setOrUnset("HOME", keptHome ? keptHome->c_str() : nullptr);
}

} // namespace
