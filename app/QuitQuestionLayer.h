#pragma once
// The question the back key asks before the game ends: 「ゲームを終了しますか？」 with
// 終了 and もどる, in the small popup window over a dim cover that keeps every touch
// from the game behind it. もどる (or the back key again) only takes the question
// away; 終了 hands the back key on to the game's exit (see BackKeyQuestion.h).

#include "engine/base/Geometry.h"
#include "widgets/PopupFrame.h"

#include <functional>

namespace eng::ui {
class Button;
}

class QuitQuestionLayer : public PopupFrame {
public:
    using PopupFrame::init;
    static constexpr const char* kName = "quit_question";
    static constexpr const char* kQuitButtonName = "quit_question_quit";
    static constexpr const char* kBackButtonName = "quit_question_back";
    static constexpr const char* kQuestionText = "ゲームを終了しますか？";
    static constexpr const char* kQuitTitle = "終了";
    static constexpr const char* kBackTitle = "もどる";

    static QuitQuestionLayer* create(std::function<void()> onQuit);
    bool init(std::function<void()> onQuit);

    // もどる: the window shrinks away and the game goes on as it was.
    void answerBack();
    // Where the buttons' middles are on a screen of `visible` design points, for
    // scripts that answer the question as a player's finger would.
    static eng::Vec2 quitButtonPosition(const eng::Size& visible);
    static eng::Vec2 backButtonPosition(const eng::Size& visible);

private:
    void answerQuit();

    std::function<void()> onQuit_;
    bool answered_ = false;
};
