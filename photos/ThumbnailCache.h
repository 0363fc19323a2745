#pragma once

#include "FileResult.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// Thumbnails of pictures where the desktop keeps them, shared with file
// managers and viewers as the freedesktop.org Thumbnail Managing Standard
// lays them out: a PNG per file and size, named by the MD5 of the file's URI,
// valid while it names that URI and the file's modification time. A picture
// that cannot be decoded leaves a failure record in a folder of this
// program's own, so that it is tried again only once the file changes.
//
// Const throughout and without state beyond its folder: one cache serves any
// number of threads at once. Nothing throws.
class ThumbnailCache {
  public:
    enum class Size {
        Normal,  // 128 pixels on the longest side
        Large,   // 256
        XLarge,  // 512
        XXLarge, // 1024
    };
    enum class Status {
        Ready,   // image holds the thumbnail
        Missing, // the cache holds none that is up to date (Find only)
        Failed,  // result tells why there is none
    };
    struct Result {
        Status status = Status::Missing;
        QImage image;
        // With Failed: NotAPicture for a picture that cannot be decoded, or
        // the file's own failure. With Ready: why a thumbnail just made could
        // not be kept in the cache, if it could not.
        FileResult result;
    };

    // The desktop's folder: $XDG_CACHE_HOME/thumbnails, or ~/.cache/thumbnails.
    static QString DefaultRoot();
    explicit ThumbnailCache(const QString& root = DefaultRoot());

    const QString& root() const { return m_root; }
    static int Pixels(Size size);
    // The file's URI as thumbnails name it: file:// and its absolute path, percent-encoded.
    static QByteArray UriOf(const QString& path);
    // Where the thumbnail of the file at path is kept.
    QString ThumbnailPath(const QString& path, Size size) const;
    // Where the record of a failure to decode the file at path is kept.
    QString FailurePath(const QString& path) const;

    // What the cache holds for the file, without decoding it: cheap enough
    // for the GUI thread.
    Result Find(const QString& path, Size size) const;
    // Find, and when that is Missing, decodes the picture and keeps its
    // thumbnail or the record of its failure: for a worker thread. Memory
    // holds one picture, at most, on each thread that calls it.
    Result Thumbnail(const QString& path, Size size) const;

  private:
    QString m_root;
};
