#pragma once
// SDL_mixer, loaded when the game first opens a sound device rather than when the
// program starts: the library and the decoders and sound servers it pulls in are
// some thirty shared libraries, a large part of a start-up, and a headless run
// never plays a sound. The browser build links it in and uses it directly.

#include <SDL_mixer.h>

namespace eng {

// The functions the SDL back end calls, each named after the Mix_ function.
#define ENG_MIXER_FUNCTIONS(X)                                                                                         \
    X(Init)                                                                                                            \
    X(Quit) X(OpenAudio) X(CloseAudio) X(AllocateChannels) X(LoadMUS) X(FreeMusic) X(PlayMusic) X(HaltMusic)           \
        X(PauseMusic) X(ResumeMusic) X(PausedMusic) X(PlayingMusic) X(VolumeMusic) X(LoadWAV) X(FreeChunk)             \
            X(PlayChannel) X(HaltChannel) X(Pause) X(Resume) X(Volume) X(SetPanning)

struct MixerLibrary {
#define ENG_MIXER_POINTER(name) decltype(&::Mix_##name) name = nullptr;
    ENG_MIXER_FUNCTIONS(ENG_MIXER_POINTER)
#undef ENG_MIXER_POINTER
};

// The library, loaded on the first call; null (with a log line) when it or one of
// its functions cannot be found, and then the game plays without sound.
const MixerLibrary* mixerLibrary();

} // namespace eng
