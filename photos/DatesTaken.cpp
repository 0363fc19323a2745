/*
 * Finds each path's moment in parallel and keeps the results in the order of paths. The metadata
 * library is readied once beforehand, so no worker sets it up.
 */
#include "DatesTaken.h"

#include "PictureMetadata.h"

#include <QFileInfo>
#include <QtConcurrent>
#include <mutex>

QList<QDateTime> DatesTaken(const QStringList& paths) {
    static std::once_flag metadataReady;
    std::call_once(metadataReady, PictureMetadata::Initialize);
    return QtConcurrent::blockingMapped(paths, [](const QString& path) -> QDateTime {
        if (path.isEmpty())
            return {};
        const QFileInfo file(path);
        if (!file.isFile())
            return {};
        if (QDateTime taken = PictureMetadata::TakenAt(path); taken.isValid())
            return taken;
        return file.lastModified();
    });
}
