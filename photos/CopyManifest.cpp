/*
 * Reads and writes a copies folder's manifest as text: a version line, then one tab-separated line
 * per record holding the copy's percent-encoded name, source key, stamp, size and time. Read and
 * Bytes use the same field order, so a manifest written by Bytes reads back the same. Find looks a
 * record up by source and stamp together.
 */
#include "CopyManifest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QUrl>

namespace {
constexpr char kFirstLine[] = "kinetara-copies 2";
}

std::optional<CopyManifest> CopyManifest::Read(const QString& folder) {
    QFile file(QDir(folder).filePath(QString::fromLatin1(kFileName)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArrayList lines = file.readAll().split('\n');
    // Any other first line means the folder has no manifest Read accepts.
    if (lines.isEmpty() || lines.first() != kFirstLine)
        return std::nullopt;
    CopyManifest manifest;
    for (qsizetype at = 1; at < lines.size(); ++at) {
        const QByteArrayList fields = lines.at(at).split('\t');
        // Lines without exactly five fields are skipped, including the empty piece split leaves
        // after the final newline.
        if (fields.size() != 5)
            continue;
        // The name was percent-encoded by Bytes, so a tab or newline in it cannot split the line;
        // numbers that do not parse become 0.
        manifest.m_records.append({QString::fromUtf8(QByteArray::fromPercentEncoding(fields[0])),
                                   fields[1], fields[2], fields[3].toLongLong(),
                                   fields[4].toLongLong()});
    }
    return manifest;
}

QByteArray CopyManifest::Bytes() const {
    QByteArray bytes = QByteArray(kFirstLine) + '\n';
    for (const Record& record : m_records)
        bytes += record.name.toUtf8().toPercentEncoding() + '\t' + record.source + '\t' +
                 record.stamp + '\t' + QByteArray::number(record.copySize) + '\t' +
                 QByteArray::number(record.copyTime) + '\n';
    return bytes;
}

QByteArray CopyManifest::SourceKey(const QString& absolutePath) {
    return QCryptographicHash::hash(absolutePath.toUtf8(), QCryptographicHash::Sha256).toHex();
}

const CopyManifest::Record* CopyManifest::Find(const QByteArray& source,
                                               const QByteArray& stamp) const {
    for (const Record& record : m_records)
        if (record.source == source && record.stamp == stamp)
            return &record;
    return nullptr;
}
