#pragma once

#include "FileResult.h"
#include "ImageTexts.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <sys/types.h>

// The two files that carry the wizard's data from page to page. They are
// opened by bare name in a scratch directory; an empty directory means the
// current one, or DefaultScratchDir() when the current one is not writable.
//
// A file this process wrote stays locked until this process deletes it or
// ends, so that a second Kinetara window started in the same folder can
// neither replace nor delete it.
inline constexpr char kListItemsFile[] = "listitems";
inline constexpr char kSpeedFile[] = "speed";
// Beside "listitems" when rows of the list came from image files: the indexes
// of those rows, one decimal number per line, so that Finish can make their
// addresses relative to the page's folder.
inline constexpr char kListFilesFile[] = "listfiles";
// Beside "listitems" when rows of the list have captions: for each such row,
// a line of its index, a tab and its caption.
inline constexpr char kListCaptionsFile[] = "listcaptions";

// Which file a name led to when it was read, so that only that file is deleted.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity& other) const {
        return device == other.device && inode == other.inode;
    }
};

struct [[nodiscard]] ListItemsRead {
    FileResult file;
    ImageTexts images;
    FileIdentity identity;
    // The rows that came from image files, in ascending order; when there are
    // any, filesIdentity is the "listfiles" that named them.
    QList<qsizetype> fileRows;
    FileIdentity filesIdentity;
    // The caption of each row, empty for none; empty altogether when no
    // "listcaptions" gave one, and then captionsIdentity is none.
    QByteArrayList captions;
    FileIdentity captionsIdentity;
};

struct [[nodiscard]] SpeedRead {
    FileResult file;
    QByteArray delay;
    FileIdentity identity;
};

// Empty when the current directory is writable; else $XDG_RUNTIME_DIR/kinetara,
// or kinetara in the cache folder when there is no runtime folder.
QString DefaultScratchDir();
QString ScratchFilePath(const QString& scratchDir, const char* name);

// One record per image text, each ending in CR LF, replacing any earlier file
// whole; a symbolic link of that name is replaced, never written through.
// fileRows, the rows whose text is the address of an image file, go to
// "listfiles", and the rows' captions (by row, empty for none; a line break in
// one becomes a blank) to "listcaptions"; with none, an earlier file of that
// name is removed.
FileResult WriteListItems(const ImageTexts& images, const QString& scratchDir = {},
                          const QList<qsizetype>& fileRows = {},
                          const QByteArrayList& captions = {});
// The delay text alone, no line end.
FileResult WriteSpeed(const QByteArray& delay, const QString& scratchDir = {});

// The lines up to the first empty one (or the end); LF or CR LF ends a line.
// The speed is the first line. The list comes with its rows from files and
// its captions; a missing "listfiles" or "listcaptions" means none. Only a regular file is read,
// and the read never waits. Neither reader deletes its file: the caller does once the data is safe.
ListItemsRead ReadListItems(const QString& scratchDir = {});
SpeedRead ReadSpeed(const QString& scratchDir = {});

// The image texts of a list held in memory (standard input, say), by the same
// line rules as ReadListItems: views into bytes, which they keep alive.
ImageTexts ListLines(const QByteArray& bytes);

// Deletes the scratch file if it is still the file that was read.
FileResult RemoveScratchFile(const char* name, const FileIdentity& identity,
                             const QString& scratchDir = {});
