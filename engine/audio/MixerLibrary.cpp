/*
 * Fills one table of SDL_mixer function pointers and hands out its address. Under Emscripten the
 * pointers are taken straight from the linked functions; elsewhere they are looked up by name in a
 * shared library, all or nothing, so a caller holding a non-null table can call through every
 * entry unchecked.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <optional>
#include <string>

namespace eng {

namespace {

#ifdef __EMSCRIPTEN__
std::optional<MixerLibrary> load()
{
    MixerLibrary library;
#define ENG_MIXER_LINKED(name) library.name = &::Mix_##name;
    ENG_MIXER_FUNCTIONS(ENG_MIXER_LINKED)
#undef ENG_MIXER_LINKED
    return library;
}
#else
constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

void logFailure(const char* what)
{
    std::string line = "audio: ";
    line.append(kLibraryName).append(what).append(SDL_GetError());
    log(line);
}

std::optional<MixerLibrary> load()
{
    // Kept loaded for the rest of the run: the audio thread runs its code.
    void* handle = SDL_LoadObject(kLibraryName);
    if (!handle) {
        logFailure(" cannot be loaded: ");
        return std::nullopt;
    }
    MixerLibrary library;
    bool complete = true;
#define ENG_MIXER_LOOKUP(name)                                                                                         \
    library.name = reinterpret_cast<decltype(library.name)>(SDL_LoadFunction(handle, "Mix_" #name));                   \
    complete = complete && library.name;
    ENG_MIXER_FUNCTIONS(ENG_MIXER_LOOKUP)
#undef ENG_MIXER_LOOKUP
    if (!complete) {
        logFailure(" lacks a function the game needs: ");
        SDL_UnloadObject(handle);
        return std::nullopt;
    }
    return library;
}
#endif

} // namespace

const MixerLibrary* mixerLibrary()
{
    // The static keeps a failed result too, so a library that cannot be used is tried and logged
    // once and later calls return null at once.
    static const std::optional<MixerLibrary> library = load();
    return library ? &*library : nullptr;
}

} // namespace eng
