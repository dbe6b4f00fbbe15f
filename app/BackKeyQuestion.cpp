#include "app/BackKeyQuestion.h"

#include "app/QuitQuestionLayer.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/event/ListenerRegistration.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/BackControl.h"
#include "services/AdManager.h"

namespace {

// Heard before every listener of the screens.
constexpr int kPriority = -100;
constexpr int kQuestionZ = 1000;

struct Gate {
    eng::ListenerRegistration listener;
    bool quitting = false;    // 終了 was chosen
    bool sendingQuit = false; // the back key of 終了 goes through
    eng::ListenerRegistration exitRefused;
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
    gate().quitting = true;
    gate().sendingQuit = true;
    eng::Director::getInstance()->getEventDispatcher()->dispatchBackKey();
    gate().sendingQuit = false;
}

// Taps the front-most close button or もどる, looking from the front: the question's
// node, the advertisements' overlay, the scene; false when nothing open has one.
bool closeWhatIsOpen()
{
    eng::Director* director = eng::Director::getInstance();
    eng::Node* const fronts[] = {director->getNotificationNode(), director->getOverlay(), director->getRunningScene()};
    for (eng::Node* root : fronts) {
        if (!root) continue;
        if (eng::Node* control = eng::ui::frontMostBackControl(*root)) {
            eng::ui::tapAsFinger(*control);
            return true;
        }
    }
    return false;
}

void ask()
{
    eng::Node* parent = questionParent();
    if (!parent) return;
    if (QuitQuestionLayer* question = QuitQuestionLayer::create(quit)) parent->addChild(question, kQuestionZ);
}

// The back key closes what is open first, exactly as tapping its close button would
// (a tutorial's mask stops both); with nothing open it asks whether to quit. After
// 終了 it can only close the closing advertisement.
void onBackKey(eng::KeyCode code, eng::Event* event, bool released)
{
    if (!isBackKey(code) || gate().sendingQuit) return;
    event->stopPropagation();
    if (!released) return;
    if (gate().quitting) {
        closeWhatIsOpen();
        return;
    }
    if (QuitQuestionLayer* question = BackKeyQuestion::shownQuestion()) {
        question->answerBack();
        return;
    }
    if (!closeWhatIsOpen()) ask();
}

} // namespace

void BackKeyQuestion::install()
{
    Gate& g = gate();
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    g = {};
    // An exit whose save failed leaves the game open: the next back key asks again.
    g.exitRefused = eng::ListenerRegistration(
        *dispatcher, dispatcher->addCustomEventListener(AdManager::kExitSaveFailedEvent,
                                                        [](eng::EventCustom*) { gate().quitting = false; }));
    auto* keys = eng::EventListenerKeyboard::create();
    keys->onKeyPressed = [](eng::KeyCode code, eng::Event* event) { onBackKey(code, event, false); };
    keys->onKeyReleased = [](eng::KeyCode code, eng::Event* event) { onBackKey(code, event, true); };
    dispatcher->addEventListenerWithFixedPriority(keys, kPriority);
    g.listener = eng::ListenerRegistration(*dispatcher, keys);
}

QuitQuestionLayer* BackKeyQuestion::shownQuestion()
{
    eng::Node* parent = questionParent();
    if (!parent) return nullptr;
    // Searches the same parent that ask() adds to. With no child of that name the cast of null
    // gives null, which onBackKey takes as no open question.
    return dynamic_cast<QuitQuestionLayer*>(parent->getChildByName(QuitQuestionLayer::kName));
}
