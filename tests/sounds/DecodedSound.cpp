/*
 * Turns sound files into float samples through SDL_mixer and measures their level. A session opens
 * the audio subsystem and then the mixer, keeping the error text if either step fails. Decoding
 * relies on that open mixer, because chunks are converted to its format as they load. The returned
 * samples are copies that outlive the session.
 */
#include "sounds/DecodedSound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace sounds_test {

double DecodedSound::rms() const
{
    double sum = 0.0;
    for (std::size_t i = 0; i < left.size(); ++i)
        sum += left[i] * left[i] + right[i] * right[i];
    // Two samples were summed per frame, hence the 2. An empty sound gives 0 instead of dividing
    // by zero.
    return left.empty() ? 0.0 : std::sqrt(sum / (2.0 * static_cast<double>(left.size())));
}

double DecodedSound::peak() const
{
    float top = 0.f;
    for (std::size_t i = 0; i < left.size(); ++i)
        top = std::max({top, std::fabs(left[i]), std::fabs(right[i])});
    return top;
}

MixerSession::MixerSession()
{
    // Decoding needs an open mixer but never a real device: the dummy driver unless the
    // caller chose one.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(DecodedSound::RATE, AUDIO_S16SYS, 2, 1024) != 0) {
        error_ = Mix_GetError();
        return;
    }
    open_ = true;
}

MixerSession::~MixerSession()
{
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<DecodedSound> MixerSession::decode(const std::string& path) const
{
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) return std::nullopt;
    // Four bytes make one stereo frame, so 176400 bytes are 44100 frames.
    const std::size_t frames = chunk->alen / (2 * sizeof(Sint16));
    std::vector<Sint16> pcm(frames * 2);
    std::memcpy(pcm.data(), chunk->abuf, frames * 2 * sizeof(Sint16));
    Mix_FreeChunk(chunk);
    DecodedSound sound;
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may open at another rate than the one requested, and seconds() is only right with
    // the actual one.
    if (Mix_QuerySpec(&rate, &format, &channels) != 0 && rate > 0) sound.rate = rate;
    sound.left.resize(frames);
    sound.right.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // Interleaved as left, right. Dividing by 32768 maps -32768 to exactly -1 and 32767 to
        // just under 1.
        sound.left[i] = pcm[2 * i] / 32768.f;
        sound.right[i] = pcm[2 * i + 1] / 32768.f;
    }
    return sound;
}

bool MixerSession::opensAsMusic(const std::string& path) const
{
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (music == nullptr) return false;
    Mix_FreeMusic(music);
    return true;
}

} // namespace sounds_test
