#pragma once
// "[ACT=command,target]": the text stops at this position and asks the game for a
// tutorial action. While the action runs the label's reveal is held; when the
// action layer announces its end with this action's parameter, the hold is
// released and the text goes on. The request is sent only once, however often
// the held position is executed again.
//
// The target label is borrowed: it is the label that owns this attribute.

#include "engine/event/ListenerRegistration.h"
#include "widgets/EventBase.h"

class EventLabel;

class EventAction : public EventBase {
public:
    bool init(int index, const std::string& tag);

    void exec(eng::Node* target) override;

    // The whole parameter, for example "TAP,突撃".
    [[nodiscard]] const std::string& getParameter() const { return parameter_; }
    [[nodiscard]] bool isStop() const { return stop_; }
    [[nodiscard]] bool isSent() const { return sent_; }
    // The label that executed the action last; null before that.
    [[nodiscard]] EventLabel* getTargetLabel() const { return targetLabel_; }

private:
    void listenForEnd();

    std::string parameter_;
    bool stop_ = true;
    bool sent_ = false;
    EventLabel* targetLabel_ = nullptr;
    // Taken off when the action's end is heard, or when the action goes.
    eng::ListenerRegistration listener_;
};
