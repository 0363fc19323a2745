/*
 * Tests ThumbnailCache, which makes, keeps and finds PNG thumbnails of picture files under a root
 * folder with normal, large and fail subfolders. Names are derived from a file's URI. Each written
 * thumbnail carries keys for that URI, the file's modification time and size, and its upright
 * size, and Find or Thumbnail use a stored one only while those keys match the file. Thumbnail
 * decodes and writes when nothing usable is stored, records a failed decode under fail until the
 * file changes, and still returns an image when the cache cannot be written. Each fixture test
 * gets a fresh cache rooted in its own temporary folder.
 */
#include "ThumbnailCache.h"

#include "TestPictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

using Size = ThumbnailCache::Size;
using Status = ThumbnailCache::Status;

// stat of a path, with an expectation that it succeeds; on failure the zeroed struct comes back.
struct stat StatOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info;
}

// The PNG as it is on disk, with its text keys.
QImage ReadPng(const QString& path) {
    // Names the format so the file is read as PNG; the image's text() then gives the keys stored
    // in it.
    QImageReader reader(path, "png");
    return reader.read();
}

// The file's bytes, or an empty array when it cannot be opened.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ThumbnailCacheTest : public PictureFolderTest {
  protected:
    // Folders above the cache's that do not exist yet, as on a new account.
    QString Root() const { return Path(u"home/.cache/thumbnails"_s); }

    // Sets the file's modification time, whole seconds.
    static void SetModified(const QString& path, time_t seconds) {
        // times[0] is the access time and times[1] the modification time; both get the same whole
        // second with no nanoseconds.
        const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
    // A thumbnail of another program's, with its keys, in a colour of its own.
    void WriteForeign(const QString& picture, const QList<std::pair<QString, QString>>& keys) {
        // Green and 10 by 10, unlike any thumbnail the cache makes of a marked picture, so a test
        // can tell whether the cache used this one or made its own.
        QImage foreign(10, 10, QImage::Format_RGB32);
        foreign.fill(Qt::green);
        for (const auto& [key, value] : keys)
            foreign.setText(key, value);
        // Written straight at the normal-size path the cache uses for picture.
        const QString path = m_cache.ThumbnailPath(picture, Size::Normal);
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(foreign.save(path, "png"));
    }
    // The entries of a cache folder, hidden ones too.
    QStringList Entries(const QString& folder) const {
        // Lists a subfolder of Root, such as normal, with hidden entries too, so a leftover
        // temporary file would show.
        return QDir(QDir(Root()).filePath(folder))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Built after the base class's m_dir, so Root() already has the folder's path.
    ThumbnailCache m_cache{Root()};
};

// Names are the MD5 of the file's URI (as md5sum gives it), whatever the
// path's spaces, letters or detours; the root follows XDG_CACHE_HOME.
TEST(ThumbnailNames, FollowTheUriAndTheCacheHome) {
    // Only names are derived here; nothing is written under this root.
    const ThumbnailCache cache(u"/cache/thumbnails"_s);
    const struct {
        QString path;
        QByteArray uri;
        QString name;
    } files[] = {
        {u"/home/someone/Pictures/IMG_0001.jpg"_s, "file:///home/someone/Pictures/IMG_0001.jpg",
         u"6dc65695b7405a74789bf116f5342725.png"_s},
        {u"/home/someone/My Photos/été #50.jpg"_s,
         "file:///home/someone/My%20Photos/%C3%A9t%C3%A9%20%2350.jpg",
         u"d81d3adfa3614a9b989802460417965b.png"_s},
        {u"/home/someone/photos/../me.png"_s, "file:///home/someone/me.png",
         u"9a11d8647a4593e6472ad441efca72f3.png"_s},
    };
    // Spaces, '#' and each UTF-8 byte of non-ASCII letters are percent-encoded, and '..' is
    // resolved, before the name is made; the same name serves normal, large and the versioned fail
    // folder.
    for (const auto& file : files) {
        SCOPED_TRACE(file.path.toStdString());
        EXPECT_EQ(ThumbnailCache::UriOf(file.path), file.uri);
        EXPECT_EQ(cache.ThumbnailPath(file.path, Size::Normal),
                  "/cache/thumbnails/normal/"_L1 + file.name);
        EXPECT_EQ(cache.ThumbnailPath(file.path, Size::Large),
                  "/cache/thumbnails/large/"_L1 + file.name);
        EXPECT_EQ(cache.FailurePath(file.path),
                  "/cache/thumbnails/fail/kinetara-" KINETARA_VERSION "/"_L1 + file.name);
    }

    // Saves HOME and XDG_CACHE_HOME so they can be put back at the end, since the loop changes
    // both for the whole process.
    const QByteArray home = qgetenv("HOME");
    const QByteArray cacheHome = qgetenv("XDG_CACHE_HOME");
    qputenv("HOME", "/home/someone");
    const struct {
        const char* cacheHome; // nullptr: unset
        QString root;
    } roots[] = {
        {"/var/cache/someone", u"/var/cache/someone/thumbnails"_s},
        {nullptr, u"/home/someone/.cache/thumbnails"_s},
        {"", u"/home/someone/.cache/thumbnails"_s},
        {"relative/cache", u"/home/someone/.cache/thumbnails"_s}, // invalid: ignored
    };
    // An absolute XDG_CACHE_HOME gives its own thumbnails folder; unset, empty or relative, the
    // root falls back to HOME/.cache/thumbnails. DefaultRoot and a default-built cache agree in
    // each case.
    for (const auto& root : roots) {
        if (root.cacheHome)
            qputenv("XDG_CACHE_HOME", root.cacheHome);
        else
            qunsetenv("XDG_CACHE_HOME");
        EXPECT_EQ(ThumbnailCache::DefaultRoot(), root.root)
            << (root.cacheHome ? root.cacheHome : "unset");
        EXPECT_EQ(ThumbnailCache().root(), root.root);
    }
    qputenv("HOME", home);
    // qgetenv gives a null array for an unset variable, which is told apart from an empty one so
    // that an unset XDG_CACHE_HOME stays unset.
    if (cacheHome.isNull())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", cacheHome);
}

// A thumbnail is fitted into its size, named after the file, carries the keys
// that tie it to the file's state, and is private; a second look reads it.
TEST_F(ThumbnailCacheTest, ThumbnailsAreWrittenWithTheirKeys) {
    // 400 by 300 with the mark in its top-left quarter, under a path with a space and non-ASCII
    // letters.
    const QString picture = Save(u"My Photos/été 1.jpg"_s, MarkedPicture({400, 300}));
    const struct stat source = StatOf(picture);
    // Fitted keeping the 4:3 shape: the longer side becomes 128 for normal and 256 for large, so
    // 400x300 gives 128x96 and 256x192.
    for (const auto& [size, folder, fitted] : {std::tuple{Size::Normal, "normal", QSize(128, 96)},
                                               std::tuple{Size::Large, "large", QSize(256, 192)}}) {
        SCOPED_TRACE(folder);
        const ThumbnailCache::Result made = m_cache.Thumbnail(picture, size);
        ASSERT_EQ(made.status, Status::Ready);
        EXPECT_TRUE(made.result.ok());
        EXPECT_EQ(made.image.size(), fitted);

        const QString path = m_cache.ThumbnailPath(picture, size);
        EXPECT_EQ(QFileInfo(path).dir(), QDir(QDir(Root()).filePath(QLatin1String(folder))));
        // Only the one file in the folder, so no temporary file is left behind.
        EXPECT_EQ(Entries(QLatin1String(folder)), QStringList{QFileInfo(path).fileName()});
        const QImage written = ReadPng(path);
        EXPECT_EQ(written.size(), fitted);
        EXPECT_TRUE(IsMark(written.pixelColor(2, 2)));
        EXPECT_EQ(written.text(u"Thumb::URI"_s),
                  "file://"_L1 + m_dir.path() + "/My%20Photos/%C3%A9t%C3%A9%201.jpg"_L1);
        // MTime and Size are the picture's as stat gives them; Width and Height are the source
        // picture's, not the thumbnail's.
        EXPECT_EQ(written.text(u"Thumb::MTime"_s), QString::number(source.st_mtime));
        EXPECT_EQ(written.text(u"Thumb::Size"_s), QString::number(source.st_size));
        EXPECT_EQ(written.text(u"Thumb::Image::Width"_s), u"400"_s);
        EXPECT_EQ(written.text(u"Thumb::Image::Height"_s), u"300"_s);
        EXPECT_EQ(written.text(u"Software"_s), u"Kinetara"_s);

        // Masking with 07777 keeps the permission and special bits and drops the file-type bits.
        EXPECT_EQ(StatOf(path).st_mode & 07777, 0600u);
        EXPECT_EQ(StatOf(QFileInfo(path).path()).st_mode & 07777, 0700u);

        // An unchanged inode after Find and Thumbnail shows the stored thumbnail was read, not
        // written again.
        const ino_t inode = StatOf(path).st_ino;
        for (const ThumbnailCache::Result& again :
             {m_cache.Find(picture, size), m_cache.Thumbnail(picture, size)}) {
            EXPECT_EQ(again.status, Status::Ready);
            EXPECT_EQ(again.image.size(), fitted);
        }
        EXPECT_EQ(StatOf(path).st_ino, inode); // not written again
    }
    // Root and its parent .cache did not exist before the test; both are made 0700 as well.
    for (const QString& folder : {Root(), QFileInfo(Root()).path()})
        EXPECT_EQ(StatOf(folder).st_mode & 07777, 0700u) << folder.toStdString();
}

// A thumbnail that names the file as it is now is used as it is, whoever made
// it; one of another time, size or file is made again.
TEST_F(ThumbnailCacheTest, ForeignThumbnailsAreUsedAndStaleOnesMadeAgain) {
    const QString picture = Save(u"photo.jpg"_s, MarkedPicture({400, 300}));
    const struct stat source = StatOf(picture);
    // The keys of the valid case, taken from the picture as it is now.
    const QString uri = QString::fromLatin1(ThumbnailCache::UriOf(picture));
    const QString mtime = QString::number(source.st_mtime);
    const QString size = QString::number(source.st_size);
    // A stored thumbnail is used only with a matching URI and MTime and, if it has one, a matching
    // Size; an MTime 60 seconds older, a Size of 12, a URI with an extra x, or no MTime all make
    // it stale.
    const struct {
        const char* what;
        QList<std::pair<QString, QString>> keys;
        bool used;
    } cases[] = {
        {"valid", {{u"Thumb::URI"_s, uri}, {u"Thumb::MTime"_s, mtime}}, true},
        {"valid with its size",
         {{u"Thumb::URI"_s, uri}, {u"Thumb::MTime"_s, mtime}, {u"Thumb::Size"_s, size}},
         true},
        {"older",
         {{u"Thumb::URI"_s, uri}, {u"Thumb::MTime"_s, QString::number(source.st_mtime - 60)}},
         false},
        {"another size",
         {{u"Thumb::URI"_s, uri}, {u"Thumb::MTime"_s, mtime}, {u"Thumb::Size"_s, u"12"_s}},
         false},
        {"another file", {{u"Thumb::URI"_s, uri + u'x'}, {u"Thumb::MTime"_s, mtime}}, false},
        {"no time", {{u"Thumb::URI"_s, uri}}, false},
    };
    const QString path = m_cache.ThumbnailPath(picture, Size::Normal);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the previous foreign file at the same path.
        WriteForeign(picture, c.keys);
        const QByteArray foreign = Bytes(path);
        EXPECT_EQ(m_cache.Find(picture, Size::Normal).status,
                  c.used ? Status::Ready : Status::Missing);

        const ThumbnailCache::Result found = m_cache.Thumbnail(picture, Size::Normal);
        ASSERT_EQ(found.status, Status::Ready);
        // A used thumbnail comes back as stored, 10x10 and green; a stale one is replaced by a
        // fresh 128x96 of the marked picture.
        EXPECT_EQ(found.image.size(), c.used ? QSize(10, 10) : QSize(128, 96));
        EXPECT_EQ(found.image.pixelColor(2, 2) == QColor(Qt::green), c.used);
        EXPECT_EQ(Bytes(path) == foreign, c.used);
        // Either way, the stored file ends up carrying the picture's current MTime.
        EXPECT_EQ(ReadPng(path).text(u"Thumb::MTime"_s), mtime);
    }
}

// A picture that cannot be decoded is recorded and not tried again until the
// file changes, even when it could be decoded by then.
TEST_F(ThumbnailCacheTest, BrokenPicturesAreRecordedUntilTheyChange) {
    // A real JPEG's bytes, written back over photo.jpg later.
    QByteArray jpeg = Bytes(Save(u"good.jpg"_s, MarkedPicture({400, 300})));
    QByteArray broken = jpeg;
    // Overwriting four bytes keeps the size, so the later good file still matches the recorded
    // Size key.
    broken.replace(0, 4, "nope"); // the same size, no longer a JPEG
    const QString picture = Write(u"photo.jpg"_s, broken);
    // A fixed time lets the record's MTime be checked and the good file be given the same time.
    SetModified(picture, 1'600'000'000);

    const ThumbnailCache::Result failed = m_cache.Thumbnail(picture, Size::Normal);
    EXPECT_EQ(failed.status, Status::Failed);
    EXPECT_EQ(failed.result.error, FileError::NotAPicture);
    EXPECT_EQ(failed.result.path, picture);
    EXPECT_TRUE(failed.image.isNull());
    // No thumbnail is written for a failure.
    EXPECT_TRUE(Entries(u"normal"_s).isEmpty());
    const QString failurePath = m_cache.FailurePath(picture);
    EXPECT_EQ(QFileInfo(failurePath).path(),
              QDir(Root()).filePath(u"fail/kinetara-" KINETARA_VERSION ""_s));
    // The failure record is itself a PNG holding the URI, MTime and Size keys.
    const QImage record = ReadPng(failurePath);
    EXPECT_EQ(record.text(u"Thumb::URI"_s), QString::fromLatin1(ThumbnailCache::UriOf(picture)));
    EXPECT_EQ(record.text(u"Thumb::MTime"_s), u"1600000000"_s);
    EXPECT_EQ(record.text(u"Thumb::Size"_s), QString::number(broken.size()));
    EXPECT_EQ(StatOf(failurePath).st_mode & 07777, 0600u);
    EXPECT_EQ(StatOf(QFileInfo(failurePath).path()).st_mode & 07777, 0700u);

    // Decodable now, but with the recorded time and size: the record answers.
    Write(u"photo.jpg"_s, jpeg);
    SetModified(picture, 1'600'000'000);
    // The size and time are still those recorded, so the cache answers from the record without
    // decoding again, even though the bytes now decode.
    for (const ThumbnailCache::Result& again :
         {m_cache.Find(picture, Size::Normal), m_cache.Thumbnail(picture, Size::Normal)}) {
        EXPECT_EQ(again.status, Status::Failed);
        EXPECT_EQ(again.result.error, FileError::NotAPicture);
    }
    EXPECT_TRUE(Entries(u"normal"_s).isEmpty());

    // One hundred seconds later the record no longer matches: Find reports Missing, Thumbnail
    // decodes the file, and the stale record is removed.
    SetModified(picture, 1'600'000'100);
    EXPECT_EQ(m_cache.Find(picture, Size::Normal).status, Status::Missing);
    const ThumbnailCache::Result made = m_cache.Thumbnail(picture, Size::Normal);
    EXPECT_EQ(made.status, Status::Ready);
    EXPECT_EQ(made.image.size(), QSize(128, 96));
    EXPECT_FALSE(QFileInfo::exists(failurePath));
}

// What is no picture file, and a cache that cannot be written, are told.
TEST_F(ThumbnailCacheTest, FailuresAreTold) {
    const QString picture = Save(u"photo.jpg"_s, MarkedPicture({400, 300}));
    const struct {
        QString path;
        FileError error;
        int systemError;
    } cases[] = {
        {Path(u"missing.jpg"_s), FileError::System, ENOENT},
        {m_dir.path(), FileError::NotARegularFile, 0},
    };
    // A missing path fails with System and ENOENT, and a folder with NotARegularFile and no system
    // error; Find and Thumbnail answer alike and carry the path asked for.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        for (const ThumbnailCache::Result& result :
             {m_cache.Find(c.path, Size::Normal), m_cache.Thumbnail(c.path, Size::Normal)}) {
            EXPECT_EQ(result.status, Status::Failed);
            EXPECT_EQ(result.result.error, c.error);
            EXPECT_EQ(result.result.systemError, c.systemError);
            EXPECT_EQ(result.result.path, c.path);
        }
    }
    // Neither case creates the root, so nothing is recorded for paths that hold no file.
    EXPECT_FALSE(QFileInfo::exists(Root())); // no failure records of files that are not there

    // A cache folder that is a file: the thumbnail still comes, unkept.
    const ThumbnailCache blocked(Write(u"file"_s, "not a folder") + u"/thumbnails"_s);
    const ThumbnailCache::Result made = blocked.Thumbnail(picture, Size::Normal);
    EXPECT_EQ(made.status, Status::Ready);
    EXPECT_EQ(made.image.size(), QSize(128, 96));
    EXPECT_EQ(made.result.error, FileError::System);
    EXPECT_EQ(made.result.systemError, ENOTDIR);
}

// Each orientation a camera writes comes out as the viewer saw it, with the
// upright size in its keys; a JPEG is scaled at the decoder, nothing is enlarged.
TEST_F(ThumbnailCacheTest, PicturesComeOutUpright) {
    // orientation is the EXIF Orientation value written into the JPEG; markLeft and markTop say
    // where the stored top-left mark must appear in the upright thumbnail.
    const struct {
        int orientation;
        QSize stored;
        Size size;
        QSize fitted;
        bool markLeft, markTop;
    } cases[] = {
        {1, {400, 200}, Size::Normal, {128, 64}, true, true},
        {3, {400, 200}, Size::Normal, {128, 64}, false, false},
        {6, {400, 200}, Size::Normal, {64, 128}, false, true},
        {8, {400, 200}, Size::Normal, {64, 128}, true, false},
        {6, {1600, 1200}, Size::Large, {192, 256}, false, true}, // decoded at a quarter
        {1, {80, 40}, Size::Normal, {80, 40}, true, true},
    };
    // Worked cases: 3 puts the mark bottom-right, 6 top-right and 8 bottom-left, and 6 and 8 turn
    // 400x200 into 200x400, fitted to 64x128. 1600x1200 at a quarter is 400x300, fitted to 256x192
    // and then turned to 192x256. 80x40 already fits and stays that size.
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(index);
        const QString picture = Save(u"%1.jpg"_s.arg(index++), MarkedPicture(c.stored));
        SetPictureFields(picture, {{"Exif.Image.Orientation", std::to_string(c.orientation)}});
        ASSERT_EQ(m_cache.Thumbnail(picture, c.size).status, Status::Ready);

        const QImage written = ReadPng(m_cache.ThumbnailPath(picture, c.size));
        ASSERT_EQ(written.size(), c.fitted);
        // Samples two pixels in from the expected corner, then checks that the opposite corner
        // holds no mark.
        const int x = c.markLeft ? 2 : written.width() - 3;
        const int y = c.markTop ? 2 : written.height() - 3;
        EXPECT_TRUE(IsMark(written.pixelColor(x, y)));
        EXPECT_FALSE(IsMark(written.pixelColor(written.width() - 1 - x, written.height() - 1 - y)));
        // A portrait result means the picture was turned, so the keys hold the stored size
        // transposed.
        const QSize upright =
            c.fitted.width() < c.fitted.height() ? c.stored.transposed() : c.stored;
        EXPECT_EQ(written.text(u"Thumb::Image::Width"_s), QString::number(upright.width()));
        EXPECT_EQ(written.text(u"Thumb::Image::Height"_s), QString::number(upright.height()));
    }
}

// An animation shows its first frame; a transparent picture keeps its alpha.
TEST_F(ThumbnailCacheTest, AnimationsAndTransparencyKeepTheirLook) {
    // A hand-built 2x2 GIF of two frames, red then blue.
    const QString gif = Write(u"move.gif"_s, AnimatedGif());
    ASSERT_GT(QImageReader(gif).imageCount(), 1);
    QImage clear(300, 300, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    for (int y = 100; y < 200; ++y)
        for (int x = 100; x < 200; ++x)
            clear.setPixelColor(x, y, Qt::green);
    const QString png = Save(u"clear.png"_s, clear);

    const ThumbnailCache::Result moving = m_cache.Thumbnail(gif, Size::Normal);
    ASSERT_EQ(moving.status, Status::Ready);
    const QImage first = ReadPng(m_cache.ThumbnailPath(gif, Size::Normal));
    // The frame is small enough to keep its 2x2 size, and it is the first, red frame.
    EXPECT_EQ(first.size(), QSize(2, 2));
    EXPECT_EQ(first.pixelColor(0, 0), QColor(Qt::red));

    ASSERT_EQ(m_cache.Thumbnail(png, Size::Normal).status, Status::Ready);
    const QImage transparent = ReadPng(m_cache.ThumbnailPath(png, Size::Normal));
    // 300x300 fits to 128x128. The green square from 100 to 200 scales to about 43 to 85, so
    // (64,64) is green while the clear corner keeps alpha 0.
    EXPECT_EQ(transparent.size(), QSize(128, 128));
    EXPECT_EQ(qAlpha(transparent.pixel(2, 2)), 0);
    EXPECT_EQ(transparent.pixelColor(64, 64), QColor(Qt::green));
}

TEST_F(ThumbnailCacheTest, HeicGetsAThumbnail) {
    const QString encoder = QStandardPaths::findExecutable(u"heif-enc"_s);
    // Skips when the encoder is missing, since no HEIC file can be made without it.
    if (encoder.isEmpty())
        GTEST_SKIP() << "heif-enc (libheif-examples) is not installed";
    const QString jpeg = Save(u"source.jpg"_s, MarkedPicture({640, 480}));
    const QString heic = Path(u"photo.heic"_s);
    // Encodes the marked JPEG to HEIC at quality 80.
    ASSERT_EQ(QProcess::execute(encoder, {u"-q"_s, u"80"_s, u"-o"_s, heic, jpeg}), 0);

    ASSERT_EQ(m_cache.Thumbnail(heic, Size::Large).status, Status::Ready);
    const QImage written = ReadPng(m_cache.ThumbnailPath(heic, Size::Large));
    // 640x480 fits to 256x192; the mark sits top-left and not near the bottom-right corner.
    EXPECT_EQ(written.size(), QSize(256, 192));
    EXPECT_TRUE(IsMark(written.pixelColor(4, 4)));
    EXPECT_FALSE(IsMark(written.pixelColor(250, 186)));
    EXPECT_EQ(written.text(u"Thumb::Image::Width"_s), u"640"_s);
    EXPECT_EQ(written.text(u"Thumb::Image::Height"_s), u"480"_s);
}

// Threads making the same thumbnail at once each write their own file and
// rename it whole: one valid thumbnail stays, and nothing else.
TEST_F(ThumbnailCacheTest, ThreadsShareTheCache) {
    const QString picture = Save(u"photo.jpg"_s, MarkedPicture({1200, 900}));
    // Four results, one for each thread; each thread writes only its own element.
    std::vector<ThumbnailCache::Result> results(4);
    std::vector<std::thread> threads;
    threads.reserve(results.size());
    // Each lambda captures its own element by reference; the vector was sized beforehand, so those
    // references stay valid while the threads run.
    for (ThumbnailCache::Result& result : results)
        threads.emplace_back([&] { result = m_cache.Thumbnail(picture, Size::Normal); });
    for (std::thread& thread : threads)
        thread.join();
    for (const ThumbnailCache::Result& result : results) {
        EXPECT_EQ(result.status, Status::Ready);
        EXPECT_TRUE(result.result.ok());
    }
    const QString path = m_cache.ThumbnailPath(picture, Size::Normal);
    // One name in the folder, hidden entries included: every thread's own file is gone and one
    // valid thumbnail remains.
    EXPECT_EQ(Entries(u"normal"_s), QStringList{QFileInfo(path).fileName()});
    EXPECT_EQ(m_cache.Find(picture, Size::Normal).image.size(), QSize(128, 96));
}

} // namespace
