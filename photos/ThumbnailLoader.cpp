#include "ThumbnailLoader.h"

#include <QThread>

ThumbnailLoader::ThumbnailLoader(ThumbnailCache cache, ThumbnailCache::Size size, int threads,
                                 QObject* parent)
    : QObject(parent), m_cache(std::move(cache)), m_size(size) {
    m_pool.setMaxThreadCount(threads > 0 ? threads : QThread::idealThreadCount());
}

ThumbnailLoader::~ThumbnailLoader() {
    DropAll();
    m_pool.waitForDone();
    // Results the workers posted meanwhile go with this object, undelivered.
}

void ThumbnailLoader::Request(const QString& path) {
    const std::lock_guard lock(m_mutex);
    if (const auto queued = m_queued.constFind(path); queued != m_queued.cend())
        m_queue.erase(*queued);
    m_queue.emplace(++m_requests, path);
    m_queued.insert(path, m_requests);
    if (!m_startPending) {
        m_startPending = true;
        QMetaObject::invokeMethod(this, &ThumbnailLoader::StartWorkers, Qt::QueuedConnection);
    }
}

void ThumbnailLoader::Drop(const QString& path) {
    const std::lock_guard lock(m_mutex);
    if (const auto queued = m_queued.constFind(path); queued != m_queued.cend()) {
        m_queue.erase(*queued);
        m_queued.erase(queued);
    }
}

void ThumbnailLoader::DropAll() {
    const std::lock_guard lock(m_mutex);
    m_queue.clear();
    m_queued.clear();
}

void ThumbnailLoader::StartWorkers() {
    const std::lock_guard lock(m_mutex);
    m_startPending = false;
    // Running workers take new requests too, but may be busy: one more for
    // each request, up to the limit. One that finds nothing left ends.
    for (qsizetype started = 0;
         m_workers < m_pool.maxThreadCount() && started < qsizetype(m_queue.size()); ++started) {
        ++m_workers;
        m_pool.start([this] { Work(); });
    }
}

void ThumbnailLoader::Work() {
    for (;;) {
        QString path;
        {
            const std::lock_guard lock(m_mutex);
            if (m_queue.empty()) {
                --m_workers;
                return;
            }
            const auto next = std::prev(m_queue.end());
            path = next->second;
            m_queue.erase(next);
            m_queued.remove(path);
        }
        ThumbnailCache::Result made = m_cache.Thumbnail(path, m_size);
        // Signalled from the loader's thread, where receivers expect it and
        // where a destroyed loader takes undelivered results with it.
        QMetaObject::invokeMethod(
            this,
            [this, path, made = std::move(made)] {
                if (made.status == ThumbnailCache::Status::Ready)
                    emit ready(path, made.image);
                else
                    emit failed(path, made.result);
            },
            Qt::QueuedConnection);
    }
}
