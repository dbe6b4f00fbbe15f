/*
 * Reads a face tag of the story text into a character name and a face number, and later announces
 * the result to the talk window. The shorter init() forms end in the float one, which does the
 * parsing. exec() then sends the object itself out as a custom event, so init() has to come first.
 */
#include "story/EventFace.h"

#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "widgets/StoryEvents.h"

#include <cstdlib>
#include <utility>

int EventFace::faceNumber(const std::string& expression)
{
    static const std::pair<const char*, int> kFaces[] = {
        {"ノーマル", 1}, {"応援", 2}, {"にらむ", 2}, {"投げる", 2}, {"しょんぼり", 3}, {"叫ぶ", 3},
        {"がんばる", 4}, {"怒る", 4}, {"うふふ", 5}, {"涙", 5},     {"黒いうふふ", 6}, {"号泣", 6},
    };
    for (const auto& [name, face] : kFaces) {
        if (expression == name) return face;
    }
    // A name outside the table is read as digits: "3" gives 3, and text with no leading number
    // gives 0, which hides the side.
    return std::atoi(expression.c_str());
}

bool EventFace::init(int index, const std::string& tag, int side) { return init(index, tag, side, 1.f, false); }

// With only the float and double forms, a call with an int scale such as -1 would be ambiguous.
bool EventFace::init(int index, const std::string& tag, int side, int horizontalScale, bool silhouette)
{
    return init(index, tag, side, static_cast<float>(horizontalScale), silhouette);
}

bool EventFace::init(int index, const std::string& tag, int side, double horizontalScale)
{
    return init(index, tag, side, static_cast<float>(horizontalScale), false);
}

bool EventFace::init(int index, const std::string& tag, int side, double horizontalScale, bool silhouette)
{
    return init(index, tag, side, static_cast<float>(horizontalScale), silhouette);
}

bool EventFace::init(int index, const std::string& tag, int side, float horizontalScale, bool silhouette)
{
    index_ = index;
    side_ = side;
    horizontalScale_ = horizontalScale;
    silhouette_ = silhouette;

    const size_t equals = tag.find('=');
    const size_t close = tag.find(']');
    // A tag without a well-formed "=…]" part does not fail; it leaves no name and face 1.
    if (equals == std::string::npos || close == std::string::npos || close < equals) {
        charaName_.clear();
        face_ = 1;
        return true;
    }
    const size_t comma = tag.find(',', equals);
    if (comma == std::string::npos || comma > close) {
        charaName_ = tag.substr(equals + 1, close - equals - 1);
        face_ = charaName_ == "OFF" ? 0 : 1;
    } else {
        // "[FR=12,涙]" gives the name "12" and, through the table, face 5.
        charaName_ = tag.substr(equals + 1, comma - equals - 1);
        face_ = faceNumber(tag.substr(comma + 1, close - comma - 1));
    }
    return true;
}

void EventFace::exec(eng::Node* /*target*/)
{
    // The payload is a bare pointer to this object, so it is good only as long as the object
    // lives.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(story::kFaceChange,
                                                                            static_cast<void*>(this));
}
