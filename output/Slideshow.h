#pragma once

#include "CustomStyle.h"
#include "ImageTexts.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The kinds of page: the classic page, byte for byte as it always was, or the
// responsive one, which a user asks for.
enum class PageKind { Classic, Responsive };

// One slideshow as a front end describes it before the page is written: its
// image texts, its delay and, for the custom look, the twenty settings.
struct Slideshow {
    ImageTexts images;
    QByteArray delay;
    std::optional<StyleSettings> look; // none: the automatic look
    PageKind page = PageKind::Classic;
    ImageTexts captions = {}; // of the images, in their order; only the responsive page shows them
};

// Why a slideshow cannot be made. Each code is named after the message that
// tells it (IDS_NEED_TWO, Message::TooManyImages, ...).
enum class Refusal {
    NeedTwo,             // fewer than two images
    NeedImage,           // an empty image text
    ImageHoldsLineBreak, // it would split the list file's record
    TooManyImages,       // more than kMaxImages
    FillAll,             // a setting without a value
    SizeNotOffered,      // a size setting's value is none of kBorderSizes
    ColorBreaksStyle,    // see ColorBreaksOutOfStyle
    DelayNotDigits,      // see IsDelayText
};

// Whether the code refuses a setting (at is then its place) rather than the images or the delay.
constexpr bool RefusesASetting(Refusal code) {
    return code == Refusal::FillAll || code == Refusal::SizeNotOffered ||
           code == Refusal::ColorBreaksStyle;
}

struct SlideshowRefusal {
    Refusal code;
    int at = 0; // the setting's place or the image's index, where the code names one
    bool operator==(const SlideshowRefusal& other) const {
        return code == other.code && at == other.at;
    }
};

// What is wrong with one image text, as Add takes it.
std::optional<Refusal> CheckImageText(QByteArrayView image);
// The first fault of the image list: too few, a text Add would refuse, too many.
std::optional<SlideshowRefusal> CheckImages(const ImageTexts& images);
std::optional<SlideshowRefusal> CheckDelay(const QByteArray& delay);
// Every fault of the custom look, in the order of the settings.
QList<SlideshowRefusal> CheckLook(const StyleSettings& look);
// Every fault of the slideshow: the look's, then the images' first, then the delay's.
QList<SlideshowRefusal> CheckSlideshow(const Slideshow& slideshow);

// Whether outputPath leads to one of the files the page is made from:
// writing the page would lose them.
bool OutputIsASource(const QString& outputPath, const QStringList& sources);

// The style block the page starts with: the built-in one for the automatic look.
QByteArray SlideshowStyle(const Slideshow& slideshow);

// The page of the kind asked for, for both front ends: the classic page with
// classicStyle (from SlideshowStyle, or as the border page made it), or the
// responsive page with the look's settings and the pictures' captions.
QByteArray BuildPage(PageKind page, const ImageTexts& images, const QByteArray& delay,
                     const std::optional<StyleSettings>& look, const QByteArray& classicStyle,
                     const ImageTexts& captions = {});
