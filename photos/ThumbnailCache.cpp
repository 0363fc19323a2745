#include "ThumbnailCache.h"

#include "UprightPicture.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QColorSpace>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QUrl>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QLatin1String kUriKey("Thumb::URI");
constexpr QLatin1String kMTimeKey("Thumb::MTime");
constexpr QLatin1String kSizeKey("Thumb::Size");

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

// The picture file as its thumbnails know it.
struct Source {
    QString path;
    QByteArray uri;
    QString name; // of its thumbnail and failure record
    qint64 modified = 0;
    qint64 size = 0;
    FileResult result;
};

// The MD5 of the URI in hexadecimal: the file name of a thumbnail in any folder.
QString NameOf(const QByteArray& uri) {
    return QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex() +
                               ".png");
}

Source Examine(const QString& path) {
    Source source;
    source.path = path;
    source.uri = ThumbnailCache::UriOf(path);
    source.name = NameOf(source.uri);
    struct stat info {};
    if (::stat(Native(path).constData(), &info) != 0) {
        source.result = FileResult::FromErrno(path, errno);
        return source;
    }
    if (!S_ISREG(info.st_mode)) {
        source.result = FileResult::Failure(path, FileError::NotARegularFile);
        return source;
    }
    source.modified = qint64(info.st_mtime);
    source.size = qint64(info.st_size);
    return source;
}

const char* FolderName(ThumbnailCache::Size size) {
    switch (size) {
    case ThumbnailCache::Size::Normal:
        return "normal";
    case ThumbnailCache::Size::Large:
        return "large";
    case ThumbnailCache::Size::XLarge:
        return "x-large";
    case ThumbnailCache::Size::XXLarge:
        return "xx-large";
    }
    return "normal";
}

QString FailureFolder(const QString& root) {
    return root + QStringLiteral("/fail/kinetara-") + QStringLiteral(KINETARA_VERSION);
}

void Describe(QImage& image, const Source& source) {
    image.setText(kUriKey, QString::fromLatin1(source.uri));
    image.setText(kMTimeKey, QString::number(source.modified));
    image.setText(kSizeKey, QString::number(source.size));
    image.setText(QStringLiteral("Software"), QStringLiteral("Kinetara"));
}

// Whether a thumbnail, ours or another program's, is of the file as it is now.
// The size is optional, the URI and modification time are not.
bool Describes(const QImage& image, const Source& source) {
    if (image.isNull() || image.text(kUriKey) != QLatin1String(source.uri))
        return false;
    bool isNumber = false;
    if (image.text(kMTimeKey).toLongLong(&isNumber) != source.modified || !isNumber)
        return false;
    const QString size = image.text(kSizeKey);
    return size.isEmpty() || (size.toLongLong(&isNumber) == source.size && isNumber);
}

QImage ReadPng(const QString& path) {
    QImageReader reader(path, "png");
    return reader.read();
}

// Missing folders, each private as the cache's are: thumbnails tell what a
// person has looked at.
FileResult MakeFolders(const QString& folder) {
    if (::mkdir(Native(folder).constData(), 0700) == 0 || errno == EEXIST)
        return FileResult::Success();
    if (errno != ENOENT)
        return FileResult::FromErrno(folder, errno);
    const QString parent = QFileInfo(folder).path();
    if (parent == folder)
        return FileResult::FromErrno(folder, ENOENT);
    if (FileResult made = MakeFolders(parent); !made.ok())
        return made;
    if (::mkdir(Native(folder).constData(), 0700) == 0 || errno == EEXIST)
        return FileResult::Success();
    return FileResult::FromErrno(folder, errno);
}

// Written under a name of its own in the same folder and renamed over path,
// so that a reader in another thread or program never sees half a PNG. No
// sync: after a crash a torn thumbnail reads as none and is made again.
FileResult WritePng(const QString& path, const QImage& image) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        if (!writer.write(image))
            return FileResult::Failure(path, FileError::NotAPicture);
    }
    if (FileResult made = MakeFolders(QFileInfo(path).path()); !made.ok())
        return made;
    QByteArray temporary = Native(path) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC); // 0600
    if (fd < 0)
        return FileResult::FromErrno(path, errno);
    FileResult written = WriteAll(fd, bytes, path);
    if (::close(fd) != 0 && written.ok())
        written = FileResult::FromErrno(path, errno);
    if (written.ok() && ::rename(temporary.constData(), Native(path).constData()) != 0)
        written = FileResult::FromErrno(path, errno);
    if (!written.ok())
        ::unlink(temporary.constData());
    return written;
}

// What a picture file comes to in a thumbnail: sRGB without a profile, which
// is what every reader of the cache assumes, with alpha only where it has one.
QImage Prepared(QImage image) {
    if (image.colorSpace().isValid()) {
        if (image.colorSpace() != QColorSpace(QColorSpace::SRgb))
            image.convertToColorSpace(QColorSpace::SRgb);
        image.setColorSpace(QColorSpace());
    }
    const QImage::Format format =
        image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    return std::move(image).convertToFormat(format);
}

using Result = ThumbnailCache::Result;
using Status = ThumbnailCache::Status;

Result Failed(FileResult result) {
    return {Status::Failed, {}, std::move(result)};
}

QString ThumbnailPathOf(const QString& root, const Source& source, ThumbnailCache::Size size) {
    return root + u'/' + QLatin1String(FolderName(size)) + u'/' + source.name;
}

QString FailurePathOf(const QString& root, const Source& source) {
    return FailureFolder(root) + u'/' + source.name;
}

Result Look(const QString& root, const Source& source, ThumbnailCache::Size size) {
    if (!source.result.ok())
        return Failed(source.result);
    // Made by this program or by any other: one that describes the file is used as it is.
    if (QImage thumbnail = ReadPng(ThumbnailPathOf(root, source, size));
        Describes(thumbnail, source))
        return {Status::Ready, std::move(thumbnail), FileResult::Success()};
    if (Describes(ReadPng(FailurePathOf(root, source)), source))
        return Failed(FileResult::Failure(source.path, FileError::NotAPicture));
    return {};
}

Result Make(const QString& root, const Source& source, ThumbnailCache::Size size) {
    QFile file(source.path);
    if (!file.open(QIODevice::ReadOnly))
        return Failed(FileResult::FromErrno(source.path, errno ? errno : EIO));
    UprightPicture decoded =
        DecodeUpright(&file, source.path, ThumbnailCache::Pixels(size), Animation::FirstFrame);
    // A file that could not be read may still be a picture: no record of it.
    if (file.error() != QFileDevice::NoError)
        return Failed(FileResult::FromErrno(source.path, EIO));
    const QString failurePath = FailurePathOf(root, source);
    if (decoded.image.isNull()) {
        QImage record(1, 1, QImage::Format_ARGB32);
        record.fill(Qt::transparent);
        Describe(record, source);
        (void)WritePng(failurePath, record); // without it, the next look only decodes again
        return Failed(FileResult::Failure(source.path, FileError::NotAPicture));
    }

    QImage thumbnail = Prepared(std::move(decoded.image));
    Describe(thumbnail, source);
    thumbnail.setText(QStringLiteral("Thumb::Image::Width"),
                      QString::number(decoded.originalSize.width()));
    thumbnail.setText(QStringLiteral("Thumb::Image::Height"),
                      QString::number(decoded.originalSize.height()));
    FileResult kept = WritePng(ThumbnailPathOf(root, source, size), thumbnail);
    if (kept.ok())
        ::unlink(Native(failurePath).constData()); // of an older version of the file
    return {Status::Ready, std::move(thumbnail), std::move(kept)};
}

} // namespace

QString ThumbnailCache::DefaultRoot() {
    // A relative XDG_CACHE_HOME is invalid and to be ignored.
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!QDir::isAbsolutePath(cache))
        cache = QDir::homePath() + QStringLiteral("/.cache");
    return QDir::cleanPath(cache + QStringLiteral("/thumbnails"));
}

ThumbnailCache::ThumbnailCache(const QString& root) : m_root(QDir::cleanPath(root)) {}

int ThumbnailCache::Pixels(Size size) {
    switch (size) {
    case Size::Normal:
        return 128;
    case Size::Large:
        return 256;
    case Size::XLarge:
        return 512;
    case Size::XXLarge:
        return 1024;
    }
    return 128;
}

QByteArray ThumbnailCache::UriOf(const QString& path) {
    return QUrl::fromLocalFile(QDir::cleanPath(QFileInfo(path).absoluteFilePath())).toEncoded();
}

QString ThumbnailCache::ThumbnailPath(const QString& path, Size size) const {
    return m_root + u'/' + QLatin1String(FolderName(size)) + u'/' + NameOf(UriOf(path));
}

QString ThumbnailCache::FailurePath(const QString& path) const {
    return FailureFolder(m_root) + u'/' + NameOf(UriOf(path));
}

ThumbnailCache::Result ThumbnailCache::Find(const QString& path, Size size) const {
    return Look(m_root, Examine(path), size);
}

ThumbnailCache::Result ThumbnailCache::Thumbnail(const QString& path, Size size) const {
    // The file as it was before decoding: a change meanwhile leaves a
    // thumbnail with the old time, made again at the next look.
    const Source source = Examine(path);
    Result found = Look(m_root, source, size);
    return found.status == Status::Missing ? Make(m_root, source, size) : found;
}
