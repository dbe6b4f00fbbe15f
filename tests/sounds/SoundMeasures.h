#pragma once
// Measures of a decoded sound. Its loudness is measured the way the sound build levels
// the tracks (tools/sound/loudness.py): K-weighting, 100 ms blocks every 25 ms, the
// blocks of the active part (within 10 dB of the average) averaged, channels averaged,
// in dB against full scale. These loops run over every sample of every track, so this
// file is built optimised even in the otherwise unoptimised tests.

#include "sounds/DecodedSound.h"

namespace sounds_test {

[[nodiscard]] double loudnessDb(const DecodedSound& sound);

// How closely the loop's loudness contour matches itself shifted round by anything
// from 5 s to the loop's length less 5 s: near 1 when the loop is a shorter one played
// over again, well under that when it changes as it goes.
[[nodiscard]] double selfRepetition(const DecodedSound& sound);

// How the loop's end runs into its start (left channel, -1 … 1).
struct Joint {
    double step = 0;     // from the last sample round to the first
    double loudStep = 0; // the 99.9th percentile of the track's sample-to-sample steps
    double head = 0;     // the loudest sample of the first 5 ms
    double tail = 0;     // the loudest sample of the last 5 ms
    // The quietest 10 ms within 50 ms either side of the joint against the track's level
    // as a whole (both as RMS): a gap or a dip at the joint shows as a small figure.
    double level = 0;
};
[[nodiscard]] Joint jointOf(const DecodedSound& sound);

} // namespace sounds_test
