#include "Messages.h"

#include "ImageAddress.h"

#include <QCoreApplication>

namespace {

const char* SourceText(Message message) {
    switch (message) {
    case Message::ImageHoldsLineBreak:
        return "An image address cannot hold a line break.";
    case Message::TooManyImages:
        return "A slideshow can hold at most %1 images, and the list holds %2. Remove some "
               "before you go on.";
    case Message::ListNotSaved:
        return "The image list could not be saved.";
    case Message::SpeedNotSaved:
        return "The slide speed could not be saved.";
    case Message::PageNotWritten:
        return "The slideshow page could not be written.";
    case Message::ScratchFileLeft:
        return "The slideshow page was written to %1, but a scratch file could not be removed.";
    case Message::PageNotOpened:
        return "The slideshow page was written to %1, but no program could open it.";
    case Message::ColorBreaksStyle:
        return "The color for \"%1\" cannot hold any of ; { } < > ' \" \\ or a line break, nor "
               "/* or an unbalanced bracket.";
    case Message::ColorNamesNotWritten:
        return "The page of color names could not be written.";
    case Message::ColorNamesNotOpened:
        return "The page of color names was written to %1, but no program could open it.";
    case Message::ImagesLeadNowhere:
        return "The slideshow will show no picture for these images:\n\n%1\n\nWrite the page "
               "anyway?";
    case Message::ImageHasNoFile:
        return "\"%1\": there is no file %2";
    case Message::ImageInOtherCase:
        return "\"%1\": there is no file %2, only %3, whose name differs in letter case (a web "
               "server will not find it either)";
    case Message::ImageOnNoLocalFile:
        return "\"%1\": no file on this computer answers this address";
    case Message::MoreImagesLeadNowhere:
        return "and %1 more";
    case Message::AddImageFilesCommand:
        return "&Add image files...";
    case Message::AddImageFilesCaption:
        return "Add image files";
    case Message::ImageFilesFilter:
        return "Images (*.apng *.avif *.bmp *.gif *.ico *.jpeg *.jpg *.png *.svg *.webp)";
    case Message::AllFilesFilter:
        return "All files (*)";
    case Message::ImageBoxName:
        return "Image address";
    case Message::ImageListName:
        return "Images of the slideshow";
    case Message::PathBoxName:
        return "Path and file name of the page";
    case Message::ColorBoxName:
        return "color";
    case Message::PickColorButtonName:
        return "Choose a named color for %1";
    case Message::SizeListName:
        return "size";
    case Message::BrowseButtonName:
        return "Choose the path and file name of the page";
    case Message::UnknownOption:
        return "unknown option '%1'";
    case Message::OptionNeedsValue:
        return "option '%1' needs a value";
    case Message::NoOutputPage:
        return "no page to write: give one with -o PAGE";
    case Message::UnknownSpeed:
        return "unknown speed '%1' (the speeds are %2)";
    case Message::DelayNotDigits:
        return "the delay '%1' is not a number of milliseconds in decimal digits";
    case Message::NotASetting:
        return "'%1' is not a setting: give NAME=VALUE";
    case Message::UnknownSetting:
        return "unknown setting '%1' (see --help for the names)";
    case Message::SizeNotOffered:
        return "%1 cannot be '%2' (the sizes are %3)";
    case Message::MissingSettings:
        return "the custom look needs all twenty settings; missing: %1";
    case Message::StyleFileLine:
        return "%1, line %2: not a NAME=VALUE setting";
    case Message::StandardInputTwice:
        return "standard input can be read only once (--list - given twice)";
    case Message::CannotRead:
        return "cannot read %1: %2";
    case Message::CannotWrite:
        return "cannot write %1: %2";
    case Message::StrictMissing:
        return "image addresses that lead to no file: %1; the page was not written (--strict)";
    case Message::Warning:
        return "warning: %1";
    case Message::PageHelp:
        return "Usage: kinetara-page -o PAGE [options] IMAGE...\n"
               "Writes a slideshow page of the images to PAGE, the same page the kinetara\n"
               "wizard writes. Each IMAGE file becomes an address relative to PAGE's folder.\n"
               "Images show in the order they are given, whatever option gives them.\n\n"
               "Options:\n%1\n"
               "Settings of the custom look (all twenty are needed):\n%2\n"
               "Exit status: 0 the page was written, 1 it was not, 2 a usage error.\n";
    case Message::NoDisplayFound:
        return "cannot open a window: no display found (DISPLAY and WAYLAND_DISPLAY are unset)";
    case Message::WindowNotOpened:
        return "cannot open a window on %1: %2";
    case Message::WindowNotOpenedEither:
        return "; nor on %1: %2";
    case Message::PlatformPluginMissing:
        return "Qt's \"%1\" platform plugin is not installed";
    case Message::XDisplayUnset:
        return "DISPLAY is unset";
    case Message::XDisplayNameInvalid:
        return "that is not the name of an X display";
    case Message::XScreenMissing:
        return "the X server has no such screen";
    case Message::XServerNotAnswering:
        return "no X server answers there";
    case Message::XServerRefused:
        return "the X server refused the authorisation";
    case Message::WaylandRuntimeDirUnset:
        return "XDG_RUNTIME_DIR, where its socket would be, is unset";
    case Message::WaylandNotAnswering:
        return "no Wayland compositor answers at %1 (%2)";
    case Message::DroppedNotFiles:
        return "Only files can be added to the list. These were not added:\n\n%1";
    }
    return ""; // not reached: every message has its case
}

} // namespace

QString MessageText(Message message) {
    return QCoreApplication::translate("Kinetara", SourceText(message));
}

QString DescribeMissingImage(const MissingImage& image) {
    const QString text = QString::fromUtf8(image.imageText);
    if (image.path.isEmpty())
        return MessageText(Message::ImageOnNoLocalFile).arg(text);
    if (image.otherCasePath.isEmpty())
        return MessageText(Message::ImageHasNoFile).arg(text, image.path);
    return MessageText(Message::ImageInOtherCase).arg(text, image.path, image.otherCasePath);
}
