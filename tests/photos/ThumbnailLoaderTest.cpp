#include "ThumbnailLoader.h"

#include "TestPictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Size = ThumbnailCache::Size;

class ThumbnailLoaderTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "photos_tests";
        static char* argv[] = {name, nullptr};
        application = new QCoreApplication(argc, argv);
    }
    static void TearDownTestSuite() { delete application; }

    QString Picture(const QString& name) {
        QString path = m_dir.filePath(name);
        EXPECT_TRUE(MarkedPicture({400, 300}).save(path, "jpeg"));
        return path;
    }
    QString Broken(const QString& name) {
        QFile file(m_dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write("not a picture") > 0);
        return file.fileName();
    }

    // The loader's first count signals in the order they came, with what they
    // carried; no timer, ctest ends a hung run. Later ones delivered in the
    // same pass of the event loop are left out.
    struct Report {
        QString path;
        QSize size;
        FileError error = FileError::None;
        bool inLoaderThread = false;
    };
    QList<Report> Collect(ThumbnailLoader& loader, qsizetype count) {
        QList<Report> reports;
        QEventLoop loop;
        const auto note = [&](const QString& path, QSize size, FileError error) {
            if (reports.size() == count)
                return;
            reports.append({path, size, error, QThread::currentThread() == loader.thread()});
            if (reports.size() == count)
                loop.quit();
        };
        const QMetaObject::Connection ready = QObject::connect(
            &loader, &ThumbnailLoader::ready, [&](const QString& path, const QImage& image) {
                note(path, image.size(), FileError::None);
            });
        const QMetaObject::Connection failed = QObject::connect(
            &loader, &ThumbnailLoader::failed,
            [&](const QString& path, const FileResult& result) { note(path, {}, result.error); });
        loop.exec();
        QObject::disconnect(ready);
        QObject::disconnect(failed);
        return reports;
    }

    static inline QCoreApplication* application = nullptr;
    QTemporaryDir m_dir;
    ThumbnailCache m_cache{m_dir.filePath(u"thumbnails"_s)};
};

// Requests made together run newest first, one asked again moves up, and a
// dropped one never runs; results come in the loader's thread.
TEST_F(ThumbnailLoaderTest, NewestRequestsRunFirst) {
    const QString a = Picture(u"a.jpg"_s), b = Picture(u"b.jpg"_s), c = Broken(u"c.jpg"_s),
                  d = Picture(u"d.jpg"_s), e = Picture(u"e.jpg"_s);
    ThumbnailLoader loader(m_cache, Size::Normal, 1);
    for (const QString& path : {a, b, c, d, e})
        loader.Request(path);
    loader.Request(b);
    loader.Drop(d);

    const QList<Report> reports = Collect(loader, 4);
    const QStringList order = {b, e, c, a};
    ASSERT_EQ(reports.size(), order.size());
    for (qsizetype index = 0; index < order.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(reports[index].path, order[index]);
        EXPECT_TRUE(reports[index].inLoaderThread);
        EXPECT_EQ(reports[index].error,
                  order[index] == c ? FileError::NotAPicture : FileError::None);
        EXPECT_EQ(reports[index].size, order[index] == c ? QSize() : QSize(128, 96));
    }
    EXPECT_FALSE(QFile::exists(m_cache.ThumbnailPath(d, Size::Normal)));

    // A later batch, after the workers ended, starts them again.
    loader.Request(d);
    const QList<Report> later = Collect(loader, 1);
    ASSERT_EQ(later.size(), 1);
    EXPECT_EQ(later[0].path, d);
    EXPECT_EQ(later[0].size, QSize(128, 96));
}

// A loader destroyed mid-queue waits for the thumbnails being made and leaves
// only whole ones: the rest of its queue goes, and its pending results with it.
TEST_F(ThumbnailLoaderTest, DestroyingTheLoaderEndsItsWork) {
    QStringList pictures;
    for (int index = 0; index < 8; ++index)
        pictures.append(Picture(u"%1.jpg"_s.arg(index)));
    auto loader = std::make_unique<ThumbnailLoader>(m_cache, Size::Normal, 2);
    for (const QString& path : pictures)
        loader->Request(path);
    ASSERT_EQ(Collect(*loader, 1).size(), 1);
    loader.reset();

    const QDir normal(QFileInfo(m_cache.ThumbnailPath(pictures[0], Size::Normal)).path());
    const QStringList written = normal.entryList(QDir::Files | QDir::Hidden);
    EXPECT_GE(written.size(), 1);
    for (const QString& path : pictures) {
        const QString thumbnail = m_cache.ThumbnailPath(path, Size::Normal);
        if (written.contains(QFileInfo(thumbnail).fileName())) {
            EXPECT_EQ(m_cache.Find(path, Size::Normal).status, ThumbnailCache::Status::Ready);
        }
    }
    for (const QString& name : written)
        EXPECT_TRUE(name.endsWith(u".png"_s)) << name.toStdString(); // no temporary file left
    QCoreApplication::processEvents(); // nothing posted to the loader is delivered now
}

} // namespace
