#pragma once
// The back key (Escape on the desktop) asks before it ends the game. The first press
// opens the quit question above everything; 終了 lets that back key through to the
// screens' own handling (the exit with its advertisement and the save), and from
// then on every back key goes through as before; もどる or a second press closes the
// question and nothing else happens. Typing keeps Escape for the keyboard, and a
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
