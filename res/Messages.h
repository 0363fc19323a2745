#pragma once

#include <QString>

// Kinetara's own texts, beside the fixed string table: the messages that say
// why a file or a setting was refused, and the words of its own additions. Adding one is a name
// here and its text in Messages.cpp; the compiler refuses a name without a text.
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
    AddImageFilesCaption,
    ImageFilesFilter,
    AllFilesFilter,
    DroppedNotFiles, // %1 one line each
    // What a screen reader calls the controls that no label names alone.
    ImageBoxName,
    ImageListName,
    PathBoxName,
    ColorBoxName,
    PickColorButtonName, // %1 the colour box's name
    SizeListName,
};

QString MessageText(Message message);
