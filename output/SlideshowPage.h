#pragma once

#include "ImageTexts.h"

#include <QByteArray>

// The delay of the automatic look, in milliseconds.
inline constexpr char kAutomaticDelay[] = "2000";

// The whole page: the style block, the script block filled with the images and
// the delay, then the body and the tail. Touches no file.
QByteArray BuildSlideshowPage(const ImageTexts& images, const QByteArray& delay,
                              const QByteArray& styleBlock);
