#pragma once
// The story's own tags of a label's text: the talk background and photo, music and
// effects, the faces of the talk window and the tutorial actions. The screens that
// run story texts register them before their first text; once is enough.

namespace story {

void registerStoryTags();

} // namespace story
