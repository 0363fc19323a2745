#include "ScratchFiles.h"

#include "LockedFile.h"
#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

FileIdentity IdentityOf(const struct stat& info) {
    return {info.st_dev, info.st_ino};
}

// The scratch files this process wrote, each kept open under its lock until
// it is deleted or the process ends. Keyed by absolute path.
class HeldScratchFiles {
  public:
    static HeldScratchFiles& Instance() {
        static HeldScratchFiles held;
        return held;
    }

    void Hold(const QString& path, int fd) {
        Release(path);
        struct stat info {};
        ::fstat(fd, &info);
        m_files.insert(Key(path), {fd, IdentityOf(info)});
    }

    void Release(const QString& path) {
        if (const auto found = m_files.constFind(Key(path)); found != m_files.cend()) {
            ::close(found->fd);
            m_files.erase(found);
        }
    }

    // The descriptor this process holds for that file, or -1.
    int HeldFd(const FileIdentity& identity) const {
        for (const Held& held : m_files) {
            if (held.identity == identity)
                return held.fd;
        }
        return -1;
    }

  private:
    struct Held {
        int fd;
        FileIdentity identity;
    };
    static QString Key(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

    QHash<QString, Held> m_files;
};

// The lock of a file: another Kinetara window's if it is not this process's.
FileResult InUseUnlessHeldHere(const QString& path, const FileResult& opened) {
    struct stat info {};
    if (opened.error == FileError::InUseByAnotherProgram &&
        ::stat(QFile::encodeName(path).constData(), &info) == 0 &&
        HeldScratchFiles::Instance().HeldFd(IdentityOf(info)) < 0)
        return FileResult::Failure(path, FileError::InUseByAnotherWindow);
    return opened;
}

// The whole of a regular file, read into one buffer without waiting.
FileResult ReadScratchFile(const QString& path, FileIdentity& identity, QByteArray& bytes) {
    LockedFile file;
    int fd = -1;
    struct stat info {};
    if (FileResult opened = file.Open(path, LockedFile::ReadOnly); opened.ok()) {
        fd = file.fd();
        if (::fstat(fd, &info) != 0)
            return FileResult::FromErrno(path, errno);
    } else if (FileResult refused = InUseUnlessHeldHere(path, opened);
               refused.error != FileError::InUseByAnotherProgram) {
        return refused;
    } else {
        // Locked by this process: it wrote the file, so read what it holds.
        if (::stat(QFile::encodeName(path).constData(), &info) != 0)
            return FileResult::FromErrno(path, errno);
        fd = HeldScratchFiles::Instance().HeldFd(IdentityOf(info));
    }
    // A pipe or a device could wait for ever or never end.
    if (!S_ISREG(info.st_mode))
        return FileResult::Failure(path, FileError::NotARegularFile);
    identity = IdentityOf(info);

    // One byte more than the file's size, so that a read sees its end without
    // growing the buffer; a file that grows meanwhile is read to its new end.
    QByteArray buffer(static_cast<qsizetype>(info.st_size) + 1, Qt::Uninitialized);
    qsizetype size = 0;
    for (;;) {
        if (size == buffer.size())
            buffer.resize(buffer.size() * 2);
        const ssize_t got =
            ::pread(fd, buffer.data() + size, static_cast<size_t>(buffer.size() - size), size);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return FileResult::FromErrno(path, errno);
        }
        if (got == 0)
            break;
        size += got;
    }
    buffer.resize(size);
    bytes = std::move(buffer);
    return FileResult::Success();
}

// Replaces the scratch file whole unless another window holds it, and keeps
// the new one locked.
FileResult WriteScratchFile(const QString& path, const QByteArray& bytes) {
    struct stat info {};
    const QByteArray native = QFile::encodeName(path);
    LockedFile oldFile; // held until the new file has taken the name
    if (::lstat(native.constData(), &info) == 0 && S_ISREG(info.st_mode)) {
        if (FileResult opened = oldFile.Open(path, LockedFile::ReadOnly); !opened.ok()) {
            if (FileResult refused = InUseUnlessHeldHere(path, opened);
                refused.error != FileError::InUseByAnotherProgram)
                return refused;
        }
    }
    int lockedFd = -1;
    if (FileResult replaced = ReplaceEntry(path, bytes, lockedFd); !replaced.ok())
        return replaced;
    HeldScratchFiles::Instance().Hold(path, lockedFd);
    return FileResult::Success();
}

// A file that says more of the list's rows, written whole, or removed when it
// has nothing to say: one left by an earlier list would speak of rows of this
// one. One that another window holds is that window's.
FileResult WriteBesideTheList(const QString& path, const QByteArray& records) {
    if (!records.isEmpty())
        return WriteScratchFile(path, records);
    LockedFile earlier;
    if (FileResult opened = earlier.Open(path, LockedFile::ReadOnly); !opened.ok()) {
        if (FileResult refused = InUseUnlessHeldHere(path, opened);
            refused.error == FileError::InUseByAnotherWindow)
            return refused;
    }
    HeldScratchFiles::Instance().Release(path);
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        return FileResult::FromErrno(path, errno);
    return FileResult::Success();
}

} // namespace

QString DefaultScratchDir() {
    if (::access(".", W_OK | X_OK) == 0)
        return {};
    // Started where it may not write (a launcher may start it in /): the
    // user's runtime folder, or the cache folder on a system without one.
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QString folder = base + QStringLiteral("/kinetara");
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    return folder;
}

QString ScratchFilePath(const QString& scratchDir, const char* name) {
    const QString bare = QString::fromLatin1(name);
    if (scratchDir.isEmpty()) {
        const QString fallback = DefaultScratchDir();
        return fallback.isEmpty() ? bare : fallback + u'/' + bare;
    }
    return scratchDir.endsWith(u'/') ? scratchDir + bare : scratchDir + u'/' + bare;
}

FileResult WriteListItems(const ImageTexts& images, const QString& scratchDir,
                          const QList<qsizetype>& fileRows, const QByteArrayList& captions) {
    QByteArray records;
    records.reserve(images.TextBytes() + 2 * images.size());
    for (const QByteArrayView image : images) {
        records.append(image);
        records.append("\r\n");
    }
    if (FileResult written = WriteScratchFile(ScratchFilePath(scratchDir, kListItemsFile), records);
        !written.ok())
        return written;

    QByteArray rows;
    for (const qsizetype row : fileRows)
        rows += QByteArray::number(row) + "\r\n";
    if (FileResult written = WriteBesideTheList(ScratchFilePath(scratchDir, kListFilesFile), rows);
        !written.ok())
        return written;
    QByteArray captioned;
    for (qsizetype row = 0; row < captions.size(); ++row) {
        if (captions.at(row).isEmpty())
            continue;
        QByteArray caption = captions.at(row);
        caption.replace('\r', ' ').replace('\n', ' ');
        captioned += QByteArray::number(row) + '\t' + caption + "\r\n";
    }
    return WriteBesideTheList(ScratchFilePath(scratchDir, kListCaptionsFile), captioned);
}

FileResult WriteSpeed(const QByteArray& delay, const QString& scratchDir) {
    return WriteScratchFile(ScratchFilePath(scratchDir, kSpeedFile), delay);
}

ListItemsRead ReadListItems(const QString& scratchDir) {
    ListItemsRead read;
    QByteArray bytes;
    read.file = ReadScratchFile(ScratchFilePath(scratchDir, kListItemsFile), read.identity, bytes);
    read.images = ListLines(bytes);
    if (!read.file.ok())
        return read;

    QByteArray rows;
    if (FileResult files =
            ReadScratchFile(ScratchFilePath(scratchDir, kListFilesFile), read.filesIdentity, rows);
        !files.ok() && files.systemError != ENOENT) {
        read.file = files;
        return read;
    }
    for (const QByteArrayView line : ListLines(rows)) {
        bool number = false;
        const qsizetype row = line.toLongLong(&number);
        // Only rows of this list, each once and in order: the page's texts are made in one pass.
        if (number && row >= 0 && row < read.images.size() &&
            (read.fileRows.isEmpty() || row > read.fileRows.constLast()))
            read.fileRows.append(row);
    }

    QByteArray captioned;
    if (FileResult captions = ReadScratchFile(ScratchFilePath(scratchDir, kListCaptionsFile),
                                              read.captionsIdentity, captioned);
        !captions.ok() && captions.systemError != ENOENT) {
        read.file = captions;
        return read;
    }
    for (const QByteArrayView line : ListLines(captioned)) {
        const qsizetype tab = line.indexOf('\t');
        bool number = false;
        const qsizetype row = tab > 0 ? line.first(tab).toLongLong(&number) : -1;
        if (!number || row < 0 || row >= read.images.size())
            continue; // a row of no list of these
        read.captions.resize(read.images.size());
        read.captions[row] = line.sliced(tab + 1).toByteArray();
    }
    return read;
}

ImageTexts ListLines(const QByteArray& bytes) {
    ImageTexts images(bytes);
    const char* begin = bytes.constData();
    const char* const end = begin + bytes.size();
    while (begin < end) {
        const char* newline = static_cast<const char*>(std::memchr(begin, '\n', end - begin));
        const char* lineEnd = newline ? newline : end;
        // A CR is part of the line end only right before LF.
        if (newline && lineEnd > begin && lineEnd[-1] == '\r')
            --lineEnd;
        if (lineEnd == begin)
            break;
        images.Append(QByteArrayView(begin, lineEnd));
        if (!newline)
            break;
        begin = newline + 1;
    }
    return images;
}

SpeedRead ReadSpeed(const QString& scratchDir) {
    SpeedRead read;
    QByteArray bytes;
    read.file = ReadScratchFile(ScratchFilePath(scratchDir, kSpeedFile), read.identity, bytes);
    // The first line; an empty one ends the list before it starts.
    if (const ImageTexts lines = ListLines(bytes); !lines.isEmpty())
        read.delay = lines.at(0).toByteArray();
    return read;
}

FileResult RemoveScratchFile(const char* name, const FileIdentity& identity,
                             const QString& scratchDir) {
    const QString path = ScratchFilePath(scratchDir, name);
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    // A file that is gone, or that another has put in its place since, is not ours to delete.
    if (::lstat(native.constData(), &info) != 0 || !(IdentityOf(info) == identity))
        return FileResult::Success();
    if (::unlink(native.constData()) != 0)
        return FileResult::FromErrno(path, errno);
    HeldScratchFiles::Instance().Release(path);
    return FileResult::Success();
}
