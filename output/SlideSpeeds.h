#pragma once

#include <QByteArray>
#include <array>

// The five speeds of the custom look, slowest first. The command line names
// a speed by its name; the speed page lists them in this order.
struct SlideSpeed {
    const char* name;
    const char* delay; // milliseconds, kept as the text the page script gets
};

inline constexpr std::array<SlideSpeed, 5> kSlideSpeeds = {{
    {"very-slow", "4000"},
    {"slow", "3000"},
    {"moderate", "2000"},
    {"fast", "1000"},
    {"very-fast", "500"},
}};

// The speed a new custom look starts with.
inline constexpr int kModerateSpeed = 2;

// Whether text can stand as a delay in the page script: decimal digits only.
inline bool IsDelayText(const QByteArray& text) {
    if (text.isEmpty())
        return false;
    for (const char ch : text) {
        if (ch < '0' || ch > '9')
            return false;
    }
    return true;
}
