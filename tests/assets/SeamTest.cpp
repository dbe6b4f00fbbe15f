// While the pages are swiped, the current area's fort band stands above any area's
// field, open or not: every fort picture's bottom row and every field picture's top
// row are the same row (the middle of the rail they share), so any pair meets cleanly.

#include "engine/render/Image.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::string picture(const char* pattern, int a, int b = 0)
{
    char name[96];
    std::snprintf(name, sizeof name, pattern, a, b);
    return std::string(PEACE_TEST_RESOURCES) + "/Images/background/" + name;
}

std::vector<int> row(const eng::Image& image, int y)
{
    std::vector<int> values;
    for (int x = 0; x < image.width; ++x)
        for (int c = 0; c < 4; ++c)
            values.push_back(image.pixel(x, y)[c]);
    return values;
}

// The mean difference of two rows per colour channel, 0 … 255.
double difference(const std::vector<int>& a, const std::vector<int>& b)
{
    if (a.size() != b.size()) return 255.0;
    double sum = 0.0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(a[i] - b[i]);
    return sum / static_cast<double>(a.size());
}

TEST(PageSeam, EveryFortBandMeetsEveryFieldOnTheSameRow)
{
    std::vector<std::pair<std::string, std::vector<int>>> edges;
    for (int area = 0; area <= 13; ++area) {
        for (int state = 1; state <= 3; ++state) {
            const std::string path = picture("fort_%02d_%02d.png", area, state);
            const auto image = eng::loadImageFile(path);
            ASSERT_TRUE(image) << path;
            edges.emplace_back(path, row(*image, image->height - 1));
        }
        std::vector<std::string> fields{picture("bg_area%02d.png", area)};
        if (area >= 1 && area <= 12) fields.push_back(picture("bg_area%02d_locked.png", area));
        for (const std::string& path : fields) {
            const auto image = eng::loadImageFile(path);
            ASSERT_TRUE(image) << path;
            edges.emplace_back(path, row(*image, 0));
        }
    }
    // All alike means every fort edge matches every field edge.
    for (const auto& [path, edge] : edges)
        EXPECT_LT(difference(edge, edges.front().second), 4.0) << path << " against " << edges.front().first;
}

} // namespace
