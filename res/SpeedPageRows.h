#pragma once

#include "SlideSpeeds.h"

#include <QtGlobal>
#include <array>
#include <string_view>

// How the speed page names each speed: row i is kSlideSpeeds' speed i, the
// list position of a label the key to its delay.
struct SpeedPageRow {
    const char* speed; // its name in kSlideSpeeds
    const char* label;
};

inline constexpr std::array<SpeedPageRow, kSlideSpeeds.size()> kSpeedPageRows = {{
    {"very-slow", QT_TRANSLATE_NOOP("SpeedPage", "Very slow")},
    {"slow", QT_TRANSLATE_NOOP("SpeedPage", "Slow")},
    {"moderate", QT_TRANSLATE_NOOP("SpeedPage", "Moderate")},
    {"fast", QT_TRANSLATE_NOOP("SpeedPage", "Fast")},
    {"very-fast", QT_TRANSLATE_NOOP("SpeedPage", "Very fast")},
}};

constexpr bool SpeedPageRowsFollowTheSpeeds() {
    for (std::size_t place = 0; place < kSlideSpeeds.size(); ++place) {
        if (std::string_view(kSpeedPageRows.at(place).speed) != kSlideSpeeds.at(place).name)
            return false;
    }
    return true;
}
static_assert(SpeedPageRowsFollowTheSpeeds(), "a speed page row for each speed, in order");
