/*
 * Finds the node that the back key should close and taps it through the ordinary touch dispatch.
 * The search walks the tree in drawing order and lets each match overwrite the one before, so the
 * last one drawn wins. A hidden node ends the search of its whole subtree.
 */
#include "engine/ui/BackControl.h"

#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"

namespace eng::ui {

namespace {

// A finger number that no pointer of the hosts uses.
constexpr int kBackKeyFinger = 97;

void visitInDrawingOrder(Node& node, Node*& found)
{
    if (!node.isVisible()) return;
    const auto& children = node.getChildren();
    size_t next = 0;
    // Relies on children being sorted by z: with -1, 0 and 2, the first is visited before the node
    // itself is considered, the others after.
    for (; next < children.size() && children[next]->getLocalZOrder() < 0; ++next)
        visitInDrawingOrder(*children[next], found);
    if (node.closesOnBack()) {
        const auto* button = dynamic_cast<const Button*>(&node);
        if (!button || button->isEnabled()) found = &node;
    }
    for (; next < children.size(); ++next)
        visitInDrawingOrder(*children[next], found);
}

} // namespace

Node* frontMostBackControl(Node& root)
{
    Node* found = nullptr;
    visitInDrawingOrder(root, found);
    return found;
}

void tapAsFinger(const Node& node)
{
    const Size size = node.getContentSize();
    const Vec2 middle = node.convertToWorldSpace({size.width / 2.f, size.height / 2.f});
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchTouch(TouchPhase::Began, kBackKeyFinger, middle);
    dispatcher->dispatchTouch(TouchPhase::Ended, kBackKeyFinger, middle);
}

} // namespace eng::ui
