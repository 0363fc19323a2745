#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <array>

// The five speeds of the custom look. The list position of a label is the key
// to its delay, and the command line names a speed by its English label in
// lower case with hyphens ("very-slow"); the speed page shows it translated.
struct SlideSpeed {
    const char* label;
    const char* delay; // milliseconds, kept as the text the page script gets
};

inline constexpr std::array<SlideSpeed, 5> kSlideSpeeds = {{
    {QT_TRANSLATE_NOOP("Kinetara", "Very slow"), "4000"},
    {QT_TRANSLATE_NOOP("Kinetara", "Slow"), "3000"},
    {QT_TRANSLATE_NOOP("Kinetara", "Moderate"), "2000"},
    {QT_TRANSLATE_NOOP("Kinetara", "Fast"), "1000"},
    {QT_TRANSLATE_NOOP("Kinetara", "Very fast"), "500"},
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
