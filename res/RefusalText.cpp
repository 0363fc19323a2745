/*
 * Turns a slideshow refusal into the message the user sees. Each refusal code picks either a fixed
 * string from the string table or a message text whose placeholders are filled from the slideshow
 * and the refused setting's name.
 */
#include "RefusalText.h"

#include "ImageLimit.h"
#include "Messages.h"
#include "Strings.h"

QString RefusalText(const SlideshowRefusal& refusal, const Slideshow& slideshow,
                    const QString& settingName) {
    switch (refusal.code) {
    case Refusal::NeedTwo:
        return LoadString(IDS_NEED_TWO);
    case Refusal::NeedImage:
        return LoadString(IDS_NEED_IMAGE);
    case Refusal::ImageHoldsLineBreak:
        return MessageText(Message::ImageHoldsLineBreak);
    case Refusal::TooManyImages:
        // The limit fills the first placeholder and the slideshow's own image count the second.
        return MessageText(Message::TooManyImages).arg(kMaxImages).arg(slideshow.images.size());
    case Refusal::FillAll:
        return LoadString(IDS_FILL_ALL);
    case Refusal::SizeNotOffered:
        // The refused value is read from the look at refusal.at. The three strings fill the
        // placeholders in one pass.
        return MessageText(Message::SizeNotOffered)
            .arg(settingName, QString::fromUtf8((*slideshow.look)[refusal.at]),
                 QString::fromLatin1(BorderSizesText()));
    case Refusal::ColorBreaksStyle:
        return MessageText(Message::ColorBreaksStyle).arg(settingName);
    case Refusal::DelayNotDigits:
        return MessageText(Message::DelayNotDigits).arg(QString::fromUtf8(slideshow.delay));
    }
    return {}; // not reached: every code has its case
}
