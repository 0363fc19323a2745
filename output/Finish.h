#pragma once

#include "FileResult.h"
#include "ScratchFiles.h"
#include "Slideshow.h"

#include <QByteArray>
#include <QString>

// What Finish read from the scratch files, read once. The images are there
// whenever the list could be read, also when failure refuses them.
struct [[nodiscard]] SlideshowRead {
    FileResult result; // not ok: why no page can be made of what was read
    Slideshow slideshow;
    bool custom = false;
    QString scratchDir;
    FileIdentity list;
    // The rows that came from image files, and the "listfiles" that named them.
    QList<qsizetype> fileRows;
    FileIdentity files;
    FileIdentity captions; // the "listcaptions" that gave slideshow.captions
    FileIdentity speed;
};

// What Finish's file work came to. With pageWritten false nothing was written
// or deleted and result says why. With pageWritten true the page is in place;
// a result that is not ok then names a scratch file that could not be removed.
struct [[nodiscard]] SlideshowWritten {
    bool pageWritten = false;
    FileResult result;
};

// What the save page asks of Finish beside what the scratch files hold.
struct PageRequest {
    PageKind page = PageKind::Classic;
    // The custom look (none: the automatic one): its settings, and the style
    // block of the classic page that the border page made of them.
    std::optional<StyleSettings> look;
    QByteArray styleBlock;
};

// Refuses an output path that is one of the scratch files Finish reads.
FileResult CheckOutputPath(const QString& outputPath, bool custom, const QString& scratchDir = {});

// Refuses an output path that one of the page's images leads to: the page
// would replace that picture.
FileResult CheckOutputIsNoImage(const QString& outputPath, const ImageTexts& pageImages);

// Reads the list and, for the custom look, the speed, and checks them again:
// either may have changed since the page that wrote it.
SlideshowRead ReadSlideshow(bool custom, const QString& scratchDir = {});

// The images as the page at outputPath holds them: rows from files made
// relative to its folder, typed texts as typed.
ImageTexts PageImages(const SlideshowRead& read, const QString& outputPath);

// Writes the page that request asks for of read to outputPath and only then
// deletes the scratch files. The automatic look uses the built-in style and
// delay. CheckOutputPath and CheckOutputIsNoImage come first, before anything
// is written.
SlideshowWritten WriteSlideshow(const QString& outputPath, const SlideshowRead& read,
                                const PageRequest& request);
