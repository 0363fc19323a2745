#include "Messages.h"

#include "FileResult.h"
#include "ImageAddress.h"
#include "ImageLimit.h"
#include "Strings.h"

#include <QCoreApplication>
#include <cstring>

// Every switch below lists every name: a name added without its text is an
// error in every build, not only where warnings are errors.
#pragma GCC diagnostic error "-Wswitch"

// The one translation context of Kinetara's texts: lupdate files every tr()
// below under "Kinetara", as the templates' QT_TRANSLATE_NOOP marks.
class Kinetara {
    Q_DECLARE_TR_FUNCTIONS(Kinetara)

  public:
    static QString Text(Message message);
    static QString Text(StringId id);
    static QString Text(FileError error);
};

QString Kinetara::Text(Message message) {
    switch (message) {
    case Message::ImageHoldsLineBreak:
        return tr("An image address cannot hold a line break.");
    case Message::TooManyImages:
        return tr("A slideshow can hold at most %1 images, and the list holds %2. Remove some "
                  "before you go on.");
    case Message::ListNotSaved:
        return tr("The image list could not be saved.");
    case Message::SpeedNotSaved:
        return tr("The slide speed could not be saved.");
    case Message::PageNotWritten:
        return tr("The slideshow page could not be written.");
    case Message::ScratchFileLeft:
        return tr("The slideshow page was written to %1, but a scratch file could not be removed.");
    case Message::PageNotOpened:
        return tr("The slideshow page was written to %1, but no program could open it.");
    case Message::ColorBreaksStyle:
        return tr("The color for \"%1\" cannot hold any of ; { } < > ' \" \\ or a line break, nor "
                  "/* or an unbalanced bracket.");
    case Message::ColorNamesNotWritten:
        return tr("The page of color names could not be written.");
    case Message::ColorNamesNotOpened:
        return tr("The page of color names was written to %1, but no program could open it.");
    case Message::ImagesLeadNowhere:
        return tr("The slideshow will show no picture for these images:\n\n%1\n\nWrite the page "
                  "anyway?");
    case Message::ImageHasNoFile:
        return tr("\"%1\": there is no file %2");
    case Message::ImageInOtherCase:
        return tr("\"%1\": there is no file %2, only %3, whose name differs in letter case (a web "
                  "server will not find it either)");
    case Message::ImageOnNoLocalFile:
        return tr("\"%1\": no file on this computer answers this address");
    case Message::MoreImagesLeadNowhere:
        return tr("and %1 more");
    case Message::AddImageFilesCommand:
        return tr("&Add image files...");
    case Message::EmptyListHint:
        return tr("Drop image files here, or choose them with %1");
    case Message::ImageFileRow:
        return tr(
            "Image file %1\nThe page will hold its address relative to the page's own folder.");
    case Message::AddImageFilesCaption:
        return tr("Add image files");
    case Message::ImageFilesFilter:
        return tr("Images (*.apng *.avif *.bmp *.gif *.ico *.jpeg *.jpg *.png *.svg *.webp)");
    case Message::AllFilesFilter:
        return tr("All files (*)");
    case Message::ImageBoxName:
        return tr("Image address");
    case Message::ImageListName:
        return tr("Images of the slideshow");
    case Message::PathBoxName:
        return tr("Path and file name of the page");
    case Message::ColorBoxName:
        return tr("color");
    case Message::PickColorButtonName:
        return tr("Choose a named color for %1");
    case Message::SizeListName:
        return tr("size");
    case Message::BrowseButtonName:
        return tr("Choose the path and file name of the page");
    case Message::UnknownOption:
        return tr("unknown option '%1'");
    case Message::OptionNeedsValue:
        return tr("option '%1' needs a value");
    case Message::NoOutputPage:
        return tr("no page to write: give one with -o PAGE");
    case Message::UnknownSpeed:
        return tr("unknown speed '%1' (the speeds are %2)");
    case Message::DelayNotDigits:
        return tr("the delay '%1' is not a number of milliseconds in decimal digits");
    case Message::NotASetting:
        return tr("'%1' is not a setting: give NAME=VALUE");
    case Message::UnknownSetting:
        return tr("unknown setting '%1' (see --help for the names)");
    case Message::SizeNotOffered:
        return tr("%1 cannot be '%2' (the sizes are %3)");
    case Message::MissingSettings:
        return tr("the custom look needs all twenty settings; missing: %1");
    case Message::StyleFileLine:
        return tr("%1, line %2: not a NAME=VALUE setting");
    case Message::StandardInputTwice:
        return tr("standard input can be read only once (--list - given twice)");
    case Message::CannotRead:
        return tr("cannot read %1: %2");
    case Message::CannotWrite:
        return tr("cannot write %1: %2");
    case Message::StrictMissing:
        return tr("image addresses that lead to no file: %1; the page was not written (--strict)");
    case Message::Warning:
        return tr("warning: %1");
    case Message::PageHelp:
        return tr("Usage: kinetara-page -o PAGE [options] IMAGE...\n"
                  "Writes a slideshow page of the images to PAGE, the same page the kinetara\n"
                  "wizard writes. Each IMAGE file becomes an address relative to PAGE's folder.\n"
                  "Images show in the order they are given, whatever option gives them.\n\n"
                  "Options:\n%1\n"
                  "Settings of the custom look (all twenty are needed):\n%2\n"
                  "Exit status: 0 the page was written, 1 it was not, 2 a usage error.\n");
    case Message::DroppedNotFiles:
        return tr("Only files can be added to the list. These were not added:\n\n%1");
    case Message::OrderColumn:
        return tr("Order");
    case Message::ImageColumn:
        return tr("Image");
    case Message::CloseCommand:
        return tr("&Close");
    case Message::HtmFilesFilter:
        return tr("HTML Files (*.htm)");
    case Message::HtmlFilesFilter:
        return tr(" HTML files (*.html)");
    case Message::OutputOptionHelp:
        return tr("the slideshow page to write");
    case Message::AddressOptionHelp:
        return tr("an image address exactly as the page holds it");
    case Message::ListOptionHelp:
        return tr("image addresses, one a line (- reads standard input)");
    case Message::SpeedOptionHelp:
        return tr("very-slow, slow, moderate, fast or very-fast");
    case Message::DelayOptionHelp:
        return tr("the delay between two slides in milliseconds");
    case Message::SetOptionHelp:
        return tr("one setting of the custom look");
    case Message::StyleFileOptionHelp:
        return tr("settings of the custom look, NAME=VALUE a line");
    case Message::StrictOptionHelp:
        return tr("write nothing when an address leads to no file");
    case Message::OpenOptionHelp:
        return tr("open the written page in the default browser");
    case Message::HelpOptionHelp:
        return tr("show this help");
    case Message::VersionOptionHelp:
        return tr("show the version");
    case Message::ColorSettingValues:
        return tr("a color");
    case Message::WizardDescription:
        return tr("A wizard that turns a list of image addresses into one self-contained HTML "
                  "slideshow page.");
    case Message::WizardUsage:
        return tr("Usage: %1 [options]");
    case Message::UnexpectedArgument:
        return tr("unexpected argument '%1'");
    case Message::SeeHelp:
        return tr(" (see %1 --help)");
    case Message::NoDisplayFound:
        return tr("cannot open a window: no display found (DISPLAY and WAYLAND_DISPLAY are unset)");
    case Message::WindowNotOpened:
        return tr("cannot open a window on %1: %2");
    case Message::WindowNotOpenedEither:
        return tr("; nor on %1: %2");
    case Message::PlatformPluginMissing:
        return tr("Qt's \"%1\" platform plugin is not installed");
    case Message::XDisplayUnset:
        return tr("DISPLAY is unset");
    case Message::XDisplayNameInvalid:
        return tr("that is not the name of an X display");
    case Message::XScreenMissing:
        return tr("the X server has no such screen");
    case Message::XServerNotAnswering:
        return tr("no X server answers there");
    case Message::XServerRefused:
        return tr("the X server refused the authorisation");
    case Message::WaylandRuntimeDirUnset:
        return tr("XDG_RUNTIME_DIR, where its socket would be, is unset");
    case Message::WaylandNotAnswering:
        return tr("no Wayland compositor answers at %1 (%2)");
    }
    return {}; // not reached: every message has its case
}

QString Kinetara::Text(StringId id) {
    switch (id) {
    case IDS_ABOUTBOX:
        return tr("&About Kinetara...");
    case IDS_FILL_ALL:
        return tr("Please make sure that all text boxes are filled.");
    case IDS_NEED_TWO:
        return tr("You need at least 2 items.");
    case IDS_NEED_PATH:
        return tr("You must give the path and file name to save the file.");
    case IDS_CHOOSE_SPEED:
        return tr("Please choose the speed. ");
    case IDS_NEED_IMAGE:
        return tr("Please place the proper image file name.");
    }
    return {}; // not reached: every number has its case
}

QString Kinetara::Text(FileError error) {
    switch (error) {
    case FileError::None:
    case FileError::System:
        break;
    case FileError::InUseByAnotherProgram:
        return tr("The file is in use by another program.");
    case FileError::InUseByAnotherWindow:
        return tr("The file is in use by another Kinetara window.");
    case FileError::NotARegularFile:
        return tr("It is not a regular file.");
    case FileError::EmptyList:
        return tr("The image list is empty.");
    case FileError::NoDelay:
        return tr("It does not hold a slide delay.");
    case FileError::SameFileAsScratchFile:
        return tr("It is the file in which the wizard keeps its own data.");
    case FileError::SameFileAsInput:
        return tr("It is a file the page is made from.");
    case FileError::TooManyImages:
        return tr("It holds more than %1 images, more than a browser can show in one slideshow.")
            .arg(kMaxImages);
    }
    return {};
}

QString MessageText(Message message) {
    return Kinetara::Text(message);
}

QString LoadString(StringId id) {
    return Kinetara::Text(id);
}

QString TemplateText(const char* text) {
    return Kinetara::tr(text);
}

QString FailureReason(const FileResult& failure) {
    if (failure.error == FileError::System)
        return QString::fromLocal8Bit(std::strerror(failure.systemError));
    return Kinetara::Text(failure.error);
}

namespace {

// The start and the file name, which say most about an address, with an
// ellipsis in place of the folders between; the end of a very long file name.
QString ShortenInTheMiddle(const QString& address, int atMost) {
    if (atMost < 0 || address.size() <= atMost)
        return address;
    const qsizetype nameStart = qMax(address.lastIndexOf(u'/'), qsizetype(0)); // with its slash
    const qsizetype room = atMost - 1; // the ellipsis takes one
    const qsizetype end = qMin(address.size() - nameStart, room * 2 / 3);
    QString start = address.left(room - end);
    QString finish = address.right(end);
    // Never half a character made of two.
    if (start.back().isHighSurrogate())
        start.chop(1);
    if (finish.front().isLowSurrogate())
        finish.remove(0, 1);
    return start + QChar(0x2026) + finish;
}

} // namespace

QString DescribeMissingImage(const MissingImage& image, int addressesAtMost) {
    const auto shortened = [addressesAtMost](const QString& address) {
        return ShortenInTheMiddle(address, addressesAtMost);
    };
    const QString text = shortened(QString::fromUtf8(image.imageText));
    if (image.path.isEmpty())
        return MessageText(Message::ImageOnNoLocalFile).arg(text);
    if (image.otherCasePath.isEmpty())
        return MessageText(Message::ImageHasNoFile).arg(text, shortened(image.path));
    return MessageText(Message::ImageInOtherCase)
        .arg(text, shortened(image.path), shortened(image.otherCasePath));
}
