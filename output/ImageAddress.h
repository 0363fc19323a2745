#pragma once

#include "ImageTexts.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>

// Where a browser looks for an image of the page, found as a browser resolves
// the image text against the page's own file URL.
struct ImageLocation {
    enum class Kind {
        LocalFile,   // path names the file the browser loads
        OtherScheme, // http:, data: and the like: nothing on this computer to check
        NoLocalFile, // a file URL that no local file can answer (another host, a NUL)
    };
    Kind kind = Kind::LocalFile;
    QByteArray path; // with LocalFile: the file system path, as bytes
};

ImageLocation LocateImage(const QByteArray& imageText, const QString& pagePath);

// An image text of the page that leads to no file.
struct MissingImage {
    QByteArray imageText;
    QString path; // where the browser looks; empty when no local file can answer
    // A file there whose name differs only in letter case: a browser on this
    // computer will not find it, and neither will a web server.
    QString otherCasePath;
};

// The image texts of a page saved at pagePath that name no existing local
// file, in list order. Texts with another scheme are not checked.
QList<MissingImage> FindMissingImages(const ImageTexts& images, const QString& pagePath);

// Whether a browser showing the page saved at pagePath would load one of its
// images from that same file, however the text leads there (relative, a file
// URL, a symbolic link): writing the page would replace the picture. A text
// that only refers to the page's own document ("#a") names no picture.
bool PageIsOneOfItsImages(const ImageTexts& images, const QString& pagePath);

// The image text under which a browser finds the file at filePath from the
// page: relative to pageFolder when one is given ("../images/a.gif"), else the
// absolute path, which works from a page saved anywhere on this computer. The
// characters a browser would read as URL syntax are percent-escaped.
QString AddressOfFile(const QString& filePath, const QString& pageFolder = {});

// The image texts of the page at pagePath. Each row in fileRows (ascending)
// holds the absolute address AddressOfFile gave an image file, and becomes
// that file's address relative to the page's folder; every other text stays
// exactly as it was typed.
ImageTexts PageImageTexts(const ImageTexts& listed, const QList<qsizetype>& fileRows,
                          const QString& pagePath);
