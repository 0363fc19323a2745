#pragma once

#include <QByteArray>
#include <QString>

// Kinetara's own texts: the messages that say why a file or a setting was
// refused, and the words of its own additions. Adding one is a name here and
// its text in Messages.cpp, which holds every text of ours (the string table's
// and the file failures' too), each in the translation context of the part
// that shows it and with a note for the translator on its placeholders; the
// dialog templates mark theirs with QT_TRANSLATE_NOOP in their own context.
// A name without a text does not compile, whatever the warning flags.
enum class Message {
    ImageHoldsLineBreak,
    TooManyImages,
    ListNotSaved,
    SpeedNotSaved,
    PageNotWritten,
    ScratchFileLeft,
    PageNotOpened,
    ColorBreaksStyle,
    ColorNamesNotWritten,
    ColorNamesNotOpened,
    ImagesLeadNowhere,
    ImageHasNoFile,
    ImageInOtherCase,
    ImageOnNoLocalFile,
    AndMore,
    AddImageFilesCommand,
    SortByNameCommand,
    SortByDateCommand,
    ReverseCommand,
    MoveUpCommand,
    MoveDownCommand,
    UndoCommand,
    RedoCommand,
    PreviewCommand,
    PreviewName,
    NoPreview,
    EmptyListHint,
    ImageFileRow,
    AddImageFilesCaption,
    ImageFilesFilter,
    AllFilesFilter,
    DroppedNotFiles,
    OrderColumn,
    ImageColumn,
    CloseCommand,
    HtmFilesFilter,
    HtmlFilesFilter,
    ImageBoxName,
    ImageListName,
    PathBoxName,
    ColorBoxName,
    PickColorButtonName,
    SizeListName,
    BrowseButtonName,
    LongestSideName,
    LongestSideItem,
    MakingWebCopiesLabel,
    CopiesNotMade,
    OldCopiesNotBack,
    HeavyPictures,
    UnknownOption,
    OptionNeedsValue,
    NoOutputPage,
    UnknownSpeed,
    UnknownPageKind,
    DelayNotDigits,
    NotASetting,
    UnknownSetting,
    SizeNotOffered,
    MissingSettings,
    StyleFileLine,
    StandardInputTwice,
    CannotRead,
    CannotWrite,
    StrictMissing,
    WebCopiesNotPixels,
    CaptionWithoutImage,
    CannotCopy,
    MakingWebCopies,
    HeavyPicturesWarning,
    Warning,
    PageHelp,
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
    PageOptionHelp,
    WebCopiesOptionHelp,
    CaptionOptionHelp,
    HelpOptionHelp,
    VersionOptionHelp,
    ColorSettingValues,
    WizardDescription,
    WizardUsage,
    UnexpectedArgument,
    SeeHelp,
    QtOptionsHeading,
    NoDisplayFound,
    WindowNotOpened,
    WindowNotOpenedEither,
    PlatformPluginMissing,
    XDisplayUnset,
    XDisplayNameInvalid,
    XScreenMissing,
    XServerNotAnswering,
    XServerRefused,
    WaylandRuntimeDirUnset,
    WaylandNotAnswering,
};

QString MessageText(Message message);

// A text that dialog template templateId marks, or that its page shows
// beside its controls, in the user's language.
QString TemplateText(int templateId, const char* text);

struct FileResult;
// Why a file operation failed, in words a user can read: the system's own for
// errno, ours for Kinetara's refusals.
QString FailureReason(const FileResult& failure);

// The start and the file name of an address, which say most about it, with an
// ellipsis in place of what stands between, when it is longer than atMost.
QString ShortenedInTheMiddle(const QString& address, int atMost);

struct MissingImage;
// One line saying where a browser looks for an image and finds nothing; with
// addressesAtMost, each address longer than that is shortened in the middle,
// keeping its start and its file name.
QString DescribeMissingImage(const MissingImage& image, int addressesAtMost = -1);

// HeavyPictures or HeavyPicturesWarning for count pictures of a page whose
// slides stay delay milliseconds.
QString HeavyPicturesText(Message which, qsizetype count, const QByteArray& delay);
