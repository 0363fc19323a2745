#include "Messages.h"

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
    case Message::DroppedNotFiles:
        return "Only files can be added to the list. These were not added:\n\n%1";
    }
    return ""; // not reached: every message has its case
}

} // namespace

QString MessageText(Message message) {
    return QCoreApplication::translate("Kinetara", SourceText(message));
}
