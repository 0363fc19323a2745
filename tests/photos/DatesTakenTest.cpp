/*
 * Checks DatesTaken on JPEGs made with chosen EXIF fields, on a text file, and on three paths that
 * name no file. Each picture is saved first and its fields written after. The file's modification
 * time is set to kModified last, so no later write moves it. The answers come back one per path,
 * in the same order: the camera's time where it is usable, kModified otherwise, and an invalid
 * QDateTime for the missing file, the folder and the empty path.
 */
#include "DatesTaken.h"

#include "PictureFields.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The last-change time each case's file is given, and the answer wherever the camera gives no
// usable date.
const QDateTime kModified(QDate(2020, 2, 3), QTime(4, 5, 6), Qt::UTC);

QDateTime Utc(int hour, int minute, int second, int ms) {
    return QDateTime(QDate(2024, 5, 1), QTime(hour, minute, second, ms), Qt::UTC);
}
// The same day and time read in the machine's own zone, as expected where no usable offset is
// stored.
QDateTime Local(int hour, int minute, int second, int ms) {
    return QDateTime(QDate(2024, 5, 1), QTime(hour, minute, second, ms), Qt::LocalTime);
}

struct Case {
    const char* name;
    PictureFields exif; // on a JPEG; none for a file that is no picture
    bool picture;
    QDateTime taken;
};

} // namespace

// A picture is dated by the camera's clock, made a moment by its offset where
// it gives one, to the millisecond; any picture or file without a usable date
// by its last change.
TEST(DatesTakenTest, TheCameraDatesAPictureElseTheFile) {
    const char* const date = "Exif.Photo.DateTimeOriginal";
    const char* const subSeconds = "Exif.Photo.SubSecTimeOriginal";
    const char* const offset = "Exif.Photo.OffsetTimeOriginal";
    // Worked offsets: 13:45:10 at +09:00 is 04:45:10 UTC, and at -03:30 it is 17:15:10 UTC.
    // Sub-seconds read as a decimal fraction: "25" gives 250 ms, "5" gives 500 ms, and "123456" is
    // cut to 123 ms.
    const Case cases[] = {
        {"offset east",
         {{date, "2024:05:01 13:45:10"}, {subSeconds, "25"}, {offset, "+09:00"}},
         true,
         Utc(4, 45, 10, 250)},
        {"offset west by half hours",
         {{date, "2024:05:01 13:45:10"}, {subSeconds, "5"}, {offset, "-03:30"}},
         true,
         Utc(17, 15, 10, 500)},
        {"no offset",
         {{date, "2024:05:01 13:45:10"}, {subSeconds, "123456"}},
         true,
         Local(13, 45, 10, 123)},
        {"offset unset",
         {{date, "2024:05:01 13:45:10"}, {offset, "   :  "}},
         true,
         Local(13, 45, 10, 0)},
        {"clock never set", {{date, "    :  :     :  :  "}, {offset, "+01:00"}}, true, kModified},
        {"zero date", {{date, "0000:00:00 00:00:00"}}, true, kModified},
        {"no date", {{"Exif.Image.Model", "Camera"}}, true, kModified},
        {"no picture", {}, false, kModified},
    };
    QTemporaryDir dir;
    QStringList paths;
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".jpg"));
        if (c.picture) {
            QImage image(16, 16, QImage::Format_RGB32);
            image.fill(Qt::gray);
            ASSERT_TRUE(image.save(path));
            SetPictureFields(path, c.exif);
        } else {
            QFile text(path);
            ASSERT_TRUE(text.open(QIODevice::WriteOnly));
            text.write("not a picture\n");
        }
        QFile file(path);
        // setFileTime needs the file open, and it runs after SetPictureFields so that write does
        // not move the time.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(kModified, QFileDevice::FileModificationTime));
        paths.append(path);
    }
    // Nothing dates a path that names no file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // These three paths follow the cases, so the second loop below starts at the cases' count.
    paths << dir.filePath(QStringLiteral("missing.jpg")) << dir.filePath(QStringLiteral("folder"))
          << QString();

    const QList<QDateTime> taken = DatesTaken(paths);
    ASSERT_EQ(taken.size(), paths.size());
    for (qsizetype index = 0; index < qsizetype(std::size(cases)); ++index) {
        SCOPED_TRACE(cases[index].name);
        EXPECT_EQ(taken[index], cases[index].taken)
            << taken[index].toString(Qt::ISODateWithMs).toStdString();
    }
    for (qsizetype index = std::size(cases); index < paths.size(); ++index)
        EXPECT_FALSE(taken[index].isValid()) << paths[index].toStdString();
}
