#pragma once

#include "ImageTexts.h"

#include <QByteArray>
#include <QList>
#include <QString>

// An ordinary connection, in bytes a second: what a visitor's browser is
// taken to fetch while a slide is on the screen.
constexpr qint64 kOrdinaryBytesPerSecond = 2'500'000;

// The rows of a page saved at pagePath whose picture is a local file too
// large to arrive on an ordinary connection before the next slide, delay
// milliseconds later. Texts that lead to no local file are not weighed.
QList<qsizetype> FindHeavyPictures(const ImageTexts& images, const QString& pagePath,
                                   const QByteArray& delay);
