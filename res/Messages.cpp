#include "Messages.h"

#include "DialogTemplate.h"
#include "FileResult.h"
#include "HeavyPictures.h"
#include "ImageAddress.h"
#include "ImageLimit.h"
#include "Strings.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstring>

// Every switch below lists every name: a name added without its text is an
// error in every build, not only where warnings are errors.
#pragma GCC diagnostic error "-Wswitch"

// Each text is filed under the part of the program that shows it, so that a
// translator sees it among its neighbours; "//:" notes say what lupdate cannot.
namespace {

QString Text(Message message) {
    switch (message) {
    case Message::ImageHoldsLineBreak:
        return QCoreApplication::translate("Refusals",
                                           "An image address cannot hold a line break.");
    case Message::TooManyImages:
        //: %1 the limit, %2 the list's length
        return QCoreApplication::translate(
            "Refusals",
            "A slideshow can hold at most %1 images, and the list holds %2. Remove some "
            "before you go on.");
    case Message::ListNotSaved:
        return QCoreApplication::translate("ImagePage", "The image list could not be saved.");
    case Message::SpeedNotSaved:
        return QCoreApplication::translate("SpeedPage", "The slide speed could not be saved.");
    case Message::PageNotWritten:
        return QCoreApplication::translate("Finish", "The slideshow page could not be written.");
    case Message::ScratchFileLeft:
        //: %1 the written page
        return QCoreApplication::translate(
            "Finish",
            "The slideshow page was written to %1, but a scratch file could not be removed.");
    case Message::PageNotOpened:
        //: %1 the written page
        return QCoreApplication::translate(
            "Finish", "The slideshow page was written to %1, but no program could open it.");
    case Message::ColorBreaksStyle:
        //: %1 the setting
        return QCoreApplication::translate(
            "Refusals",
            "The color for \"%1\" cannot hold any of ; { } < > ' \" \\ or a line break, nor "
            "/* or an unbalanced bracket.");
    case Message::ColorNamesNotWritten:
        return QCoreApplication::translate("BorderPage",
                                           "The page of color names could not be written.");
    case Message::ColorNamesNotOpened:
        //: %1 the written page
        return QCoreApplication::translate(
            "BorderPage",
            "The page of color names was written to %1, but no program could open it.");
    case Message::ImagesLeadNowhere:
        //: %1 one line per image, from the three below
        return QCoreApplication::translate(
            "Finish",
            "The slideshow will show no picture for these images:\n\n%1\n\nWrite the page "
            "anyway?");
    case Message::ImageHasNoFile:
        //: %1 the image text, %2 where a browser looks
        return QCoreApplication::translate("Finish", "\"%1\": there is no file %2");
    case Message::ImageInOtherCase:
        //: %1 the image text, %2 where a browser looks, %3 the file found
        return QCoreApplication::translate(
            "Finish",
            "\"%1\": there is no file %2, only %3, whose name differs in letter case (a web "
            "server will not find it either)");
    case Message::ImageOnNoLocalFile:
        //: %1 the image text
        return QCoreApplication::translate("Finish",
                                           "\"%1\": no file on this computer answers this address");
    case Message::AndMore:
        //: %1 how many more. The last line of a list in a message, counting the items it
        //: has no room to name.
        return QCoreApplication::translate("ListMessage", "and %1 more");
    case Message::AddImageFilesCommand:
        //: A menu command; & marks the access letter.
        return QCoreApplication::translate("ImagePage", "&Add image files...");
    case Message::SortByNameCommand:
        //: A menu command of the image list. & marks the access letter.
        return QCoreApplication::translate("ImagePage", "Sort by &name");
    case Message::SortByDateCommand:
        //: A menu command of the image list: by when each photo was taken.
        return QCoreApplication::translate("ImagePage", "Sort by &date taken");
    case Message::ReverseCommand:
        //: A menu command of the image list: the last image first.
        return QCoreApplication::translate("ImagePage", "Re&verse order");
    case Message::MoveUpCommand:
        //: A menu command of the image list: the selected rows one row up. & marks the access
        //: letter.
        return QCoreApplication::translate("ImagePage", "Move u&p");
    case Message::MoveDownCommand:
        //: A menu command of the image list: the selected rows one row down.
        return QCoreApplication::translate("ImagePage", "Move do&wn");
    case Message::UndoCommand:
        //: A menu command of the image list: takes back its last change. & marks the access
        //: letter.
        return QCoreApplication::translate("ImagePage", "&Undo");
    case Message::RedoCommand:
        //: A menu command of the image list: makes the change Undo took back again.
        return QCoreApplication::translate("ImagePage", "&Redo");
    case Message::PreviewCommand:
        //: A menu command of the image list: a larger picture of the current row. & marks the
        //: access letter.
        return QCoreApplication::translate("ImagePage", "Pr&eview");
    case Message::PreviewName:
        //: What a screen reader says of the larger picture; %1 the picture's file name.
        return QCoreApplication::translate("ImagePage", "Preview of %1");
    case Message::NoPreview:
        //: Shown in place of a larger picture for a row that leads to no picture file.
        return QCoreApplication::translate(
            "ImagePage", "No preview: the row leads to no picture that can be read.");
    case Message::EmptyListHint:
        //: %1 the shortcut of AddImageFilesCommand
        return QCoreApplication::translate("ImagePage",
                                           "Drop image files here, or choose them with %1");
    case Message::ImageFileRow:
        //: %1 the file
        return QCoreApplication::translate(
            "ImagePage",
            "Image file %1\nThe page will hold its address relative to the page's own folder.");
    case Message::AddImageFilesCaption:
        return QCoreApplication::translate("ImagePage", "Add image files");
    case Message::ImageFilesFilter:
        //: An Open filter: keep the patterns in brackets.
        return QCoreApplication::translate(
            "ImagePage",
            "Images (*.apng *.avif *.bmp *.gif *.ico *.jpeg *.jpg *.png *.svg *.webp)");
    case Message::AllFilesFilter:
        //: An Open filter: keep the pattern in brackets.
        return QCoreApplication::translate("ImagePage", "All files (*)");
    case Message::ImageBoxName:
        return QCoreApplication::translate("ImagePage", "Image address");
    case Message::ImageListName:
        return QCoreApplication::translate("ImagePage", "Images of the slideshow");
    case Message::PathBoxName:
        return QCoreApplication::translate("SavePage", "Path and file name of the page");
    case Message::ColorBoxName:
        //: A screen reader says it after the row's words: "TD setting: border-left: color".
        return QCoreApplication::translate("BorderPage", "color");
    case Message::PickColorButtonName:
        //: %1 the colour box's name
        return QCoreApplication::translate("BorderPage", "Choose a named color for %1");
    case Message::SizeListName:
        //: A screen reader says it after the row's words: "TD setting: border-left: size".
        return QCoreApplication::translate("BorderPage", "size");
    case Message::BrowseButtonName:
        return QCoreApplication::translate("SavePage", "Choose the path and file name of the page");
    case Message::LongestSideName:
        return QCoreApplication::translate("SavePage", "Longest side of the copies");
    case Message::LongestSideItem:
        //: An item of the list of sizes. %1 a number of pixels
        return QCoreApplication::translate("SavePage", "%1 px");
    case Message::MakingWebCopiesLabel:
        return QCoreApplication::translate("SavePage", "Making web-sized copies of the pictures…");
    case Message::CopiesNotMade:
        return QCoreApplication::translate(
            "SavePage", "The web-sized copies could not be made, so the page was not written.");
    case Message::OldCopiesNotBack:
        return QCoreApplication::translate(
            "SavePage", "The web-sized copies made before could not be put back in their place.");
    case Message::HeavyPictures:
        //: %1 how many pictures, %2 a slide's time in seconds, %3 a data size ("2.5 MB")
        return QCoreApplication::translate(
            "SavePage",
            "%1 of the pictures would take longer than a slide's %2 seconds to arrive over an "
            "ordinary connection of %3/s.\n\nMake web-sized copies of the picture files?");
    // kinetara-page: usage errors, each one line.
    case Message::UnknownOption:
        //: %1 the option
        return QCoreApplication::translate("PageCommand", "unknown option '%1'");
    case Message::OptionNeedsValue:
        //: %1 the option
        return QCoreApplication::translate("PageCommand", "option '%1' needs a value");
    case Message::NoOutputPage:
        //: Keep "-o PAGE" as it is: it is the option to give.
        return QCoreApplication::translate("PageCommand",
                                           "no page to write: give one with -o PAGE");
    case Message::UnknownSpeed:
        //: %1 the speed given, %2 the speeds there are
        return QCoreApplication::translate("PageCommand", "unknown speed '%1' (the speeds are %2)");
    case Message::UnknownPageKind:
        //: %1 the kind given, %2 the kinds there are. The kinds stay in English: they are what
        //: the command line takes.
        return QCoreApplication::translate("PageCommand", "unknown page '%1' (the pages are %2)");
    case Message::DelayNotDigits:
        //: %1 the delay given
        return QCoreApplication::translate(
            "Refusals", "the delay '%1' is not a number of milliseconds in decimal digits");
    case Message::NotASetting:
        //: %1 the text given
        return QCoreApplication::translate("PageCommand", "'%1' is not a setting: give NAME=VALUE");
    case Message::UnknownSetting:
        //: %1 the name given
        return QCoreApplication::translate("PageCommand",
                                           "unknown setting '%1' (see --help for the names)");
    case Message::SizeNotOffered:
        //: %1 the setting, %2 the value given, %3 the sizes there are
        return QCoreApplication::translate("Refusals", "%1 cannot be '%2' (the sizes are %3)");
    case Message::MissingSettings:
        //: %1 the names, comma-separated
        return QCoreApplication::translate(
            "PageCommand", "the custom look needs all twenty settings; missing: %1");
    case Message::StyleFileLine:
        //: %1 the file, %2 the line number
        return QCoreApplication::translate("PageCommand", "%1, line %2: not a NAME=VALUE setting");
    case Message::StandardInputTwice:
        //: kinetara-page: why nothing was written, and warnings.
        return QCoreApplication::translate(
            "PageCommand", "standard input can be read only once (--list - given twice)");
    case Message::CannotRead:
        //: %1 the file, %2 the system's reason
        return QCoreApplication::translate("PageCommand", "cannot read %1: %2");
    case Message::CannotWrite:
        //: %1 the file, %2 the system's reason
        return QCoreApplication::translate("PageCommand", "cannot write %1: %2");
    case Message::StrictMissing:
        //: %1 how many addresses lead nowhere
        return QCoreApplication::translate(
            "PageCommand",
            "image addresses that lead to no file: %1; the page was not written (--strict)");
    case Message::WebCopiesNotPixels:
        //: %1 the value given, %2 and %3 the smallest and largest number of pixels
        return QCoreApplication::translate(
            "PageCommand", "--web-copies takes a number of pixels from %2 to %3, not '%1'");
    case Message::CaptionWithoutImage:
        return QCoreApplication::translate(
            "PageCommand", "--caption follows the image file or --address it describes");
    case Message::CannotCopy:
        //: %1 the picture, %2 the reason
        return QCoreApplication::translate("PageCommand",
                                           "cannot make a web copy of %1: %2; nothing was written");
    case Message::MakingWebCopies:
        //: A progress line. %1 the pictures done, %2 all of them
        return QCoreApplication::translate("PageCommand", "making web copies: %1 of %2");
    case Message::HeavyPicturesWarning:
        //: %1 how many pictures, %2 a slide's time in seconds, %3 a data size ("2.5 MB"). Keep
        //: --web-copies and PIXELS as they are.
        return QCoreApplication::translate(
            "PageCommand",
            "%1 of the pictures would take longer than a slide's %2 seconds to arrive over an "
            "ordinary connection of %3/s; --web-copies PIXELS makes web-sized copies of image "
            "files");
    case Message::Warning:
        //: %1 the warning
        return QCoreApplication::translate("PageCommand", "warning: %1");
    case Message::PageHelp:
        //: %1 the options, %2 the settings. Keep the option names, PAGE and IMAGE as they are.
        return QCoreApplication::translate(
            "PageCommand",
            "Usage: kinetara-page -o PAGE [options] IMAGE...\n"
            "Writes a slideshow page of the images to PAGE, the same page the kinetara\n"
            "wizard writes. Each IMAGE file becomes an address relative to PAGE's folder.\n"
            "Images show in the order they are given, whatever option gives them.\n\n"
            "Options:\n%1\n"
            "Settings of the custom look (all twenty are needed):\n%2\n"
            "Exit status: 0 the page was written, 1 it was not, 2 a usage error.\n");
    case Message::DroppedNotFiles:
        //: %1 one line each
        return QCoreApplication::translate(
            "ImagePage", "Only files can be added to the list. These were not added:\n\n%1");
    case Message::OrderColumn:
        //: The heading of the column with each image's place in the slideshow: 1, 2, 3...
        return QCoreApplication::translate("ImagePage", "Order");
    case Message::ImageColumn:
        //: The heading of the column with the image addresses.
        return QCoreApplication::translate("ImagePage", "Image");
    case Message::CloseCommand:
        //: The window menu's command that closes the window; & marks the access letter.
        return QCoreApplication::translate("WindowMenu", "&Close");
    case Message::HtmFilesFilter:
        //: A Save As filter: keep the pattern in brackets.
        return QCoreApplication::translate("SavePage", "HTML Files (*.htm)");
    case Message::HtmlFilesFilter:
        //: What a screen reader calls the controls that no label names alone.. A Save As filter:
        //: keep the pattern in brackets. The leading blank is part of the original text.
        return QCoreApplication::translate("SavePage", " HTML files (*.html)");
    case Message::OutputOptionHelp:
        return QCoreApplication::translate("PageCommand", "the slideshow page to write");
    case Message::AddressOptionHelp:
        return QCoreApplication::translate("PageCommand",
                                           "an image address exactly as the page holds it");
    case Message::ListOptionHelp:
        return QCoreApplication::translate("PageCommand",
                                           "image addresses, one a line (- reads standard input)");
    case Message::SpeedOptionHelp:
        //: The speed names stay in English: they are what the command line takes.
        return QCoreApplication::translate("PageCommand",
                                           "very-slow, slow, moderate, fast or very-fast");
    case Message::DelayOptionHelp:
        return QCoreApplication::translate("PageCommand",
                                           "the delay between two slides in milliseconds");
    case Message::SetOptionHelp:
        return QCoreApplication::translate("PageCommand", "one setting of the custom look");
    case Message::StyleFileOptionHelp:
        return QCoreApplication::translate("PageCommand",
                                           "settings of the custom look, NAME=VALUE a line");
    case Message::StrictOptionHelp:
        return QCoreApplication::translate("PageCommand",
                                           "write nothing when an address leads to no file");
    case Message::OpenOptionHelp:
        return QCoreApplication::translate("PageCommand",
                                           "open the written page in the default browser");
    case Message::PageOptionHelp:
        //: Keep "classic" and "responsive": they are what the command line takes.
        return QCoreApplication::translate(
            "PageCommand", "classic (the default) or responsive: a page that fits phones and "
                           "large screens, with keys, swipe and full screen");
    case Message::WebCopiesOptionHelp:
        //: Keep PIXELS as it is.
        return QCoreApplication::translate(
            "PageCommand",
            "show image files through copies at most PIXELS on their longest side, in a folder "
            "beside the page");
    case Message::CaptionOptionHelp:
        //: Keep TAB as it is.
        return QCoreApplication::translate(
            "PageCommand",
            "the caption of the image just before, which the responsive page shows and names it "
            "by; there, image files bring their own (XMP title or description, IPTC caption, "
            "EXIF description) and a list line may give one after a TAB");
    case Message::HelpOptionHelp:
        return QCoreApplication::translate("PageCommand", "show this help");
    case Message::VersionOptionHelp:
        return QCoreApplication::translate("PageCommand", "show the version");
    case Message::ColorSettingValues:
        //: The wizard's command line.. In kinetara-page --help, what a colour setting takes.
        return QCoreApplication::translate("PageCommand", "a color");
    case Message::WizardDescription:
        return QCoreApplication::translate(
            "CommandLine",
            "A wizard that turns a list of image addresses into one self-contained HTML "
            "slideshow page.");
    case Message::WizardUsage:
        //: %1 the program
        return QCoreApplication::translate("CommandLine", "Usage: %1 [options]");
    case Message::UnexpectedArgument:
        //: %1 the argument
        return QCoreApplication::translate("CommandLine", "unexpected argument '%1'");
    case Message::SeeHelp:
        //: %1 the program. Follows an error on the same line; keep the leading blank.
        return QCoreApplication::translate("CommandLine", " (see %1 --help)");
    case Message::QtOptionsHeading:
        //: Why no window can be opened, before any is made: each display tried, and why it failed..
        //: In --help-all, above the options that Qt itself takes.
        return QCoreApplication::translate("CommandLine", "Qt's options:");
    case Message::NoDisplayFound:
        return QCoreApplication::translate(
            "DisplayCheck",
            "cannot open a window: no display found (DISPLAY and WAYLAND_DISPLAY are unset)");
    case Message::WindowNotOpened:
        //: %1 the display, %2 why
        return QCoreApplication::translate("DisplayCheck", "cannot open a window on %1: %2");
    case Message::WindowNotOpenedEither:
        //: %1 the next display tried, %2 why. Follows "cannot open a window on..." on the same
        //: line.
        return QCoreApplication::translate("DisplayCheck", "; nor on %1: %2");
    case Message::PlatformPluginMissing:
        //: %1 Qt's platform name
        return QCoreApplication::translate("DisplayCheck",
                                           "Qt's \"%1\" platform plugin is not installed");
    case Message::XDisplayUnset:
        return QCoreApplication::translate("DisplayCheck", "DISPLAY is unset");
    case Message::XDisplayNameInvalid:
        return QCoreApplication::translate("DisplayCheck", "that is not the name of an X display");
    case Message::XScreenMissing:
        return QCoreApplication::translate("DisplayCheck", "the X server has no such screen");
    case Message::XServerNotAnswering:
        return QCoreApplication::translate("DisplayCheck", "no X server answers there");
    case Message::XServerRefused:
        return QCoreApplication::translate("DisplayCheck",
                                           "the X server refused the authorisation");
    case Message::WaylandRuntimeDirUnset:
        return QCoreApplication::translate("DisplayCheck",
                                           "XDG_RUNTIME_DIR, where its socket would be, is unset");
    case Message::WaylandNotAnswering:
        //: %1 the socket, %2 the system's reason
        return QCoreApplication::translate("DisplayCheck",
                                           "no Wayland compositor answers at %1 (%2)");
    }
    return {}; // not reached: every message has its case
}

QString Text(StringId id) {
    switch (id) {
    case IDS_ABOUTBOX:
        //: A window menu command; & marks the access letter.
        return QCoreApplication::translate("ImagePage", "&About Kinetara...");
    case IDS_FILL_ALL:
        return QCoreApplication::translate("BorderPage",
                                           "Please make sure that all text boxes are filled.");
    case IDS_NEED_TWO:
        return QCoreApplication::translate("ImagePage", "You need at least 2 items.");
    case IDS_NEED_PATH:
        return QCoreApplication::translate(
            "SavePage", "You must give the path and file name to save the file.");
    case IDS_CHOOSE_SPEED:
        //: The blank at the end is part of the original text.
        return QCoreApplication::translate("SpeedPage", "Please choose the speed. ");
    case IDS_NEED_IMAGE:
        return QCoreApplication::translate("ImagePage", "Please place the proper image file name.");
    }
    return {}; // not reached: every number has its case
}

QString Text(FileError error) {
    switch (error) {
    case FileError::None:
    case FileError::System:
        break;
    case FileError::InUseByAnotherProgram:
        return QCoreApplication::translate("FileError", "The file is in use by another program.");
    case FileError::InUseByAnotherWindow:
        return QCoreApplication::translate("FileError",
                                           "The file is in use by another Kinetara window.");
    case FileError::NotARegularFile:
        return QCoreApplication::translate("FileError", "It is not a regular file.");
    case FileError::EmptyList:
        return QCoreApplication::translate("FileError", "The image list is empty.");
    case FileError::NoDelay:
        return QCoreApplication::translate("FileError", "It does not hold a slide delay.");
    case FileError::SameFileAsScratchFile:
        return QCoreApplication::translate(
            "FileError", "It is the file in which the wizard keeps its own data.");
    case FileError::SameFileAsInput:
        return QCoreApplication::translate("FileError", "It is a file the page is made from.");
    case FileError::TooManyImages:
        //: %1 the most images a slideshow can hold
        return QCoreApplication::translate(
                   "FileError",
                   "It holds more than %1 images, more than a browser can show in one slideshow.")
            .arg(kMaxImages);
    case FileError::NotAPicture:
        return QCoreApplication::translate(
            "FileError", "It is not a picture Kinetara can read, or the picture is damaged.");
    case FileError::NotAFolder:
        return QCoreApplication::translate("FileError", "It is not a folder.");
    case FileError::NotACopiesFolder:
        return QCoreApplication::translate(
            "FileError", "It holds files that Kinetara did not put there; they could be lost.");
    case FileError::HoldsAPicture:
        return QCoreApplication::translate("FileError",
                                           "It holds a picture the page is made from.");
    case FileError::Cancelled:
        return QCoreApplication::translate("FileError", "It was cancelled.");
    }
    return {};
}

} // namespace

QString MessageText(Message message) {
    return Text(message);
}

QString LoadString(StringId id) {
    return Text(id);
}

QString TemplateText(int templateId, const char* text) {
    return QCoreApplication::translate(FindDialogTemplate(templateId)->context, text);
}

QString FailureReason(const FileResult& failure) {
    if (failure.error == FileError::System)
        return QString::fromLocal8Bit(std::strerror(failure.systemError));
    return Text(failure.error);
}

// The end of a very long file name stands for all of it.
QString ShortenedInTheMiddle(const QString& address, int atMost) {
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

QString DescribeMissingImage(const MissingImage& image, int addressesAtMost) {
    const auto shortened = [addressesAtMost](const QString& address) {
        return ShortenedInTheMiddle(address, addressesAtMost);
    };
    const QString text = shortened(QString::fromUtf8(image.imageText));
    if (image.path.isEmpty())
        return MessageText(Message::ImageOnNoLocalFile).arg(text);
    if (image.otherCasePath.isEmpty())
        return MessageText(Message::ImageHasNoFile).arg(text, shortened(image.path));
    return MessageText(Message::ImageInOtherCase)
        .arg(text, shortened(image.path), shortened(image.otherCasePath));
}

QString HeavyPicturesText(Message which, qsizetype count, const QByteArray& delay) {
    const QLocale locale;
    return MessageText(which).arg(
        locale.toString(count), locale.toString(delay.toDouble() / 1000, 'g', 6),
        locale.formattedDataSize(kOrdinaryBytesPerSecond, 1, QLocale::DataSizeSIFormat));
}
