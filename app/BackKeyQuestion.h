#pragma once
// The back key (Escape on the desktop) first closes what is open: it taps the
// front-most close button or もどる (engine/ui/BackControl.h). With nothing open it
// asks before it ends the game: the question opens above everything; 終了 lets that
// back key through to the screens' own handling (the exit with its advertisement
// and the save), after which the key only closes the closing advertisement (until
// an exit is refused because its save failed: the game stays open and asks
// again); もどる or a second press closes the question and nothing else happens.
// Typing keeps Escape for the keyboard, and a
// closed window still quits without asking: neither is a back key here.

class QuitQuestionLayer;

class BackKeyQuestion {
public:
    // Puts the question in front of the back key; again after the director was
    // reset (a new run), which starts it unanswered.
    static void install();
    // The question now open, or null.
    static QuitQuestionLayer* shownQuestion();
};
