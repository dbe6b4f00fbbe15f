/*
 * Hands out the queued answers oldest first, each of them once, from one queue shared by the whole
 * process.
 */
#include "engine/platform/SocialPostAnswers.h"

namespace eng::platform {

SocialPostAnswers& SocialPostAnswers::getInstance()
{
    static SocialPostAnswers answers;
    return answers;
}

std::optional<bool> SocialPostAnswers::take()
{
    if (answers_.empty()) return std::nullopt;
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
}

} // namespace eng::platform
