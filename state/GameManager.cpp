/*
 * Computes small number, geometry and text results from the arguments alone, and takes the rest
 * from outside: the engine's random source, its clock and the player's progress. Seconds are
 * derived from getTime(), so both time functions follow the same clock. insCommaDouble passes its
 * whole part to the integer insComma, which leaves the grouping to formatNumber; the text version
 * of insComma groups by itself.
 */
#include "state/GameManager.h"

#include "engine/io/Clock.h"
#include "engine/io/Random.h"
#include "state/NumberFormat.h"
#include "state/Progress.h"

#include <cmath>
#include <cstdio>
#include <sstream>

int GameManager::getRand(int a, int b)
{
    // Equal bounds return without a draw, so such a call takes nothing from the random source.
    if (a == b) return a;
    return eng::Random::getInstance().range(a, b);
}

double GameManager::getLength(const eng::Vec3& p, const eng::Vec3& q)
{
    const double dx = std::fabs(static_cast<double>(q.x) - static_cast<double>(p.x));
    const double dz = std::fabs(static_cast<double>(q.z) - static_cast<double>(p.z));
    return std::sqrt(dx * dx + dz * dz);
}

eng::Vec2 GameManager::getAngle2Vec2(double degrees, double length)
{
    constexpr double pi = 3.141592653589793;
    const double rad = degrees * pi / 180.0;
    return {static_cast<float>(std::cos(rad) * length), static_cast<float>(std::sin(rad) * length)};
}

std::string GameManager::replace(std::string s, const std::string& from, const std::string& to)
{
    if (from.empty()) return s;
    // The search resumes behind the inserted text, so replacing "a" with "aa" ends instead of
    // finding its own output for ever.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
    return s;
}

std::vector<std::string> GameManager::split(const std::string& s, char c)
{
    std::vector<std::string> pieces;
    std::istringstream stream(s);
    // Empty pieces between separators are kept: "a,,b" gives "a", "" and "b", while an empty text
    // gives no piece at all.
    for (std::string piece; std::getline(stream, piece, c);)
        pieces.push_back(std::move(piece));
    return pieces;
}

std::string GameManager::insComma(std::string digits)
{
    if (digits.size() <= 2) return digits;
    // A comma before every group of three counted from the right.
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // For "1234567" six digits remain at i = 1 and three at i = 4, so the commas go there; the
        // test for i = 0 keeps "123456" from starting with one.
        if (i != 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string GameManager::insComma(long long n) { return formatNumber(static_cast<double>(n), NumberStyle::Full); }

std::string GameManager::insCommaDouble(double x)
{
    // A decimal such as 0.29 times 100 can come out just below 29 and would be cut to 28. With the
    // nudge, 1234.29 splits into 1234 and about 0.29001, which gives "1,234.29".
    const double nudged = x + 0.00001;
    double whole = 0.0;
    const double fraction = std::modf(nudged, &whole);
    char cents[16];
    std::snprintf(cents, sizeof cents, ".%02d", static_cast<int>(fraction * 100));
    return insComma(static_cast<long long>(whole)) + cents;
}

int GameManager::nowTimeSec() { return static_cast<int>(getTime() / 1000); }

long long GameManager::getTime() { return eng::Clock::current().nowMs(); }

bool GameManager::isEvent() { return progress().getGameMode() != GameMode::FreePlay; }

bool GameManager::isUserEvent() { return progress().isUserEvent(); }
