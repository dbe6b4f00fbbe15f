#pragma once
// The text label of every script and of several popups. Its text may carry
// bracketed tags: some become instructions bound to a position of the text
// (ink, letter size, pauses, shakes, music, pictures, faces, tutorial actions),
// others are replaced at once by a game value (an area or item name, a number).
// The remaining plain text is revealed one letter per tick; when the reveal
// reaches a position, the instructions bound to it run with the label as their
// target.
//
// Positions count the glyphs of the plain text as shown, substituted texts
// included: every character but a line break.
//
// The label owns its instructions until its next text. It keeps itself alive
// while it runs them, so an instruction may end the talk that holds the label.

#include "engine/scene/Label.h"

#include <cstdint>
#include <string>
#include <vector>

class EventBase;

class EventLabel : public eng::Label {
public:
    // The brown of the talk window and of the default ink.
    static constexpr eng::Color3B kStoryInk{87, 62, 28};
    // Letters reserved when a font is set: a full page of text never grows the list.
    static constexpr size_t kReservedLetters = 150;
    // The reveal timer's key.
    static constexpr const char* kTextTimer = "textTimer";

    // Null when the font cannot be opened. The text is shown as it stands (no tags
    // are read); the vertical alignment is top.
    static EventLabel* createWithTTF(const eng::TTFConfig& config, const std::string& text,
                                     eng::TextHAlignment hAlignment, int maxLineWidth);
    ~EventLabel() override;

    bool setTTFConfig(const eng::TTFConfig& config) override;

    // Reads the tags of `text` and starts revealing it, one letter every `interval`
    // seconds; a negative interval reveals it all at once. Unless `quiet`, the end
    // of the reveal sends the page-typed event.
    void runEventText(const std::string& text, float interval, bool quiet);
    // The parser: fills the instruction list and returns the plain text.
    std::string makeAttr(const std::string& text);
    // One reveal tick (`dt` seconds since the previous one).
    void oneStepInterval(bool quiet, float dt);
    // Runs, in text order, every instruction bound to `index`.
    void execAttr(int index);

    // --- What the instructions and the talk window change -----------------------
    void setInk(const eng::Color3B& ink) { ink_ = ink; }
    [[nodiscard]] const eng::Color3B& getInk() const { return ink_; }
    void setLetterScale(float scale) { letterScale_ = scale; }
    [[nodiscard]] float getLetterScale() const { return letterScale_; }
    void setWaitTime(float seconds) { waitTime_ = seconds; }
    [[nodiscard]] float getWaitTime() const { return waitTime_; }
    // Reveal the rest in the next tick, ignoring pauses (a hold still stops it).
    void setSkip(bool skip) { skip_ = skip; }
    [[nodiscard]] bool isSkip() const { return skip_; }
    void setHold(bool hold) { hold_ = hold; }
    [[nodiscard]] bool isHold() const { return hold_; }
    [[nodiscard]] bool isFinished() const { return finished_; }
    // The analytics number of a "[GAT=n]" tag; 0 when none is pending.
    [[nodiscard]] int getGatNumber() const { return gatNumber_; }
    void setGatNumber(int number) { gatNumber_ = number; }

    [[nodiscard]] const std::vector<EventBase*>& getAttributes() const { return attributes_; }
    [[nodiscard]] int getCharacterCursor() const { return cursor_; }
    [[nodiscard]] int getAttributeIndex() const { return attributeIndex_; }

private:
    EventLabel() = default;

    void clearAttributes();
    void addAttribute(EventBase* attribute);
    // Turns one tag into an instruction or a substituted text (moving `index` past
    // it); false drops it.
    bool readTag(const std::string& tag, int& index, std::string& plain);
    void revealLetter(eng::Sprite* letter);
    void finishReveal(bool quiet);

    std::vector<EventBase*> attributes_; // retained
    int cursor_ = 0;
    int attributeIndex_ = 0;
    eng::Color3B ink_ = kStoryInk;
    float letterScale_ = 1.f;
    float waitTime_ = 0.f;
    float lineOffset_ = 0.f;
    bool skip_ = false;
    bool finished_ = false;
    bool hold_ = false;
    int gatNumber_ = 0;
    // Counts the texts run, so a tick notices that an instruction started another.
    uint64_t generation_ = 0;
};
