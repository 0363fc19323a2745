/*
 * Builds a page's web copies in a hidden staging folder and swaps that with the live copies
 * folder. Plan gives each distinct source file a stamp and a unique stem. Make creates and locks
 * the staging folder, then runs MakeOne on worker threads: it hard-links an old copy whose
 * manifest record and file are unchanged, or writes a new one. The manifest, written last, marks a
 * complete set. After Commit, m_staging names the old set until Undo swaps back or RemoveStaging
 * deletes it.
 */
#include "WebCopies.h"

#include "ImageAddress.h"
#include "PictureMetadata.h"
#include "WebPicture.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QThread>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

// Whole nanoseconds, so a copy's time in the manifest compares exactly.
qint64 Nanoseconds(const struct timespec& time) {
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// Syncing a folder makes the names created or renamed in it durable, not only the files' bytes.
// errno is saved before close can change it.
FileResult SyncFolder(const QString& folder) {
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return FileResult::FromErrno(folder, errno);
    const int synced = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    return synced == 0 ? FileResult::Success() : FileResult::FromErrno(folder, error);
}

// A new file, written and synced, or nothing at all.
FileResult WriteNewFile(const QString& path, const QByteArray& bytes) {
    // O_EXCL refuses an existing name, so nothing is overwritten. The first error is the one kept,
    // and a partial file is unlinked.
    const int fd = ::open(Native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return FileResult::FromErrno(path, errno);
    FileResult written = WriteAll(fd, bytes, path);
    if (written.ok() && ::fsync(fd) != 0)
        written = FileResult::FromErrno(path, errno);
    if (::close(fd) != 0 && written.ok())
        written = FileResult::FromErrno(path, errno);
    if (!written.ok())
        ::unlink(Native(path).constData());
    return written;
}

// Exchanges two names, or moves from over a missing to.
bool Exchange(const QString& from, const QString& to) {
    // The exchange swaps both names in one step, so the folder's name always holds one whole set.
    if (::renameat2(AT_FDCWD, Native(from).constData(), AT_FDCWD, Native(to).constData(),
                    RENAME_EXCHANGE) == 0)
        return true;
    // Only EINVAL or ENOSYS, where the system lacks the exchange, fall back to renames. Other
    // errors return with errno set.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the exchange: a moment with no folder, never a mixed one.
    const QString aside = from + QStringLiteral(".old");
    // With staging S and folder F: F becomes S.old, S becomes F, and S.old becomes S. S then holds
    // the old set, just as after the exchange. If the second rename fails, the first is undone.
    if (::rename(Native(to).constData(), Native(aside).constData()) != 0)
        return false;
    if (::rename(Native(from).constData(), Native(to).constData()) != 0) {
        ::rename(Native(aside).constData(), Native(to).constData());
        return false;
    }
    return ::rename(Native(aside).constData(), Native(from).constData()) == 0;
}

// For /site/show-pictures this gives /site/.show-pictures. and mkdtemp appends six characters to
// it.
QString StagingPrefix(const QString& folder) {
    const QFileInfo info(folder);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + u'.';
}

// Hidden folders of runs that were killed: nobody holds their lock any more.
void RemoveAbandonedStaging(const QString& folder) {
    const QFileInfo info(folder);
    // Six characters match mkdtemp's names, and also "undone", the name Undo uses.
    const QString pattern = u'.' + info.fileName() + QStringLiteral(".??????");
    const QDir parent(info.absolutePath());
    for (const QString& name :
         parent.entryList({pattern}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString path = parent.filePath(name);
        const int fd = ::open(Native(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A new set still being made has the one mark, an old set set aside the other.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            (QFileInfo::exists(QDir(path).filePath(QStringLiteral(".kinetara-staging"))) ||
             CopyManifest::Read(path)))
            QDir(path).removeRecursively();
        ::close(fd);
    }
}

} // namespace

WebCopies::WebCopies(const QString& pagePath, const QStringList& sources,
                     const WebCopySettings& settings)
    : m_folder(FolderOf(pagePath)), m_sources(sources), m_settings(settings) {}

WebCopies::~WebCopies() {
    RemoveStaging();
}

QString WebCopies::FolderOf(const QString& pagePath) {
    const QFileInfo page(pagePath);
    // Only the last suffix goes: /site/show.htm gives /site/show-pictures, and a.b.htm gives
    // a.b-pictures.
    return page.absolutePath() + u'/' + page.completeBaseName() + QStringLiteral("-pictures");
}

FileResult WebCopies::Check() const {
    struct stat entry {};
    // lstat does not follow a symbolic link at this name, so a link fails as NotAFolder. A missing
    // folder is no obstacle.
    if (::lstat(Native(m_folder).constData(), &entry) != 0)
        return errno == ENOENT ? FileResult::Success() : FileResult::FromErrno(m_folder, errno);
    if (!S_ISDIR(entry.st_mode))
        return FileResult::Failure(m_folder, FileError::NotAFolder);

    const std::optional<CopyManifest> manifest = CopyManifest::Read(m_folder);
    // Ours are the manifest and each name it records. Without a readable manifest only the
    // manifest's name counts, so any other entry makes the folder foreign.
    QSet<QString> ours{QString::fromLatin1(CopyManifest::kFileName)};
    if (manifest)
        for (const CopyManifest::Record& record : manifest->records())
            ours.insert(record.name);
    // Device and inode pairs of the entries, so that a source that is a hard link into the folder
    // is found under any name.
    QSet<QPair<quint64, quint64>> held;
    const QDir folder(m_folder);
    for (const QFileInfo& file : folder.entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                      QDir::System | QDir::NoDotAndDotDot)) {
        if (!ours.contains(file.fileName()))
            return FileResult::Failure(m_folder, FileError::NotACopiesFolder);
        struct stat copy {};
        if (::lstat(Native(file.filePath()).constData(), &copy) == 0)
            held.insert({copy.st_dev, copy.st_ino});
    }
    // A picture in the folder, or a second name of one, would go with the old set.
    const QString inside = QFileInfo(m_folder).canonicalFilePath() + u'/';
    for (const QString& source : m_sources) {
        struct stat picture {};
        if ((::stat(Native(source).constData(), &picture) == 0 &&
             held.contains({picture.st_dev, picture.st_ino})) ||
            QFileInfo(source).canonicalFilePath().startsWith(inside))
            return FileResult::Failure(m_folder, FileError::HoldsAPicture);
    }
    return FileResult::Success();
}

FileResult WebCopies::Plan() {
    m_pictures.clear();
    m_pictureOf.clear();
    // Part of every stamp, such as 1600q85, so changing size or quality makes every old copy
    // stale.
    const QByteArray settings =
        QByteArray::number(m_settings.longestSide) + 'q' + QByteArray::number(m_settings.quality);
    QHash<QPair<quint64, quint64>, qsizetype> byFile;
    QSet<QString> stems;
    for (const QString& source : m_sources) {
        struct stat info {};
        if (::stat(Native(source).constData(), &info) != 0)
            return FileResult::FromErrno(source, errno);
        const QPair<quint64, quint64> id{info.st_dev, info.st_ino};
        // Sources that are one file by device and inode share one Picture. m_pictureOf has one
        // entry per source, while m_pictures may be shorter.
        if (const auto same = byFile.constFind(id); same != byFile.cend()) {
            m_pictureOf.append(*same); // the same file twice: one copy
            continue;
        }
        // Readable names, unique even where letter case does not count.
        QString base = QFileInfo(source).completeBaseName();
        // Leading dots are dropped so that no copy is hidden. A name of dots alone becomes
        // "picture".
        while (base.startsWith(u'.'))
            base.remove(0, 1);
        if (base.isEmpty())
            base = QStringLiteral("picture");
        QString stem = base;
        // Compared case-folded: Beach.jpg and then beach.png give the stems Beach and beach-2.
        for (int number = 2; stems.contains(stem.toCaseFolded()); ++number)
            stem = base + u'-' + QString::number(number);
        stems.insert(stem.toCaseFolded());

        Picture picture;
        picture.given = source;
        picture.source = QFileInfo(source).absoluteFilePath();
        // Device, inode, size, modification time and settings: a change to any of them makes a new
        // stamp, so the old copy is not reused.
        picture.stamp = QByteArray::number(quint64(info.st_dev)) + ':' +
                        QByteArray::number(quint64(info.st_ino)) + ':' +
                        QByteArray::number(qint64(info.st_size)) + ':' +
                        QByteArray::number(Nanoseconds(info.st_mtim)) + ':' + settings;
        picture.stem = stem;
        byFile.insert(id, m_pictures.size());
        m_pictureOf.append(m_pictures.size());
        m_pictures.append(picture);
    }
    return FileResult::Success();
}

FileResult WebCopies::MakeOne(Picture& picture, const CopyManifest* old) {
    if (old) {
        // Reuse needs a record with the same source key and stamp, and an old copy whose size and
        // time still match the record, so a copy edited in place is made again. A hard link shares
        // the bytes without copying. If any step fails, the picture is made afresh.
        if (const CopyManifest::Record* record =
                old->Find(CopyManifest::SourceKey(picture.source), picture.stamp)) {
            const QString oldCopy = QDir(m_folder).filePath(record->name);
            struct stat copy {};
            // The name takes this run's stem and the old copy's suffix, so stems stay unique
            // within the new set.
            const QString name = picture.stem + u'.' + QFileInfo(record->name).suffix();
            const QString newCopy = QDir(m_staging).filePath(name);
            if (::stat(Native(oldCopy).constData(), &copy) == 0 &&
                copy.st_size == record->copySize && Nanoseconds(copy.st_mtim) == record->copyTime &&
                ::link(Native(oldCopy).constData(), Native(newCopy).constData()) == 0) {
                picture.name = name;
                picture.copySize = record->copySize;
                picture.copyTime = record->copyTime;
                return FileResult::Success();
            }
        }
    }
    WebPicture made = MakeWebPicture(picture.source, m_settings);
    if (!made.result.ok()) {
        // Errors name the source as the caller gave it.
        made.result.path = picture.given;
        return made.result;
    }
    picture.name = picture.stem + u'.' + made.suffix;
    const QString path = QDir(m_staging).filePath(picture.name);
    if (FileResult written = WriteNewFile(path, made.bytes); !written.ok()) {
        // The path reported is the copy's place in the final folder, not in staging.
        written.path = QDir(m_folder).filePath(picture.name);
        return written;
    }
    struct stat copy {};
    // Size and time are read back from the file written, so that a later run can recognise it
    // unchanged.
    if (::stat(Native(path).constData(), &copy) != 0)
        return FileResult::FromErrno(path, errno);
    picture.copySize = copy.st_size;
    picture.copyTime = Nanoseconds(copy.st_mtim);
    return FileResult::Success();
}

FileResult WebCopies::Make(const Progress& progress, const std::atomic_bool* cancel) {
    PictureMetadata::Initialize();
    // Discards a previous Make's staging, so Make can run again on the same object.
    RemoveStaging();
    m_reused = 0;
    if (FileResult planned = Plan(); !planned.ok())
        return planned;
    RemoveAbandonedStaging(m_folder);

    // mkdtemp fills in XXXXXX with unique characters and creates the folder.
    QByteArray staging = Native(StagingPrefix(m_folder)) + "XXXXXX";
    if (!::mkdtemp(staging.data()))
        return FileResult::FromErrno(m_folder, errno);
    m_staging = QFile::decodeName(staging);
    // mkdtemp keeps the folder private; a web server must read the copies.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(staging.constData(), 0777 & ~mask);
    // Held while this run lives, so that a later run tells a killed run's folder from ours.
    m_stagingLock = ::open(staging.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_stagingLock < 0 || ::flock(m_stagingLock, LOCK_EX | LOCK_NB) != 0 ||
        !QFile(QDir(m_staging).filePath(QStringLiteral(".kinetara-staging")))
             .open(QIODevice::WriteOnly)) {
        // A failure that leaves errno at zero is reported as EIO.
        const FileResult failure = FileResult::FromErrno(m_folder, errno ? errno : EIO);
        RemoveStaging();
        return failure;
    }

    const std::optional<CopyManifest> old = CopyManifest::Read(m_folder);
    const int total = int(m_pictures.size());
    // Pictures after one that failed are skipped, those before it still made,
    // so the failure told is always the first in list order.
    std::atomic<qsizetype> firstFailed = m_pictures.size();
    std::atomic_int done = 0;
    std::mutex reporting;
    QList<FileResult> results(m_pictures.size(), FileResult::Success());
    {
        // At most one picture decoded per thread: memory grows with the cores,
        // not the list. The threads are joined, not merely finished, before
        // the copies are looked at or the program may end.
        const int threadCount =
            qMax(1, int(qMin<qsizetype>(m_settings.threads > 0 ? m_settings.threads
                                                               : QThread::idealThreadCount(),
                                        m_pictures.size())));
        std::atomic<qsizetype> next = 0;
        const auto work = [&] {
            // next++ hands each index to exactly one thread. Suppose 3 and 7 fail: firstFailed
            // settles on 3, indexes above it not yet started are skipped, and those below are
            // still made. A cancel skips every remaining index.
            for (qsizetype index = next++; index < m_pictures.size(); index = next++) {
                if (index > firstFailed || (cancel && *cancel))
                    continue;
                // Each thread writes only its own slot of results and m_pictures, so only the
                // progress call needs a lock.
                results[index] = MakeOne(m_pictures[index], old ? &*old : nullptr);
                if (!results[index].ok()) {
                    qsizetype failed = firstFailed;
                    // Only ever lowers firstFailed. The loop stops once another thread has stored
                    // an index at or below this one.
                    while (index < failed && !firstFailed.compare_exchange_weak(failed, index)) {
                    }
                    continue;
                }
                const int now = ++done;
                if (progress) {
                    const std::lock_guard lock(reporting);
                    progress(now, total);
                }
            }
        };
        std::vector<std::thread> threads;
        threads.reserve(size_t(threadCount));
        for (int count = 0; count < threadCount; ++count)
            threads.emplace_back(work);
        for (std::thread& thread : threads)
            thread.join();
    }

    FileResult outcome = FileResult::Success();
    for (const FileResult& result : results)
        if (!result.ok()) {
            outcome = result; // the first in list order, whichever thread met one first
            break;
        }
    // Pictures skipped by a cancel leave Success in results, so the flag is checked again here.
    if (outcome.ok() && cancel && *cancel)
        outcome = FileResult::Failure(m_folder, FileError::Cancelled);
    if (outcome.ok()) {
        CopyManifest manifest;
        for (const Picture& picture : m_pictures) {
            manifest.Add({picture.name, CopyManifest::SourceKey(picture.source), picture.stamp,
                          picture.copySize, picture.copyTime});
            // Counted as reused when the old manifest has a record for the source and stamp.
            if (old && old->Find(CopyManifest::SourceKey(picture.source), picture.stamp))
                ++m_reused;
        }
        ::unlink(Native(QDir(m_staging).filePath(QStringLiteral(".kinetara-staging"))).constData());
        outcome =
            WriteNewFile(QDir(m_staging).filePath(QString::fromLatin1(CopyManifest::kFileName)),
                         manifest.Bytes());
        if (outcome.ok())
            outcome = SyncFolder(m_staging);
    }
    if (!outcome.ok())
        RemoveStaging();
    return outcome;
}

QString WebCopies::CopyPath(qsizetype index) const {
    // The index is the source's. Sources that are the same file share one copy, so they share one
    // path.
    return QDir(m_folder).filePath(m_pictures.at(m_pictureOf.at(index)).name);
}

ImageTexts WebCopies::PointRowsAtCopies(const ImageTexts& images, const QList<qsizetype>& rows,
                                        const QString& pageFolder) const {
    QByteArrayList texts(images);
    // Only the rows named are replaced; every other row keeps its text.
    for (qsizetype index = 0; index < rows.size(); ++index)
        texts[rows.at(index)] = AddressOfFile(CopyPath(index), pageFolder).toUtf8();
    return ImageTexts(texts);
}

FileResult WebCopies::Commit() {
    struct stat existing {};
    // An existing folder is exchanged, which leaves the old set at the staging name. Otherwise a
    // plain rename leaves nothing behind.
    m_hadOld = ::lstat(Native(m_folder).constData(), &existing) == 0;
    const bool moved =
        m_hadOld ? Exchange(m_staging, m_folder)
                 : ::rename(Native(m_staging).constData(), Native(m_folder).constData()) == 0;
    if (!moved)
        return FileResult::FromErrno(m_folder, errno);
    m_committed = true;
    // After the rename nothing is at the staging name. The lock stays open until RemoveStaging.
    if (!m_hadOld)
        m_staging.clear();
    // Syncing the parent makes the swap survive a crash.
    return SyncFolder(QFileInfo(m_folder).absolutePath());
}

FileResult WebCopies::Undo() {
    if (!m_committed)
        return FileResult::Success();
    // With no old set, the committed folder is moved to the hidden name ending in "undone" and
    // removed. With one, exchanging again restores it and puts the new set at the staging name for
    // removal.
    if (!m_hadOld)
        m_staging = StagingPrefix(m_folder) + QStringLiteral("undone");
    const bool moved =
        m_hadOld ? Exchange(m_staging, m_folder)
                 : ::rename(Native(m_folder).constData(), Native(m_staging).constData()) == 0;
    if (!moved)
        return FileResult::FromErrno(m_folder, errno);
    m_committed = false;
    RemoveStaging();
    return SyncFolder(QFileInfo(m_folder).absolutePath());
}

// After a Commit over an old set, this deletes that old set, including from the destructor. Both
// fields are reset, so a second call does nothing.
void WebCopies::RemoveStaging() {
    if (!m_staging.isEmpty())
        QDir(m_staging).removeRecursively();
    m_staging.clear();
    if (m_stagingLock >= 0)
        ::close(m_stagingLock);
    m_stagingLock = -1;
}
