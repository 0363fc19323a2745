#pragma once

#include "FileResult.h"
#include "ThumbnailCache.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <map>
#include <mutex>

// Makes thumbnails of one size on worker threads for a list that shows them:
// the rows asked last, those scrolled into view, are made first, and rows
// scrolled away can be dropped before their turn. Results arrive as signals in
// the loader's own thread. Memory holds at most one picture per thread.
class ThumbnailLoader : public QObject {
    Q_OBJECT

  public:
    // threads: thumbnails made at once; 0: one per core.
    ThumbnailLoader(ThumbnailCache cache, ThumbnailCache::Size size, int threads = 0,
                    QObject* parent = nullptr);
    // Drops the queue and waits for the thumbnails being made; their signals never come.
    ~ThumbnailLoader() override;

    // Asks for the thumbnail of the file at path ahead of every earlier request
    // (one still queued for the same file moves up). The work starts when
    // control is back in the event loop, so requests made together are
    // ordered among themselves.
    void Request(const QString& path);
    // Takes back a request still queued; one being made still reports.
    void Drop(const QString& path);
    void DropAll();

  signals:
    void ready(const QString& path, const QImage& thumbnail);
    void failed(const QString& path, const FileResult& result);

  private:
    void StartWorkers();
    void Work();

    const ThumbnailCache m_cache;
    const ThumbnailCache::Size m_size;
    std::mutex m_mutex;
    // By the order of their requests, the next one last, and the other way
    // round: thousands of rows asked again stay cheap.
    std::map<quint64, QString> m_queue;
    QHash<QString, quint64> m_queued;
    quint64 m_requests = 0;
    int m_workers = 0;
    bool m_startPending = false;
    QThreadPool m_pool; // last, so that it is gone before what its workers use
};
