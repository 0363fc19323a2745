#include "WholeFile.h"

#include "LockedFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file made here gets the mode an ordinary create would give it.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A rename is durable only once the folder that holds the name is synced.
FileResult SyncFolderOf(const QByteArray& target, const QString& path) {
    const QByteArray folder =
        QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return FileResult::FromErrno(path, errno);
    FileResult result = FileResult::Success();
    if (::fsync(fd) != 0)
        result = FileResult::FromErrno(path, errno);
    ::close(fd);
    return result;
}

// The path through which an open file can be given a name.
QByteArray FdPath(int fd) {
    QByteArray proc = "/proc";
#ifdef KINETARA_TEST_HOOKS
    if (WriteHooks::noProc)
        proc = "/no-proc-here";
#endif
    return proc + "/self/fd/" + QByteArray::number(fd);
}

// The new file for target: unnamed where the file system allows, so that a
// writer killed before the end leaves nothing behind; else a named temporary
// file beside target, whose name goes to temporary.
int OpenNewFile(const QByteArray& target, QByteArray& temporary) {
    bool unnamed = true;
#ifdef KINETARA_TEST_HOOKS
    unnamed = !WriteHooks::noUnnamedFiles;
#endif
    if (unnamed) {
        const QByteArray folder =
            QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath());
        // Read and write, as mkostemp gives: a scratch file is read back through it.
        const int fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd >= 0 && ::access(FdPath(fd).constData(), F_OK) == 0)
            return fd;
        if (fd >= 0)
            ::close(fd); // without /proc (a chroot, say) it could never be named
        else if (errno != EOPNOTSUPP && errno != EISDIR)
            return fd; // these two say that there are no unnamed files here
    }
    temporary = target + ".XXXXXX";
    return ::mkostemp(temporary.data(), O_CLOEXEC);
}

// Gives the unnamed file fd a free name beside target, in temporary.
bool LinkUnnamed(int fd, const QByteArray& target, QByteArray& temporary) {
    const QByteArray fdPath = FdPath(fd);
    static constexpr char kNameLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target + '.';
        for (int letter = 0; letter < 6; ++letter)
            temporary += kNameLetters[QRandomGenerator::global()->bounded(
                static_cast<int>(sizeof kNameLetters - 1))];
        if (::linkat(AT_FDCWD, fdPath.constData(), AT_FDCWD, temporary.constData(),
                     AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    temporary.clear();
    return false;
}

// Writes bytes to a new file beside target, syncs it and renames it over
// target. With keepLockedFd the new file is locked and kept open for the caller.
FileResult ReplaceByRename(const QString& path, const QByteArray& target, mode_t mode,
                           const QByteArray& bytes, int* keepLockedFd) {
    QByteArray temporary;
    const int fd = OpenNewFile(target, temporary);
    if (fd < 0)
        return FileResult::FromErrno(path, errno);

    FileResult result = WriteAll(fd, bytes, path);
#ifdef KINETARA_TEST_HOOKS
    if (WriteHooks::whileWriting)
        WriteHooks::whileWriting();
#endif
    if (result.ok() && ::fchmod(fd, mode) != 0)
        result = FileResult::FromErrno(path, errno);
    if (result.ok() && ::fsync(fd) != 0)
        result = FileResult::FromErrno(path, errno);
    if (result.ok() && keepLockedFd && ::flock(fd, LOCK_EX | LOCK_NB) != 0)
        result = FileResult::FromErrno(path, errno);
    // The name exists only from here to the rename.
    if (result.ok() && temporary.isEmpty() && !LinkUnnamed(fd, target, temporary))
        result = FileResult::FromErrno(path, errno);
    if (result.ok() && ::rename(temporary.constData(), target.constData()) != 0)
        result = FileResult::FromErrno(path, errno);
    if (!result.ok() && !temporary.isEmpty())
        ::unlink(temporary.constData());
    else if (result.ok())
        result = SyncFolderOf(target, path);

    if (result.ok() && keepLockedFd) {
        *keepLockedFd = fd;
        return result;
    }
    if (::close(fd) != 0 && result.ok())
        result = FileResult::FromErrno(path, errno);
    return result;
}

// A device or a pipe cannot be replaced by a file: the bytes go into it. The
// open did not wait for a pipe's reader; the writes do, as any writer's would.
FileResult WriteInPlace(const LockedFile& file, const QByteArray& bytes, const QString& path) {
    const int flags = ::fcntl(file.fd(), F_GETFL);
    if (flags < 0 || ::fcntl(file.fd(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return FileResult::FromErrno(path, errno);
    if (::ftruncate(file.fd(), 0) != 0 && errno != EINVAL)
        return FileResult::FromErrno(path, errno);
    return WriteAll(file.fd(), bytes, path);
}

} // namespace

QString ResolveLinks(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

FileResult WriteWholeFile(const QString& path, const QByteArray& bytes) {
    const QString target = ResolveLinks(path);
    const QByteArray nativeTarget = QFile::encodeName(target);

    struct stat existing {};
    if (::stat(nativeTarget.constData(), &existing) != 0) {
        if (errno != ENOENT)
            return FileResult::FromErrno(path, errno);
        return ReplaceByRename(path, nativeTarget, NewFileMode(), bytes, nullptr);
    }

    // Opening for writing also refuses a folder or a file we may not write,
    // and the lock keeps another opener out while the new file is made.
    LockedFile lock;
    if (FileResult opened = lock.Open(target, LockedFile::WriteOnly); !opened.ok()) {
        opened.path = path;
        return opened;
    }
    if (!S_ISREG(existing.st_mode))
        return WriteInPlace(lock, bytes, path);
    return ReplaceByRename(path, nativeTarget, existing.st_mode & 07777, bytes, nullptr);
}

FileResult ReplaceEntry(const QString& path, const QByteArray& bytes, int& lockedFd) {
    return ReplaceByRename(path, QFile::encodeName(path), NewFileMode(), bytes, &lockedFd);
}

bool IsSameFile(const QString& outputPath, const QString& readPath) {
    struct stat output {};
    struct stat read {};
    if (::stat(QFile::encodeName(outputPath).constData(), &output) == 0 &&
        ::stat(QFile::encodeName(readPath).constData(), &read) == 0)
        return output.st_dev == read.st_dev && output.st_ino == read.st_ino;
    return QFileInfo(ResolveLinks(outputPath)).absoluteFilePath() ==
           QFileInfo(readPath).absoluteFilePath();
}

FileResult WriteAll(int fd, const QByteArray& bytes, const QString& path) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return FileResult::FromErrno(path, errno);
        }
        data += written;
        left -= written;
    }
    return FileResult::Success();
}
