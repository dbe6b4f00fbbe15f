/*
 * Runs script lines against a ScriptTarget and answers each command with one flushed `ok` or
 * `error` line; blank and comment lines pass in silence. `run` feeds lines from a stream to
 * runLine until quit_ is set or the input ends, and runLine parses, executes and acknowledges.
 * `execute` turns a command into target calls, where an empty text means success. The driver
 * itself moves game time only through runFrame, so a tap or drag is a series of touch calls with
 * frames between them. fingersDown_ lasts across lines, so an `up` can be checked against an
 * earlier `down`.
 */
#include "engine/platform/ScriptDriver.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <string>

namespace eng::platform {

// Halves round away from zero. 0.5 s gives 30 frames, 0.01 s is 0.6 of a frame and gives 1, and
// 0.008 s is 0.48 and gives 0, so a very short `wait` runs no frame.
long long framesForSeconds(double seconds) { return std::llround(seconds * ScriptDriver::FRAMES_PER_SECOND); }

namespace {

void appendEscaped(std::string& out, unsigned char byte)
{
    static const char hex[] = "0123456789abcdef";
    out += "\\x";
    // The byte is unsigned, so both halves index 0 to 15: 0x0a gives 0 and 10, written `\x0a`.
    out += hex[byte >> 4];
    out += hex[byte & 0xF];
}

// The length of the well-formed UTF-8 sequence at `at`, or 0 (a stray continuation
// byte, a cut sequence, an overlong form, a surrogate or a code point past U+10FFFF).
size_t sequenceLength(std::string_view text, size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned lowest = 0;
    // 0xC0 and 0xC1 could only start overlong forms and are left out of the range, which is why
    // two-byte sequences need no `lowest`.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    // Tested before the loop, so that text[at + i] stays inside the view.
    if (at + length > text.size()) return 0;
    // The mask keeps the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. E2 80 A6 starts as 0x2, becomes 0x80 and ends as 0x2026.
    unsigned codePoint = lead & (0x3F >> (length - 1));
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Catches the overlong forms the lead byte does not give away: E0 80 AF decodes to 0x2F, below
    // the 0x800 that three bytes must reach.
    if (codePoint < lowest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
    return length;
}

} // namespace

std::string printableText(std::string_view text, size_t maxCharacters)
{
    std::string out;
    size_t characters = 0;
    for (size_t i = 0; i < text.size();) {
        // Tested only while text remains, so a text of exactly maxCharacters gets no "…". An
        // escaped byte counts as one character although it writes four.
        if (characters++ == maxCharacters) {
            out += "…";
            break;
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        const size_t length = sequenceLength(text, i);
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            appendEscaped(out, byte);
            // Skips a single byte, so a good character after a broken lead is kept: C3 41 comes
            // out as `\xc3A`.
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::string quotedForError(std::string_view text)
{
    constexpr size_t kMaxCharacters = 200;
    return printableText(text, kMaxCharacters);
}

namespace {

// One line of at most `limit` bytes into `line`; a longer one is read to its end
// and thrown away. False at the end of the input.
enum class LineRead { Line, TooLong, End };
LineRead readLine(std::istream& in, std::string& line, size_t limit)
{
    line.clear();
    bool tooLong = false;
    bool any = false;
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        any = true;
        if (c == '\n') return tooLong ? LineRead::TooLong : LineRead::Line;
        // Bytes past the limit are still read but not stored, so memory stays bounded and the next
        // call starts at the next line. A line of exactly `limit` bytes is still accepted.
        if (line.size() < limit) {
            line += static_cast<char>(c);
        } else {
            tooLong = true;
        }
    }
    // A last line without a newline still counts. End is answered only when nothing was read, so a
    // final newline gives no extra empty line.
    if (!any) return LineRead::End;
    return tooLong ? LineRead::TooLong : LineRead::Line;
}

} // namespace

ScriptDriver::ScriptDriver(ScriptTarget& target, std::ostream& acknowledgements, ScriptExtensions extensions)
    : target_(target), out_(acknowledgements), extensions_(std::move(extensions))
{
}

bool ScriptDriver::runLine(std::string_view line)
{
    if (quit_) return false;
    const ScriptParseResult parsed = parseScriptLine(line, extensions_);
    if (!parsed.error.empty()) {
        out_ << "error " << quotedForError(parsed.text) << ": " << quotedForError(parsed.error) << std::endl;
        // A refused line does not end the run; the script goes on with the next one.
        return true;
    }
    if (!parsed.command) return true;

    std::string error = execute(*parsed.command);
    // For `quit` an error means that the closing save failed. quit_ is already set by then, so the
    // run ends all the same and this flag carries the loss to the exit status.
    if (parsed.command->kind == ScriptCommand::Kind::Quit) exitSaveFailed_ = !error.empty();
    // Asked after each executed command, because the game may try to exit in frames that any of
    // them runs. A command's own error comes first in the answer.
    if (const std::string refused = target_.takeRefusedExit(); !refused.empty() && error.empty()) {
        error = "the game could not save before ending and stays open: " + refused;
        exitSaveFailed_ = true;
    }
    if (error.empty()) {
        out_ << "ok " << printableText(parsed.command->text) << std::endl;
    } else {
        out_ << "error " << quotedForError(parsed.command->text) << ": " << quotedForError(error) << std::endl;
    }
    // Acknowledged first, so the harness knows the frame it died at.
    if (parsed.command->kind == ScriptCommand::Kind::Crash) target_.crash();
    // The game may end itself (its exit flow saves on its own, and ends only once
    // that save reached the disk).
    if (target_.hasGameEnded()) {
        quit_ = true;
        exitSaveFailed_ = false;
    }
    return !quit_;
}

void ScriptDriver::run(std::istream& script)
{
    std::string line;
    // quit_ is tested before the read, so nothing more is taken from the stream, or waited for,
    // once the run is over.
    for (LineRead read; !quit_ && (read = readLine(script, line, kMaxLineBytes)) != LineRead::End;) {
        if (read == LineRead::TooLong) {
            // `line` holds the first kMaxLineBytes bytes here, of which the quote shows at most
            // 200 characters.
            out_ << "error " << quotedForError(line) << ": the line is longer than " << kMaxLineBytes << " bytes"
                 << std::endl;
            continue;
        }
        runLine(line);
    }
    // Input that ends without `quit` gets the same save, but only a failure is written, as there
    // is no command to acknowledge.
    if (!quit_) {
        quit_ = true;
        const std::string failure = target_.quit();
        exitSaveFailed_ = !failure.empty();
        if (!failure.empty()) out_ << "error quit: " << quotedForError(failure) << std::endl;
    }
}

std::string ScriptDriver::execute(const ScriptCommand& command)
{
    using Kind = ScriptCommand::Kind;
    switch (command.kind) {
    case Kind::Wait: runFrames(framesForSeconds(command.seconds)); return {};
    case Kind::Frames: runFrames(command.count); return {};
    case Kind::Tap: tap(command.to); return {};
    case Kind::Down:
    case Kind::Move:
    case Kind::Up: return fingerPhase(command);
    case Kind::Drag: drag(command.from, command.to, command.seconds); return {};
    case Kind::KeyBack: target_.backKey(); return {};
    case Kind::Key: target_.pressKey(command.key); return {};
    case Kind::Drop: target_.dropFile(command.argument); return {};
    case Kind::Background: return target_.enterBackground();
    case Kind::Foreground: target_.enterForeground(); return {};
    case Kind::AdvanceClock: target_.advanceClock(command.seconds); return {};
    case Kind::Shot: return target_.saveShot(command.argument);
    case Kind::Dump: return target_.saveDump(command.argument, command.classes);
    case Kind::Type: return target_.typeText(command.argument);
    case Kind::HostPost: target_.queueSocialPostAnswer(command.succeeds); return {};
    case Kind::Extension: runExtension(command); return {};
    case Kind::Quit: quit_ = true; return target_.quit();
    // Only marks the end. runLine calls the target's crash once the acknowledgement is out, since
    // that call may not return.
    case Kind::Crash: quit_ = true; return {};
    }
    return "unknown command";
}

void ScriptDriver::runExtension(const ScriptCommand& command)
{
    // `at` finds the name because the parser makes extension commands only from names in this same
    // map. One without a `run` does nothing and is still acknowledged as ok.
    const ScriptExtension& added = extensions_.at(command.argument);
    if (added.run) added.run(command.arguments);
}

// Keeps fingersDown_ in step with the target: a second `down`, or a `move` or `up` without a
// `down`, is refused before any touch is sent. No frame runs here, so a script can put several
// fingers down within one frame.
std::string ScriptDriver::fingerPhase(const ScriptCommand& command)
{
    using Kind = ScriptCommand::Kind;
    const bool isDown = fingersDown_.count(command.finger) != 0;
    if (command.kind == Kind::Down) {
        if (isDown) return "finger " + std::to_string(command.finger) + " is already down";
        fingersDown_.insert(command.finger);
        target_.touchDown(command.finger, command.to);
        return {};
    }
    if (!isDown) return "finger " + std::to_string(command.finger) + " is not down";
    if (command.kind == Kind::Move) {
        target_.touchMove(command.finger, command.to);
    } else {
        fingersDown_.erase(command.finger);
        target_.touchUp(command.finger, command.to);
    }
    return {};
}

void ScriptDriver::runFrames(long long count)
{
    for (long long i = 0; i < count; ++i)
        target_.runFrame();
}

// The smallest id from 0 that the script does not hold: with 0 and 1 down it is 2, so a tap or
// drag works beside held fingers. The id is not entered in fingersDown_, as both lift it again
// before they return.
int ScriptDriver::freeFinger() const
{
    int finger = 0;
    while (fingersDown_.count(finger) != 0)
        ++finger;
    return finger;
}

// Down, a frame, up, a frame: the frame after the release lets what the tap
// started show in a following dump or shot.
void ScriptDriver::tap(Vec2 point)
{
    const int finger = freeFinger();
    target_.touchDown(finger, point);
    target_.runFrame();
    target_.touchUp(finger, point);
    target_.runFrame();
}

// The finger goes down at the start, moves once per frame along the line and
// lifts at the end; a zero duration still moves once.
void ScriptDriver::drag(Vec2 from, Vec2 to, double seconds)
{
    const int finger = freeFinger();
    // 0.5 s gives 30 steps, and with the frames after the press and the release the drag takes 32
    // frames.
    const long long steps = std::max(1LL, framesForSeconds(seconds));
    target_.touchDown(finger, from);
    target_.runFrame();
    for (long long step = 1; step <= steps; ++step) {
        // The last step gives exactly 1, so the finger reaches `to` before it lifts. From x 0 to
        // 100 in 4 steps it passes 25, 50, 75 and 100.
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        target_.touchMove(finger, from + (to - from) * t);
        target_.runFrame();
    }
    target_.touchUp(finger, to);
    target_.runFrame();
}

} // namespace eng::platform
