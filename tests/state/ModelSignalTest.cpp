/*
 * Checks who hears a signal when connections come and go while it is being sent.
 */
#include "state/ModelSignal.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

TEST(ModelSignal, SlotsHearUntilTheirConnectionGoesEvenWhenItGoesDuringTheEmission)
{
    ModelSignal<int> signal;
    std::vector<int> heard;
    std::optional<ModelConnection> second;
    ModelConnection first = signal.connect([&](int value) {
        heard.push_back(value);
        second.reset(); // the later slot is not called in this emission
    });
    second.emplace(signal.connect([&](int value) { heard.push_back(100 + value); }));
    ModelConnection late;
    {
        ModelConnection gone = signal.connect([&](int value) {
            heard.push_back(200 + value);
            late = signal.connect([&](int v) { heard.push_back(300 + v); }); // heard from the next emission on
        });
        // The first slot hears 1 and drops the second before its turn, so 101 is missing; the
        // third hears 201 and connects a fourth, which waits for the emission of 2 and then adds
        // 302.
        signal.emit(1);
    }
    signal.emit(2);
    EXPECT_EQ(heard, (std::vector<int>{1, 201, 2, 302}));
    first.disconnect();
    late = ModelConnection();
    signal.emit(3);
    EXPECT_EQ(heard.size(), 4u);
}
