#pragma once
// "[ACT=command,target]": the text stops at this position and asks the game for a
// tutorial action. While the action runs the label's reveal is held; when the
// action layer announces its end with this action's parameter, the hold is
// released and the text goes on. The request is sent only once, however often
// the held position is executed again.
//
// The target label is borrowed: it is the label that owns this attribute.

#include "widgets/EventBase.h"

namespace eng {
class EventListenerCustom;
} // namespace eng

class EventLabel;

class EventAction : public EventBase {
public:
    bool init(int index, const std::string& tag);
    ~EventAction() override;

    void exec(eng::Node* target) override;

    // The whole parameter, for example "TAP,突撃".
    [[nodiscard]] const std::string& getParameter() const { return parameter_; }
    [[nodiscard]] bool isStop() const { return stop_; }
    [[nodiscard]] bool isSent() const { return sent_; }
    // The label that executed the action last; null before that.
    [[nodiscard]] EventLabel* getTargetLabel() const { return targetLabel_; }

private:
    void listenForEnd();
    void stopListening();

    std::string parameter_;
    bool stop_ = true;
    bool sent_ = false;
    EventLabel* targetLabel_ = nullptr;
    eng::EventListenerCustom* listener_ = nullptr;
};
