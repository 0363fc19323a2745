#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// What a copies folder holds and what each copy was made from, so that a later
// run takes over a copy whose original and settings have not changed.
class CopyManifest {
  public:
    struct Record {
        QString name;      // of the copy, in the folder
        QByteArray source; // SourceKey of the original's absolute path
        QByteArray stamp;  // the original's device, inode, size and time, and the settings
        qint64 copySize = 0;
        qint64 copyTime = 0; // nanoseconds, so that an edited copy is made again
    };

    static constexpr char kFileName[] = ".kinetara-copies";

    // The manifest in folder; nullopt when there is none or it is not ours.
    static std::optional<CopyManifest> Read(const QString& folder);
    QByteArray Bytes() const;

    void Add(const Record& record) { m_records.append(record); }
    const QList<Record>& records() const { return m_records; }
    const Record* Find(const QByteArray& source, const QByteArray& stamp) const;

    // How the manifest names an original: a digest of its absolute path, so
    // that a copies folder put on the web does not tell where the user keeps
    // the photos.
    static QByteArray SourceKey(const QString& absolutePath);

  private:
    QList<Record> m_records;
};
