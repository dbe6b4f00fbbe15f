/*
 * Shows popups one after another on a parent node. A hidden child of that parent, found by name or
 * created on first use, holds the waiting ones and checks every frame whether the current popup
 * has left its parent.
 */
#include "widgets/GrantPopupQueue.h"

#include "engine/base/CreateFunc.h"

void GrantPopupQueue::show(eng::Node& parent, eng::Node* popup)
{
    if (!popup) return;
    GrantPopupQueue* queue = of(parent);
    if (!queue) {
        queue = create_func<GrantPopupQueue>::create();
        if (!queue) {
            // Without a queue the popup is still shown, only without waiting its turn.
            parent.addChild(popup);
            return;
        }
        queue->setName(kName);
        parent.addChild(queue);
    }
    queue->enqueue(popup);
}

GrantPopupQueue* GrantPopupQueue::of(const eng::Node& parent)
{
    return dynamic_cast<GrantPopupQueue*>(parent.getChildByName(kName));
}

bool GrantPopupQueue::init()
{
    if (!Node::init()) return false;
    // Popups are added to the parent, not to this node, so hiding it does not hide them.
    setVisible(false);
    scheduleUpdate();
    return true;
}

GrantPopupQueue::~GrantPopupQueue() { eng::assignRetained(shown_, static_cast<eng::Node*>(nullptr)); }

void GrantPopupQueue::enqueue(eng::Node* popup)
{
    waiting_.emplace_back(popup);
    // Shows the popup in this same call when none is open.
    update(0.f);
}

void GrantPopupQueue::update(float /*dt*/)
{
    // The popup shown last is closed once it has left the layer.
    if (shown_ && shown_->getParent()) return;
    eng::assignRetained(shown_, static_cast<eng::Node*>(nullptr));
    if (!waiting_.empty()) showNext();
}

void GrantPopupQueue::showNext()
{
    // Holds the popup while its queue entry goes, until shown_ has its own reference.
    const eng::Retained<eng::Node> popup = std::move(waiting_.front());
    waiting_.pop_front();
    if (getParent()) getParent()->addChild(popup.get());
    eng::assignRetained(shown_, popup.get());
}
