/*
 * Checks a slideshow before its page is written, picks the classic page's style and builds the
 * page of either kind. The checks return refusal codes, with the place or index where the code
 * names one, rather than messages. CheckSlideshow gathers the other checks in a fixed order: the
 * look's, then the images', then the delay's.
 */
#include "Slideshow.h"

#include "ImageLimit.h"
#include "PageTexts.h"
#include "ResponsivePage.h"
#include "SlideSpeeds.h"
#include "SlideshowPage.h"
#include "WholeFile.h"

std::optional<Refusal> CheckImageText(QByteArrayView image) {
    // Emptiness is tested first, so an empty text is NeedImage and is never checked for line
    // breaks.
    if (image.isEmpty())
        return Refusal::NeedImage;
    if (image.contains('\n') || image.contains('\r'))
        return Refusal::ImageHoldsLineBreak;
    return std::nullopt;
}

std::optional<SlideshowRefusal> CheckImages(const ImageTexts& images) {
    // The count is tested before any text, so one image that is also empty gives NeedTwo with at
    // 0. TooManyImages comes only after every text passes, so a bad text in an over-long list is
    // named first.
    if (images.size() < 2)
        return SlideshowRefusal{Refusal::NeedTwo};
    for (qsizetype index = 0; index < images.size(); ++index) {
        if (const std::optional<Refusal> refused = CheckImageText(images.at(index)))
            return SlideshowRefusal{*refused, static_cast<int>(index)};
    }
    if (images.size() > kMaxImages)
        return SlideshowRefusal{Refusal::TooManyImages};
    return std::nullopt;
}

std::optional<SlideshowRefusal> CheckDelay(const QByteArray& delay) {
    if (!IsDelayText(delay))
        return SlideshowRefusal{Refusal::DelayNotDigits};
    return std::nullopt;
}

QList<SlideshowRefusal> CheckLook(const StyleSettings& look) {
    QList<SlideshowRefusal> refusals;
    for (int place = 0; place < kStyleSettingCount; ++place) {
        const QByteArray& value = look[place];
        // Each setting gives at most one refusal, the first that applies of empty, size and
        // colour, so a list may hold up to kStyleSettingCount entries.
        if (value.isEmpty())
            refusals.append({Refusal::FillAll, place});
        else if (kStyleSettings.at(place).kind == SettingKind::Size && !IsBorderSize(value))
            refusals.append({Refusal::SizeNotOffered, place});
        else if (kStyleSettings.at(place).kind == SettingKind::Color &&
                 ColorBreaksOutOfStyle(value))
            refusals.append({Refusal::ColorBreaksStyle, place});
    }
    return refusals;
}

QList<SlideshowRefusal> CheckSlideshow(const Slideshow& slideshow) {
    QList<SlideshowRefusal> refusals;
    if (slideshow.look)
        refusals = CheckLook(*slideshow.look);
    if (const auto refused = CheckImages(slideshow.images))
        refusals.append(*refused);
    if (const auto refused = CheckDelay(slideshow.delay))
        refusals.append(*refused);
    return refusals;
}

QByteArray SlideshowStyle(const Slideshow& slideshow) {
    return slideshow.look ? BuildCustomStyle(*slideshow.look)
                          : LoadPageText(IDS_HTML_STYLE_DEFAULT);
}

QByteArray BuildPage(PageKind page, const ImageTexts& images, const QByteArray& delay,
                     const std::optional<StyleSettings>& look, const QByteArray& classicStyle,
                     const ImageTexts& captions) {
    // The responsive page ignores classicStyle, and the classic page ignores look and captions.
    if (page == PageKind::Responsive)
        return BuildResponsivePage(images, delay, look, captions);
    return BuildSlideshowPage(images, delay, classicStyle);
}

bool OutputIsASource(const QString& outputPath, const QStringList& sources) {
    // The first source that IsSameFile matches ends the search; an empty list gives false.
    for (const QString& source : sources) {
        if (IsSameFile(outputPath, source))
            return true;
    }
    return false;
}
