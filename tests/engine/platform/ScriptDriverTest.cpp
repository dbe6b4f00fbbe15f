/*
 * Feeds script text to the parser and the driver and checks the results on two sides: the calls
 * that reach the target, and the ok or error lines written to the stream. Parser tests use
 * parseScriptLine() alone; driver tests go through runLine() for single commands or run() for a
 * whole stream and its ending. The recording target turns calls into text, so an expected run is a
 * plain list of strings. Refused commands should leave an error line and no call.
 */
#include "engine/platform/ScriptDriver.h"

#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace eng::platform {
namespace {

// Writes every call down as one short line.
class RecordingTarget final : public ScriptTarget {
public:
    // In the order received, frames included, so a test can check what happened between two
    // frames.
    std::vector<std::string> calls;
    int frames = 0;
    // Returned by typeText(); empty means the text was accepted.
    std::string typeError;

    void runFrame() override
    {
        ++frames;
        note("frame");
    }
    void touchDown(int finger, Vec2 p) override { note("down", finger, p); }
    void touchMove(int finger, Vec2 p) override { note("move", finger, p); }
    void touchUp(int finger, Vec2 p) override { note("up", finger, p); }
    void backKey() override { note("back"); }
    // The key is noted by its numeric code, as KeyCode has no text form here.
    void pressKey(KeyCode code) override { note("key " + std::to_string(static_cast<int>(code))); }
    // Shared by enterBackground() and quit(), the two calls that save; empty means that the save
    // succeeded.
    std::string saveFailure;

    std::string enterBackground() override
    {
        note("background");
        return saveFailure;
    }
    void enterForeground() override { note("foreground"); }
    // The cast drops any fraction of a second, so tests that compare this line should jump by
    // whole seconds.
    void advanceClock(double seconds) override { note("clock " + std::to_string(static_cast<int>(seconds))); }
    // The comma operator notes the call first and then returns an empty string, which the driver
    // takes as success.
    std::string saveShot(const std::string& path) override { return note("shot " + path), std::string(); }
    // Each class left out is added with a leading minus, so `without A B` is noted as "dump FILE
    // -A -B".
    std::string saveDump(const std::string& path, const std::vector<std::string>& classesLeftOut) override
    {
        std::string line = "dump " + path;
        for (const auto& name : classesLeftOut)
            line += " -" + name;
        return note(line), std::string();
    }
    std::string typeText(const std::string& text) override { return note("type [" + text + "]"), typeError; }
    void queueSocialPostAnswer(bool ok) override { note(ok ? "post ok" : "post fail"); }
    std::string quit() override
    {
        note("quit");
        return saveFailure;
    }
    // What had been acknowledged when the program died.
    const std::ostringstream* out = nullptr;
    std::string acknowledgedAtCrash;
    // Unlike a real crash this returns, so the test can look at the stream afterwards. The text is
    // copied at this moment because later output would hide whether the acknowledgement came
    // before or after the call.
    void crash() override
    {
        note("crash");
        if (out) acknowledgedAtCrash = out->str();
    }

    // Frames collapsed so the interesting calls stand out.
    [[nodiscard]] std::vector<std::string> withoutFrames() const
    {
        std::vector<std::string> result;
        for (const auto& call : calls) {
            if (call != "frame") result.push_back(call);
        }
        return result;
    }

private:
    void note(const std::string& what) { calls.push_back(what); }
    // Coordinates go through a stream at its default six significant digits, so a third of 100 is
    // noted as 33.3333 and expected strings have to be written the same way.
    void note(const char* phase, int finger, Vec2 p)
    {
        std::ostringstream line;
        line << phase << ' ' << finger << ' ' << p.x << ',' << p.y;
        calls.push_back(line.str());
    }
};

// Target, stream and driver for one test. The order of the members matters: they are initialised
// as declared, and the driver is built from the two above it.
struct DriverRun {
    RecordingTarget target;
    std::ostringstream out;
    ScriptDriver driver{target, out};

    // Splits the output at its line ends, so tests compare whole acknowledgements and an extra or
    // absent one shows up as a different count.
    std::vector<std::string> acknowledgements() const
    {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

TEST(ScriptLine, BlankAndCommentLinesAreSkipped)
{
    // A skipped line gives neither a command nor an error, which is how it differs from a refused
    // one. The lone carriage return is what an empty line of a file with Windows line ends looks
    // like after the newline is taken off.
    for (const char* line : {"", "   ", "# a comment", "  # indented comment", "\r"}) {
        const auto parsed = parseScriptLine(line);
        EXPECT_FALSE(parsed.command.has_value()) << line;
        EXPECT_TRUE(parsed.error.empty()) << line;
    }
}

TEST(ScriptLine, NamesTheGameKeys)
{
    const std::pair<const char*, KeyCode> cases[] = {
        {"key 1", KeyCode::KEY_1},
        {"key 5", KeyCode::KEY_5},
        {"key left", KeyCode::KEY_LEFT_ARROW},
        {"key right", KeyCode::KEY_RIGHT_ARROW},
        {"key space", KeyCode::KEY_SPACE},
        {"key enter", KeyCode::KEY_ENTER},
        {"key o", KeyCode::KEY_O},
    };
    for (const auto& [line, code] : cases) {
        const auto parsed = parseScriptLine(line);
        ASSERT_TRUE(parsed.command.has_value()) << line << ": " << parsed.error;
        EXPECT_EQ(parsed.command->kind, ScriptCommand::Kind::Key) << line;
        EXPECT_EQ(parsed.command->key, code) << line;
    }
    // Back is a kind of its own and carries no key code, because the target receives it through
    // backKey() and not pressKey().
    EXPECT_EQ(parseScriptLine("key back").command->kind, ScriptCommand::Kind::KeyBack);
    EXPECT_FALSE(parseScriptLine("key 6").command.has_value());
}

TEST(ScriptLine, RefusesMalformedCommands)
{
    struct Case {
        const char* line;
        const char* reason;
    };
    // The limits are tested just past their edge: 86400.5 s for waits and 5184001 for frames. The
    // two agree, since 86400 s at 60 frames a second are 5184000 frames. Clock jumps and
    // coordinates are limited in both directions. "typewriter" shows that a command is matched as
    // a whole word, not by its beginning with "type".
    const Case cases[] = {
        {"jump 1 2", "unknown command"},
        {"tap 1", "expects X Y"},
        {"tap 1 two", "expects X Y"},
        {"tap 1 2 3", "expects X Y"},
        {"wait -1", "seconds must not be negative"},
        {"wait nan", "expects a number of seconds"},
        {"frames 1.5", "expects a frame count of 0 or more"},
        {"down x 1 2", "expects ID X Y"},
        {"drag 0 0 1 1", "expects X1 Y1 X2 Y2 S"},
        {"key home", "the keys are back, 1 to 5, left, right, space, enter and o"},
        {"shot out.jpg", "the file name must end in .png"},
        {"dump", "expects one file name"},
        {"dump out.json without", "expects one file name, then `without CLASS...`"},
        {"dump out.json but Sprite", "expects one file name, then `without CLASS...`"},
        {"dump out.txt without Sprite", "the file name must end in .json"},
        {"host-post maybe", "expects ok or fail"},
        {"quit now", "takes no arguments"},
        {"typewriter", "unknown command"},
        {"wait 1e18", "seconds must be at most 86400 s"},
        {"wait 86400.5", "seconds must be at most 86400 s"},
        {"frames 5184001", "the frame count must be at most 5184000 frames"},
        {"advance-clock 1e300", "the jump must be at most 1000000000000 s"},
        {"advance-clock -1e13", "the jump must be at most 1000000000000 s"},
        {"tap 1e9 0", "coordinates must be at most 100000 points"},
        {"down 0 0 -1e6", "coordinates must be at most 100000 points"},
        {"drag 0 0 1 1 1e17", "seconds must be at most 86400 s"},
    };
    for (const Case& c : cases) {
        const auto parsed = parseScriptLine(c.line);
        EXPECT_FALSE(parsed.command.has_value()) << c.line;
        EXPECT_EQ(parsed.error, c.reason) << c.line;
    }
}

TEST(ScriptLine, TypeKeepsItsTextWholeAndOtherCommandsLoseTrailingComments)
{
    // For typed text `#` is an ordinary character, so no comment is cut off; only the carriage
    // return of the line end is removed.
    const auto typed = parseScriptLine("type ABC #1 ぴーす\r");
    ASSERT_TRUE(typed.command);
    EXPECT_EQ(typed.command->argument, "ABC #1 ぴーす");

    // No text at all is a valid command with an empty argument, not a malformed one.
    const auto empty = parseScriptLine("type");
    ASSERT_TRUE(empty.command);
    EXPECT_EQ(empty.command->argument, "");

    const auto tap = parseScriptLine("  tap 320 568.5   # the start button");
    ASSERT_TRUE(tap.command);
    // The stored text has lost its indent, its comment and the spaces before it. This is the form
    // that the driver's acknowledgement repeats.
    EXPECT_EQ(tap.command->text, "tap 320 568.5");
    EXPECT_FLOAT_EQ(tap.command->to.y, 568.5f);

    // Negative jumps are allowed here, whereas a negative wait is refused: a clock can be set
    // back.
    const auto clock = parseScriptLine("advance-clock -3600");
    ASSERT_TRUE(clock.command);
    EXPECT_DOUBLE_EQ(clock.command->seconds, -3600.0);
}

TEST(ScriptDriver, AcknowledgesEveryCommandInOrder)
{
    DriverRun run;
    run.driver.runLine("wait 0.5");
    run.driver.runLine("bogus");
    run.driver.runLine("# nothing");
    run.driver.runLine("dump out.json");
    run.driver.runLine("dump small.json without PeopleSprite Label");
    // Five lines give four acknowledgements, because the comment line is passed over in silence.
    // The refused command does not stop the ones after it.
    EXPECT_EQ(run.acknowledgements(),
              (std::vector<std::string>{"ok wait 0.5", "error bogus: unknown command", "ok dump out.json",
                                        "ok dump small.json without PeopleSprite Label"}));
    EXPECT_EQ(run.target.calls.back(), "dump small.json -PeopleSprite -Label");
    // Half a second at 60 frames a second is 30 frames, all of them from the wait; the dumps run
    // none.
    EXPECT_EQ(run.target.frames, 30);
}

TEST(ScriptDriver, RunsTheGamesOwnCommandsAfterTheirCheck)
{
    RecordingTarget target;
    std::ostringstream out;
    std::vector<std::vector<std::string>> ran;
    ScriptExtensions extensions;
    // An extension is a pair of functions. The first checks the words and returns an error, or an
    // empty string to accept them; the second runs only after that. Both get the words without the
    // command's name and without the trailing comment, so "weather rain # tomorrow" arrives as
    // {"rain"}.
    extensions["weather"] = {
        [](const std::vector<std::string>& words) { return words.size() == 1 ? "" : std::string("expects one word"); },
        [&ran](const std::vector<std::string>& words) { ran.push_back(words); }};
    ScriptDriver driver{target, out, extensions};
    driver.runLine("weather rain # tomorrow");
    driver.runLine("weather");
    driver.runLine("frames 1");
    EXPECT_EQ(out.str(), "ok weather rain\nerror weather: expects one word\nok frames 1\n");
    // The line refused by the check left nothing here, so the second function was not reached.
    EXPECT_EQ(ran, (std::vector<std::vector<std::string>>{{"rain"}}));
    EXPECT_EQ(parseScriptLine("weather rain").error, "unknown command") << "only the driver that was given it knows it";
}

TEST(ScriptDriver, TapIsDownAndUpOneFrameApart)
{
    DriverRun run;
    run.driver.runLine("tap 10 20");
    // The frame between the two lets the game see the finger held, and the one after lets it see
    // the release before the next command starts.
    EXPECT_EQ(run.target.calls, (std::vector<std::string>{"down 0 10,20", "frame", "up 0 10,20", "frame"}));
}

TEST(ScriptDriver, DragMovesOncePerFrameAlongTheLine)
{
    DriverRun run;
    // 0.05 s at 60 frames a second makes three steps of a third of the way each, and the last
    // lands exactly on the end point. The press and the release take a frame each as well, so five
    // frames run in all.
    run.driver.runLine("drag 0 0 100 -50 0.05"); // three frames
    EXPECT_EQ(run.target.withoutFrames(),
              (std::vector<std::string>{"down 0 0,0", "move 0 33.3333,-16.6667", "move 0 66.6667,-33.3333",
                                        "move 0 100,-50", "up 0 100,-50"}));
    EXPECT_EQ(run.target.frames, 5);
}

TEST(ScriptDriver, FingersMustGoDownBeforeTheyMoveOrLift)
{
    // The driver remembers which fingers are down. A command that contradicts this gets an error
    // line and must not reach the target, which is why six lines here lead to only four touch
    // calls.
    DriverRun run;
    run.driver.runLine("move 1 5 5");
    run.driver.runLine("down 1 5 5");
    run.driver.runLine("down 1 6 6");
    run.driver.runLine("tap 50 50"); // finger 1 is held, so the tap uses finger 0
    run.driver.runLine("up 1 7 7");
    run.driver.runLine("up 1 7 7");
    EXPECT_EQ(run.acknowledgements(),
              (std::vector<std::string>{"error move 1 5 5: finger 1 is not down", "ok down 1 5 5",
                                        "error down 1 6 6: finger 1 is already down", "ok tap 50 50", "ok up 1 7 7",
                                        "error up 1 7 7: finger 1 is not down"}));
    EXPECT_EQ(run.target.withoutFrames(),
              (std::vector<std::string>{"down 1 5,5", "down 0 50,50", "up 0 50,50", "up 1 7,7"}));
}

TEST(ScriptDriver, TargetFailuresBecomeErrorLines)
{
    DriverRun run;
    // A command can be well formed and still fail in the target; the text it returns becomes the
    // reason after the colon.
    run.target.typeError = "no text field is being edited";
    run.driver.runLine("type hello");
    EXPECT_EQ(run.acknowledgements(), (std::vector<std::string>{"error type hello: no text field is being edited"}));
}

TEST(ScriptDriver, ReadsUntilQuitAndTreatsTheEndOfInputAsQuit)
{
    DriverRun stopped;
    // The wait after quit would add frame calls to the list if it were still read.
    std::istringstream script("key back\nquit\nwait 10\n");
    stopped.driver.run(script);
    EXPECT_EQ(stopped.target.calls, (std::vector<std::string>{"back", "quit"}));
    EXPECT_EQ(stopped.acknowledgements(), (std::vector<std::string>{"ok key back", "ok quit"}));

    DriverRun ended;
    // The last line has no newline and must run all the same. The quit that follows comes from the
    // end of the input, so a script that forgets it still goes through the quit path.
    std::istringstream unfinished("background\nadvance-clock 60\nforeground\nhost-post fail");
    ended.driver.run(unfinished);
    EXPECT_EQ(ended.target.calls,
              (std::vector<std::string>{"background", "clock 60", "foreground", "post fail", "quit"}));
}

TEST(ScriptDriver, ACrashIsAcknowledgedThenEndsTheRunWithoutTheQuitSave)
{
    DriverRun run;
    // Gives the target a view of the driver's own output, so that it can record what was written
    // by the time crash() is called.
    run.target.out = &run.out;
    std::istringstream script("frames 2\ncrash\nwait 10\n");
    run.driver.run(script);
    // No quit follows, neither from the script's end nor from the driver, since a crash must leave
    // the saves as they were. The frame count below shows that the wait was not run either.
    EXPECT_EQ(run.target.withoutFrames(), (std::vector<std::string>{"crash"}));
    EXPECT_EQ(run.target.frames, 2);
    EXPECT_EQ(run.target.acknowledgedAtCrash, "ok frames 2\nok crash\n");
}

TEST(ScriptDriver, SavesThatDoNotReachTheDiskAreErrorsOfBackgroundAndQuit)
{
    DriverRun run;
    // Both saving calls return this. The failed save does not end the script: foreground still
    // runs and is acknowledged. The third line comes from the quit at the end of the input.
    run.target.saveFailure = "/save/: rename: Not a directory";
    std::istringstream script("background\nforeground\n");
    run.driver.run(script);
    EXPECT_EQ(run.acknowledgements(),
              (std::vector<std::string>{"error background: /save/: rename: Not a directory", "ok foreground",
                                        "error quit: /save/: rename: Not a directory"}));
}

TEST(ScriptDriver, AnOverlongLineIsRefusedWithoutKeepingItAndTheNextLineRuns)
{
    DriverRun run;
    // Four times the limit, so the excess cannot fit in one more buffer's worth. The rest of the
    // line has to be thrown away up to its newline, or the leftover digits would be read as
    // further commands.
    std::istringstream script("tap " + std::string(ScriptDriver::kMaxLineBytes * 4, '1') + "\nkey back\nquit\n");
    run.driver.run(script);
    const auto lines = run.acknowledgements();
    ASSERT_EQ(lines.size(), 3u);
    // The shown part is cut at 200 characters: the four of "tap " and 196 digits.
    EXPECT_EQ(lines[0], "error tap " + std::string(196, '1') + "…: the line is longer than 65536 bytes");
    EXPECT_EQ(lines[1], "ok key back");
}

TEST(ScriptDriver, AcknowledgementsShowNoControlBytesNorBrokenUtf8AndErrorsAtMost200Characters)
{
    // The literal is split because a hex escape takes all the hex digits that follow, and the `b`
    // would otherwise become part of \x01.
    EXPECT_EQ(quotedForError("a\x01"
                             "b\x1b[2J\x7f"),
              "a\\x01b\\x1b[2J\\x7f");
    const std::string japanese = "あ";
    std::string many;
    for (int i = 0; i < 300; ++i)
        many += japanese;
    std::string first200;
    for (int i = 0; i < 200; ++i)
        first200 += japanese;
    // The limit counts characters, not bytes: each of these takes three bytes, so 600 bytes are
    // kept. Exactly 200 characters, as in the next check, get no ellipsis.
    EXPECT_EQ(quotedForError(many), first200 + "…") << "cut between whole characters";
    EXPECT_EQ(quotedForError(first200), first200);

    // Bytes of no well-formed UTF-8 sequence are written out too.
    struct Case {
        const char* text;
        const char* shown;
    };
    // Each byte of a bad sequence is written out separately, and valid text after it is kept, as
    // the `z` shows.
    const Case cases[] = {
        {"\xff", "\\xff"},                            // never a UTF-8 byte
        {"\x80z", "\\x80z"},                          // a continuation with no lead
        {"\xe3\x81", "\\xe3\\x81"},                   // cut before its end
        {"\xc0\xaf", "\\xc0\\xaf"},                   // an overlong '/'
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},          // a surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"}, // past U+10FFFF
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},     // an emoji stays
    };
    for (const Case& c : cases)
        EXPECT_EQ(quotedForError(c.text), c.shown) << c.shown;

    DriverRun run;
    // Both kinds of acknowledgement are quoted this way, the ok line as well as the error, so a
    // script cannot send control sequences to the terminal or break the UTF-8 of the output.
    run.driver.runLine("jump \x07\x1b");
    run.driver.runLine("dump a\x1b[2J\xff.json");
    EXPECT_EQ(run.acknowledgements(),
              (std::vector<std::string>{"error jump \\x07\\x1b: unknown command", "ok dump a\\x1b[2J\\xff.json"}));
}

} // namespace
} // namespace eng::platform
