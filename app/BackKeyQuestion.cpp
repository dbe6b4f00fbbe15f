/*
 * Puts a quit question between the back key and the screens. One keyboard listener, heard ahead of
 * the others, swallows back and Escape and acts on the release: it opens the question, or hands
 * the key to the one already open. Choosing to quit sets a flag in the shared Gate and sends the
 * back key again, which this time passes through.
 */
#include "app/BackKeyQuestion.h"

#include "app/QuitQuestionLayer.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"

namespace {

// Heard before every listener of the screens.
constexpr int kPriority = -100;
constexpr int kQuestionZ = 1000;

// Lives in a function static, so it outlasts scenes and director resets; install() is what brings
// it back to its starting state.
struct Gate {
    eng::EventListenerKeyboard* listener = nullptr; // retained
    bool quitting = false;                          // 終了 was chosen
};

Gate& gate()
{
    static Gate instance;
    return instance;
}

bool isBackKey(eng::KeyCode code) { return code == eng::KeyCode::KEY_BACK || code == eng::KeyCode::KEY_ESCAPE; }

// The question lives above the scenes and the advertisements, across scene changes.
eng::Node* questionParent()
{
    eng::Director* director = eng::Director::getInstance();
    if (eng::Node* notice = director->getNotificationNode()) return notice;
    return director->getRunningScene();
}

void quit()
{
    // Set before the key is sent again; otherwise onBackKey would swallow that key too and it
    // would never reach the screens.
    gate().quitting = true;
    eng::Director::getInstance()->getEventDispatcher()->dispatchBackKey();
}

void ask()
{
    eng::Node* parent = questionParent();
    if (!parent) return;
    if (QuitQuestionLayer* question = QuitQuestionLayer::create(quit)) parent->addChild(question, kQuestionZ);
}

void onBackKey(eng::KeyCode code, eng::Event* event, bool released)
{
    // Returns before stopPropagation, so other keys, and back keys once quitting is set, go on to
    // the later listeners.
    if (!isBackKey(code) || gate().quitting) return;
    event->stopPropagation();
    // The press is swallowed as well, but opening or answering waits for the release, so one full
    // keystroke counts once.
    if (!released) return;
    if (QuitQuestionLayer* question = BackKeyQuestion::shownQuestion()) {
        question->answerBack();
        return;
    }
    ask();
}

} // namespace

void BackKeyQuestion::install()
{
    Gate& g = gate();
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    if (g.listener) {
        // After a director reset the dispatcher may no longer hold the old listener, so removal
        // depends on its registration, while our own reference is released either way.
        if (g.listener->isRegistered()) dispatcher->removeEventListener(g.listener);
        g.listener->release();
    }
    // Drops the pointer just released and clears quitting, so the new run asks again.
    g = {};
    g.listener = eng::EventListenerKeyboard::create();
    g.listener->retain();
    g.listener->onKeyPressed = [](eng::KeyCode code, eng::Event* event) { onBackKey(code, event, false); };
    g.listener->onKeyReleased = [](eng::KeyCode code, eng::Event* event) { onBackKey(code, event, true); };
    dispatcher->addEventListenerWithFixedPriority(g.listener, kPriority);
}

QuitQuestionLayer* BackKeyQuestion::shownQuestion()
{
    eng::Node* parent = questionParent();
    if (!parent) return nullptr;
    // Searches the same parent that ask() adds to. With no child of that name the cast of null
    // gives null, which onBackKey takes as no open question.
    return dynamic_cast<QuitQuestionLayer*>(parent->getChildByName(QuitQuestionLayer::kName));
}
