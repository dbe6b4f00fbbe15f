/*
 * Measures loudness, self-similarity and loop joints from decoded samples. The measures share one
 * path: samples become power per frame, windowMeans averages that over short blocks, and each
 * measure reduces the blocks to its figures. Only loudness applies the K-weighting filters first;
 * the other two work on the plain signal.
 */
#include "sounds/SoundMeasures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace sounds_test {

namespace {

// A second-order filter that overwrites its input. Its history is local to run, so each channel
// starts from silence and one filter can serve both.
struct Biquad {
    std::array<double, 3> b{};
    std::array<double, 3> a{}; // a[0] == 1

    void run(std::vector<double>& x) const
    {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : x) {
            const double y = b[0] * v + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2;
            x2 = x1;
            x1 = v;
            y2 = y1;
            y1 = y;
            v = y;
        }
    }
};

Biquad normalised(std::array<double, 3> b, std::array<double, 3> a)
{
    for (auto& v : b)
        v /= a[0];
    // a[0] has to be overwritten last, since it is the divisor for everything else.
    a[1] /= a[0];
    a[2] /= a[0];
    a[0] = 1.0;
    return {b, a};
}

// The broadcast K-weighting: a high shelf of +4 dB above about 1.7 kHz and a low cut
// at 38 Hz, designed for the device's rate.
std::array<Biquad, 2> kWeighting(double rate)
{
    const double gain = 3.999843853973347, shelfQ = 0.7071752369554196, shelfHz = 1681.974450955533;
    const double cutQ = 0.5003270373238773, cutHz = 38.13547087602444;
    // The shelf's top gain is A squared: 4 dB gives A of about 1.26 and an amplitude gain of about
    // 1.58.
    const double A = std::pow(10.0, gain / 40.0);
    double w = 2.0 * std::numbers::pi * shelfHz / rate;
    double alpha = std::sin(w) / (2.0 * shelfQ), c = std::cos(w), root = 2.0 * std::sqrt(A);
    const Biquad shelf = normalised(
        {A * ((A + 1) + (A - 1) * c + root * alpha), -2 * A * ((A - 1) + (A + 1) * c),
         A * ((A + 1) + (A - 1) * c - root * alpha)},
        {(A + 1) - (A - 1) * c + root * alpha, 2 * ((A - 1) - (A + 1) * c), (A + 1) - (A - 1) * c - root * alpha});
    // w, alpha and c are reused here, so the shelf must already be built.
    w = 2.0 * std::numbers::pi * cutHz / rate;
    alpha = std::sin(w) / (2.0 * cutQ);
    c = std::cos(w);
    const Biquad cut = normalised({(1 + c) / 2, -(1 + c), (1 + c) / 2}, {1 + alpha, -2 * c, 1 - alpha});
    return {shelf, cut};
}

// Per sample, the K-weighted power averaged over both channels.
std::vector<double> weightedPower(const DecodedSound& sound)
{
    const auto filters = kWeighting(sound.rate);
    std::vector<double> power(sound.left.size(), 0.0);
    for (const auto* channel : {&sound.left, &sound.right}) {
        std::vector<double> x(channel->begin(), channel->end());
        for (const auto& filter : filters)
            filter.run(x);
        for (std::size_t i = 0; i < x.size(); ++i)
            power[i] += 0.5 * x[i] * x[i];
    }
    return power;
}

// Mean of `power` over windows of `width` samples every `hop`.
std::vector<double> windowMeans(const std::vector<double>& power, std::size_t width, std::size_t hop)
{
    // Input no longer than one window gives a single mean, still divided by the full width, as if
    // padded with silence.
    if (power.size() <= width) return {std::accumulate(power.begin(), power.end(), 0.0) / static_cast<double>(width)};
    // sums[i] holds the total of the first i values, so a window costs one subtraction whatever
    // its width. Samples after the last full window are left out.
    std::vector<double> sums(power.size() + 1, 0.0);
    std::partial_sum(power.begin(), power.end(), sums.begin() + 1);
    std::vector<double> means;
    for (std::size_t start = 0; start + width <= power.size(); start += hop)
        means.push_back((sums[start + width] - sums[start]) / static_cast<double>(width));
    return means;
}

double mean(const std::vector<double>& values)
{
    return values.empty() ? 0.0
                          : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

} // namespace

double loudnessDb(const DecodedSound& sound)
{
    const auto blocks = windowMeans(weightedPower(sound), sound.rate / 10, sound.rate / 40);
    std::vector<double> audible;
    std::copy_if(blocks.begin(), blocks.end(), std::back_inserter(audible), [](double p) { return p > 1e-7; });
    if (audible.empty()) return -70.0;
    const double gate = mean(audible) * 0.1;
    std::vector<double> active;
    std::copy_if(audible.begin(), audible.end(), std::back_inserter(active), [gate](double p) { return p > gate; });
    return 10.0 * std::log10(mean(active));
}

// Correlates the contour with itself, wrapping round as the loop does, and returns the best match
// relative to no shift at all. A 20 s phrase played three times scores near 1 at a lag of 1000
// steps.
double selfRepetition(const DecodedSound& sound)
{
    // The loudness contour in 20 ms steps, as a log so quiet and loud passages count alike.
    const std::size_t step = sound.rate / 50;
    std::vector<double> power(sound.left.size());
    for (std::size_t i = 0; i < power.size(); ++i)
        power[i] = 0.5 * (sound.left[i] * sound.left[i] + sound.right[i] * sound.right[i]);
    auto contour = windowMeans(power, step, step);
    // The small offset keeps the logarithm finite in digital silence.
    for (double& v : contour)
        v = std::log(std::sqrt(v) + 1e-4);
    // Without removing the average, a steady level would itself count as similarity.
    const double average = mean(contour);
    for (double& v : contour)
        v -= average;
    const double energy = std::inner_product(contour.begin(), contour.end(), contour.begin(), 0.0);
    // Five seconds of 50 steps each. Tracks of 10 s or less have no lag to try and return 0.
    const std::size_t n = contour.size(), margin = 5 * 50;
    double best = 0.0;
    for (std::size_t lag = margin; lag + margin < n; ++lag) {
        double sum = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            sum += contour[i] * contour[(i + lag) % n];
        best = std::max(best, sum / energy);
    }
    return best;
}

// Needs a track of at least 50 ms that is not wholly silent, because it indexes back from the end
// and divides by the mean power.
Joint jointOf(const DecodedSound& sound)
{
    Joint joint;
    const auto& left = sound.left;
    const std::size_t n = left.size();
    std::vector<float> steps(n - 1);
    for (std::size_t i = 1; i < n; ++i)
        steps[i - 1] = std::fabs(left[i] - left[i - 1]);
    // Puts only the 99.9th percentile in its sorted place, which is cheaper than a full sort. The
    // steps lose their time order.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
    joint.loudStep = steps[steps.size() * 999 / 1000];
    joint.step = std::fabs(left.front() - left.back());
    for (std::size_t i = 0; i < static_cast<std::size_t>(sound.rate / 200); ++i) {
        joint.head = std::max<double>(joint.head, std::fabs(left[i]));
        joint.tail = std::max<double>(joint.tail, std::fabs(left[n - 1 - i]));
    }
    std::vector<double> power(n);
    for (std::size_t i = 0; i < n; ++i)
        power[i] = 0.5 * (left[i] * left[i] + sound.right[i] * sound.right[i]);
    const std::size_t reach = sound.rate / 20;
    std::vector<double> around;
    // Starts 50 ms before the end and wraps to the first sample at k == reach, so the joint lies
    // in the middle.
    for (std::size_t k = 0; k < 2 * reach; ++k)
        around.push_back(power[(n - reach + k) % n]);
    const auto windows = windowMeans(around, sound.rate / 100, 1);
    // The root turns a power ratio into an RMS one: a window with a hundredth of the track's mean
    // power gives 0.1.
    joint.level = std::sqrt(*std::min_element(windows.begin(), windows.end()) / mean(power));
    return joint;
}

} // namespace sounds_test
