#pragma once
// How a scripted run's host answers social posts: the script queues answers
// (`host-post ok|fail`) and the game's host side takes one per post.

#include <deque>
#include <optional>

namespace eng::platform {

class SocialPostAnswers {
public:
    static SocialPostAnswers& getInstance();

    void queue(bool succeeds) { answers_.push_back(succeeds); }
    // The oldest queued answer, or nothing when the script gave none.
    std::optional<bool> take();
    void clear() { answers_.clear(); }

private:
    SocialPostAnswers() = default;
    std::deque<bool> answers_;
};

} // namespace eng::platform
