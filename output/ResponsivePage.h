#pragma once

#include "CustomStyle.h"
#include "ImageTexts.h"

#include <QByteArray>
#include <optional>

// The responsive page: standards mode, fitted pictures, keys, swipe, full screen.
// The delay is a text of decimal digits (IsDelayText) in milliseconds; any other
// text gives the automatic delay, so that nothing but digits reaches the script.
// A custom look's values are taken as CheckLook passes them. Touches no file.
QByteArray BuildResponsivePage(const ImageTexts& images, const QByteArray& delay,
                               const std::optional<StyleSettings>& look);

// The delay as the page's script takes it: without leading zeros, which a
// script in strict mode refuses, and at most the longest timeout a browser
// keeps (2^31 - 1 ms); a longer one would fire at once.
QByteArray ResponsiveDelay(const QByteArray& delay);
