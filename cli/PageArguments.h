#pragma once

#include "Slideshow.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>
#include <optional>

// What kinetara-page was asked to do, read from its arguments with nothing
// looked up on disk yet. Arguments are kept as the bytes the shell passed, so
// an address reaches the page exactly as typed.
struct PageArguments {
    // Where one or more images come from, in the order of the command line.
    struct ImageSource {
        enum class Kind { File, Address, List } kind;
        QByteArray text; // a file path, an address, or a list file ("-": standard input)
        std::optional<QByteArray> caption = {}; // --caption after a file or an address
    };
    // One --set NAME=VALUE or --style-file FILE, applied in the order given.
    struct StyleSource {
        enum class Kind { Setting, File } kind;
        QByteArray text;
    };

    bool help = false;
    bool version = false;
    QByteArray outputPath;
    QList<ImageSource> images;
    std::optional<QByteArray> delay; // from --speed or --delay, the last one given
    QList<StyleSource> style;
    bool strict = false;
    bool open = false;
    PageKind page = PageKind::Classic;
    std::optional<int> webCopies; // the longest side of the image files' web copies

    // Any setting of the custom look makes the page custom.
    bool custom() const { return delay.has_value() || !style.isEmpty(); }
};

// The arguments, or the one-line reason they make no sense (a usage error).
struct [[nodiscard]] PageArgumentsRead {
    PageArguments arguments;
    QString usageError;
};

// Reads the arguments after the program's name.
PageArgumentsRead ReadPageArguments(const QByteArrayList& arguments);

// The --help text.
QString PageHelpText();
