#pragma once

#include "FileResult.h"

#include <QByteArray>
#include <QString>

// Replaces the file at path with bytes, all or nothing and durably: they go to
// an unnamed file in its folder that is synced, named and renamed over it, and
// then the folder is synced, so neither a failure nor a crash leaves a cut
// file, and a writer killed on the way leaves no file at all. Where the file
// system has no unnamed files, a named temporary file beside it serves. A
// symbolic link is written through to its target (the user chose that target).
// The target is held with an exclusive lock meanwhile, and a lock held by
// someone else is a failure. A device or a pipe is written in place.
FileResult WriteWholeFile(const QString& path, const QByteArray& bytes);
// Writes every byte to fd, through short writes and interruptions; a failure
// is told of path.
FileResult WriteAll(int fd, const QByteArray& bytes, const QString& path);

// Where the bytes for path really go: the final target of a chain of symbolic links.
QString ResolveLinks(const QString& path);

// Whether writing at outputPath would write over the file at readPath: the
// same file by device and inode, or the same name once links are resolved
// (for an output that does not exist yet).
bool IsSameFile(const QString& outputPath, const QString& readPath);

// The same durable rename for a file of Kinetara's own: whatever entry stands
// at path (a symbolic link included) is replaced, never written through. The
// new file is locked before it appears under its name; its descriptor goes to
// lockedFd and the caller holds the lock from then on.
FileResult ReplaceEntry(const QString& path, const QByteArray& bytes, int& lockedFd);

#ifdef KINETARA_TEST_HOOKS
// The test build's ways into the durable write.
namespace WriteHooks {
inline bool noUnnamedFiles = false;      // write as on a file system without unnamed files
inline bool noProc = false;              // write as where /proc is not mounted
inline void (*whileWriting)() = nullptr; // called once the bytes are in the new file
} // namespace WriteHooks
#endif
