#pragma once

#include "CopyManifest.h"
#include "FileResult.h"
#include "ImageTexts.h"
#include "WebCopySettings.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

// The web copies of a page's pictures, in a folder beside the page named after
// it (show.htm: show-pictures). The new set is made whole in a hidden folder
// beside it and swapped in at once, so a failure, a cancel or a kill leaves the
// old set as it was; copies still up to date are taken over, not made again.
//
// A front end calls Check, then Make (on a worker thread if it must stay
// responsive), builds the page from CopyPath, calls Commit, writes the page,
// and calls Undo if that failed. Whatever is not committed is removed.
class WebCopies {
  public:
    // Called with the pictures done and their number, from the workers, one call at a time.
    using Progress = std::function<void(int done, int total)>;

    WebCopies(const QString& pagePath, const QStringList& sources, const WebCopySettings& settings);
    ~WebCopies();
    WebCopies(const WebCopies&) = delete;
    WebCopies& operator=(const WebCopies&) = delete;

    static QString FolderOf(const QString& pagePath);
    const QString& folder() const { return m_folder; }

    // Refuses a folder that is no folder, that holds files not of ours, or
    // that holds one of the pictures: the swap would remove them.
    FileResult Check() const;

    // Makes every copy; stops early, keeping nothing, once cancel is set.
    FileResult Make(const Progress& progress = {}, const std::atomic_bool* cancel = nullptr);

    // Where the copy of sources[index] is once committed.
    QString CopyPath(qsizetype index) const;
    // images with the row of each source, rows[index] for sources[index],
    // holding its copy's address: relative to pageFolder, or absolute without one.
    ImageTexts PointRowsAtCopies(const ImageTexts& images, const QList<qsizetype>& rows,
                                 const QString& pageFolder = {}) const;
    // How many copies of the last Make were taken over from the old set.
    int reused() const { return m_reused; }

    FileResult Commit();
    FileResult Undo();

  private:
    struct Picture {
        QString given;  // as the caller named it, for messages
        QString source; // absolute
        QByteArray stamp;
        QString stem;
        QString name; // once made
        qint64 copySize = 0;
        qint64 copyTime = 0;
    };
    FileResult Plan();
    FileResult MakeOne(Picture& picture, const CopyManifest* old);
    void RemoveStaging();

    QString m_folder;
    QStringList m_sources;
    WebCopySettings m_settings;
    QList<Picture> m_pictures;
    QList<qsizetype> m_pictureOf; // by source index
    QString m_staging;            // the new set until Commit, then the old one
    int m_stagingLock = -1;
    bool m_committed = false;
    bool m_hadOld = false;
    int m_reused = 0;
};
