#pragma once

#include <QString>

// Kinetara's own texts: the messages that say why a file or a setting was
// refused, and the words of its own additions. Adding one is a name here and
// its text in Messages.cpp, which holds every text of ours (the string table's
// and the file failures' too) in the one translation context "Kinetara"; the
// dialog templates mark theirs with QT_TRANSLATE_NOOP in the same context.
// A name without a text does not compile, whatever the warning flags.
enum class Message {
    ImageHoldsLineBreak,
    TooManyImages, // %1 the limit, %2 the list's length
    ListNotSaved,
    SpeedNotSaved,
    PageNotWritten,
    ScratchFileLeft,  // %1 the written page
    PageNotOpened,    // %1 the written page
    ColorBreaksStyle, // %1 the setting
    ColorNamesNotWritten,
    ColorNamesNotOpened,   // %1 the written page
    ImagesLeadNowhere,     // %1 one line per image, from the three below
    ImageHasNoFile,        // %1 the image text, %2 where a browser looks
    ImageInOtherCase,      // %1 the image text, %2 where a browser looks, %3 the file found
    ImageOnNoLocalFile,    // %1 the image text
    MoreImagesLeadNowhere, // %1 how many more
    AddImageFilesCommand,
    EmptyListHint, // %1 the shortcut of AddImageFilesCommand
    ImageFileRow,  // %1 the file
    AddImageFilesCaption,
    ImageFilesFilter,
    AllFilesFilter,
    DroppedNotFiles, // %1 one line each
    OrderColumn,
    ImageColumn,
    CloseCommand,
    HtmFilesFilter,
    HtmlFilesFilter,
    // What a screen reader calls the controls that no label names alone.
    ImageBoxName,
    ImageListName,
    PathBoxName,
    ColorBoxName,
    PickColorButtonName, // %1 the colour box's name
    SizeListName,
    BrowseButtonName,
    // kinetara-page: usage errors, each one line.
    UnknownOption,    // %1 the option
    OptionNeedsValue, // %1 the option
    NoOutputPage,
    UnknownSpeed,    // %1 the speed given, %2 the speeds there are
    DelayNotDigits,  // %1 the delay given
    NotASetting,     // %1 the text given
    UnknownSetting,  // %1 the name given
    SizeNotOffered,  // %1 the setting, %2 the value given, %3 the sizes there are
    MissingSettings, // %1 the names, comma-separated
    StyleFileLine,   // %1 the file, %2 the line number
    StandardInputTwice,
    // kinetara-page: why nothing was written, and warnings.
    CannotRead,    // %1 the file, %2 the system's reason
    CannotWrite,   // %1 the file, %2 the system's reason
    StrictMissing, // %1 how many addresses lead nowhere
    Warning,       // %1 the warning
    PageHelp,      // %1 the options, %2 the settings
    // kinetara-page's help: each option's line, and what a colour setting takes.
    OutputOptionHelp,
    AddressOptionHelp,
    ListOptionHelp,
    SpeedOptionHelp,
    DelayOptionHelp,
    SetOptionHelp,
    StyleFileOptionHelp,
    StrictOptionHelp,
    OpenOptionHelp,
    HelpOptionHelp,
    VersionOptionHelp,
    ColorSettingValues,
    // The wizard's command line.
    WizardDescription,
    WizardUsage,        // %1 the program
    UnexpectedArgument, // %1 the argument
    SeeHelp,            // %1 the program
    // Why no window can be opened, before any is made: each display tried, and why it failed.
    NoDisplayFound,
    WindowNotOpened,       // %1 the display, %2 why
    WindowNotOpenedEither, // %1 the next display tried, %2 why
    PlatformPluginMissing, // %1 Qt's platform name
    XDisplayUnset,
    XDisplayNameInvalid,
    XScreenMissing,
    XServerNotAnswering,
    XServerRefused,
    WaylandRuntimeDirUnset,
    WaylandNotAnswering, // %1 the socket, %2 the system's reason
};

QString MessageText(Message message);

// A text a dialog template marks, in the user's language.
QString TemplateText(const char* text);

struct FileResult;
// Why a file operation failed, in words a user can read: the system's own for
// errno, ours for Kinetara's refusals.
QString FailureReason(const FileResult& failure);

struct MissingImage;
// One line saying where a browser looks for an image and finds nothing; with
// addressesAtMost, each address longer than that is shortened in the middle,
// keeping its start and its file name.
QString DescribeMissingImage(const MissingImage& image, int addressesAtMost = -1);
