/*
 * Links the opening characters of each story tag to a function that creates its event object. Both
 * templates produce functions with the same two parameters, index and tag, so they fit one table.
 */
#include "story/StoryTags.h"

#include "engine/base/CreateFunc.h"
#include "story/EventAction.h"
#include "story/EventFace.h"
#include "story/SceneEvents.h"
#include "widgets/LabelTags.h"

#include <string>

namespace {

template <class T> EventBase* make(int index, const std::string& tag) { return create_func<T>::create(index, tag); }

// A horizontal scale of -1 mirrors the face.
template <int side, int horizontalScale, bool silhouette> EventBase* face(int index, const std::string& tag)
{
    return create_func<EventFace>::create(index, tag, side, horizontalScale, silhouette);
}

} // namespace

namespace story {

void registerStoryTags()
{
    // The flag lasts for the whole run: OpeningLayer calls this whenever a book is built, and the
    // tags would otherwise be added again.
    static bool registered = false;
    if (registered) return;
    registered = true;
    label_tags::add("[BG=", make<EventBg>);
    label_tags::add("[PHO", make<EventPhoto>);
    label_tags::add("[BGM", make<EventBgm>);
    label_tags::add("[SE=", make<EventSe>);
    // In this order: "[FR=" must not catch "[FRS", "[FRX=" not "[FRXS".
    label_tags::add("[FR=", face<EventFace::kRight, 1, false>);
    label_tags::add("[FL=", face<EventFace::kLeft, 1, false>);
    label_tags::add("[FRS", face<EventFace::kRight, 1, true>);
    label_tags::add("[FLS", face<EventFace::kLeft, 1, true>);
    label_tags::add("[FRX=", face<EventFace::kRight, -1, false>);
    label_tags::add("[FLX=", face<EventFace::kLeft, -1, false>);
    label_tags::add("[FRXS", face<EventFace::kRight, -1, true>);
    label_tags::add("[FLXS", face<EventFace::kLeft, -1, true>);
    label_tags::add("[ACT", make<EventAction>);
}

} // namespace story
