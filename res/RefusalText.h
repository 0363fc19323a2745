#pragma once

#include "Slideshow.h"

#include <QString>

// The message that tells why the slideshow was refused. settingName names the
// refused setting as the front end shows it.
QString RefusalText(const SlideshowRefusal& refusal, const Slideshow& slideshow,
                    const QString& settingName = {});
