#pragma once
// Names of the custom events that the talk window, its text and its script
// commands send or hear, and the payload key of the picture commands.

namespace story {

// string: the script (or opening stage) that has just ended.
inline constexpr const char* kTalkFinished = "WOISF165AA";
// none: a replayed story is being closed; tutorial action layers go away.
inline constexpr const char* kReplayClosing = "CAAFDA6A6A";
// none: the message label has typed its whole page.
inline constexpr const char* kPageTyped = "PAGE15666A";
// none: turn the page as if the reader had tapped.
inline constexpr const char* kPageTouch = "PAGETOUCH6";
// pointer to an EventFace: change a character picture.
inline constexpr const char* kFaceChange = "SS91900KAA";
// map {kKeyPicture: value}: change the talk background.
inline constexpr const char* kBackgroundChange = "WSMOF89156";
// map {kKeyPicture: value}: change the area photo.
inline constexpr const char* kPhotoChange = "WSMOF894AD";
// none: end the running script at once.
inline constexpr const char* kEndScript = "WS12S9156A";
// pointer to an EventAction: start its tutorial action.
inline constexpr const char* kActionRequest = "89A5SW94AA";
// string: the script to open in the talk window (a screen below the story asks
// the main scene for its talk this way).
inline constexpr const char* kTalkRequest = "TALKREQ16A";
// string: the parameter of the tutorial action that has ended.
inline constexpr const char* kActionFinished = "89A5SW94AB";
// none: the reader tapped a page that a tutorial step holds.
inline constexpr const char* kHeldPageTapped = "HELDPAGE6A";

inline constexpr const char* kKeyPicture = "KEYUSER12";

// Payloads of kTalkFinished that are not script names.
inline constexpr const char* kOpeningLayerDone = "OpeningLayer";
inline constexpr const char* kCutinLayerDone = "CutinLayer";
inline constexpr const char* kReplayClosed = "userevent";

} // namespace story
