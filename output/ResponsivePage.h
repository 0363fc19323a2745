#pragma once

#include "CustomStyle.h"
#include "ImageTexts.h"

#include <QByteArray>
#include <optional>

// The responsive page: standards mode, fitted pictures, keys, swipe, full screen.
// The delay is a text of decimal digits (IsDelayText) in milliseconds; any other
// text gives the automatic delay, so that nothing but digits reaches the script.
// A custom look's values are taken as CheckLook passes them. captions holds
// the caption of each picture, in the order of images; a picture past its end,
// or with an empty caption, has none. Touches no file.
QByteArray BuildResponsivePage(const ImageTexts& images, const QByteArray& delay,
                               const std::optional<StyleSettings>& look,
                               const ImageTexts& captions = {});

// The delay as the page's script takes it: without leading zeros, which a
// script in strict mode refuses, and at most the longest timeout a browser
// keeps (2^31 - 1 ms); a longer one would fire at once.
QByteArray ResponsiveDelay(const QByteArray& delay);
