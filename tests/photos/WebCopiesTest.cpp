/*
 * Tests WebCopies, which makes copies of a list of pictures in a folder named after a page and
 * placed beside it. Each test writes its pictures into the fixture's temporary folder with the
 * inherited helpers (Save, Write, Path, SetPictureFields). It then runs a WebCopies object through
 * Check, Make and Commit, and reads the results back to check size, orientation, metadata, colour,
 * format, names, reuse across runs, and what a stopped or refused run leaves. Snapshot records the
 * bytes of every entry in both folders, so a test can show that a run changed nothing.
 */
#include "WebCopies.h"

#include "TestPictures.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Fixture for one page, show.htm, and its copies folder, show-pictures. Both sit directly in the
// temporary folder whose path Snapshot reads.
class WebCopiesTest : public PictureFolderTest {
  protected:
    QString Page() const { return Path(QStringLiteral("show.htm")); }
    // FoldersThatAreNotOursAreRefused writes to the literal path show-pictures, so that test only
    // works while this name stays in step with it.
    QString Folder() const { return Path(QStringLiteral("show-pictures")); }

    // Makes and commits the copies; their paths.
    QStringList MakeCopies(const QStringList& sources, int longestSide = 100,
                           int* reused = nullptr) {
        // Only the longest side varies between tests. UpToDateCopiesAreReused changes it to make
        // every copy count as outdated.
        WebCopies copies(Page(), sources, {longestSide, 85, 2});
        // Each step is checked with EXPECT, not ASSERT, so a failing step still returns. The empty
        // path list then stops callers at their ASSERT_EQ on its size.
        EXPECT_TRUE(copies.Check().ok());
        const FileResult made = copies.Make();
        // On failure the message names the file and the error's number, so the picture that broke
        // the run is visible.
        EXPECT_TRUE(made.ok()) << made.path.toStdString() << ' ' << int(made.error);
        EXPECT_TRUE(copies.Commit().ok());
        // reused is read only after Commit and left untouched when the caller passes null.
        if (reused)
            *reused = copies.reused();
        QStringList paths;
        // When Make failed the list stays empty. CopyPath(index) follows the order of sources, so
        // a source listed twice gives the same path twice (see FormatsAndNames).
        for (qsizetype index = 0; made.ok() && index < sources.size(); ++index)
            paths.append(copies.CopyPath(index));
        return paths;
    }

    // Every entry of the folder beside the page and of the copies folder, with their bytes.
    QMap<QString, QByteArray> Snapshot() const {
        QMap<QString, QByteArray> entries;
        // Only one level of each folder is read; subfolders such as in/ show up as entries with
        // empty bytes. QDir::Hidden makes a leftover hidden temporary entry visible to the
        // comparison.
        for (const QString& folder : {m_dir.path(), Folder()})
            for (const QFileInfo& entry : QDir(folder).entryInfoList(
                     QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
                QFile file(entry.filePath());
                // Keys are full paths, so two snapshots compare equal only if the same names hold
                // the same bytes. An entry that cannot be opened, such as a folder, maps to empty
                // bytes.
                entries.insert(entry.filePath(),
                               file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
            }
        return entries;
    }
};

// Each orientation a camera writes turns the picture so the mark lands where
// the viewer saw it, and the copy fits the longest side without growing.
TEST_F(WebCopiesTest, CopiesAreUprightAndFitted) {
    // markLeft and markTop give the corner where the copy must show the mark. Case 1 shows that
    // corner for the unturned picture: top left.
    struct Case {
        int orientation;
        QSize stored;
        int longestSide;
        QSize copied;
        bool markLeft, markTop;
    };
    // Worked case 3 (orientation 6): the stored 400x200 turns upright to 200x400 and fits 100 as
    // 50x100, and the top-left mark moves to the top right. With 1600x1200 it becomes 1200x1600,
    // fitted to 300 as 225x300.
    const Case cases[] = {
        {1, {400, 200}, 100, {100, 50}, true, true},
        {3, {400, 200}, 100, {100, 50}, false, false},
        {6, {400, 200}, 100, {50, 100}, false, true},
        {8, {400, 200}, 100, {50, 100}, true, false},
        {6, {1600, 1200}, 300, {225, 300}, false, true}, // decoded at an eighth, then smoothed
        {1, {80, 40}, 100, {80, 40}, true, true},        // never enlarged
    };
    QStringList sources;
    for (const Case& c : cases) {
        // Every source is written before any copy is made. Each has its own name under in/,
        // numbered by its place in the list.
        const QString path =
            Save(QStringLiteral("in/%1.jpg").arg(sources.size()), MarkedPicture(c.stored));
        SetPictureFields(path, {{"Exif.Image.Orientation", std::to_string(c.orientation)}});
        sources.append(path);
    }
    for (qsizetype index = 0; index < sources.size(); ++index) {
        const Case& c = cases[index];
        // One run per case, so each run replaces the copies folder with a single copy.
        const QStringList copies = MakeCopies({sources[index]}, c.longestSide);
        ASSERT_EQ(copies.size(), 1);
        QImageReader reader(copies[0]);
        // The reader must not turn the copy by its tag. The check then sees the stored pixels, and
        // a copy that only kept the original orientation tag fails it.
        reader.setAutoTransform(false);
        const QImage copy = reader.read();
        SCOPED_TRACE(index);
        EXPECT_EQ(copy.size(), c.copied);
        // The probe stays 2 pixels in from the expected corner. For 50x100 with markLeft false and
        // markTop true it is (47, 2), and the mirrored probe below is (2, 97).
        const int x = c.markLeft ? 2 : copy.width() - 3;
        const int y = c.markTop ? 2 : copy.height() - 3;
        EXPECT_TRUE(IsMark(copy.pixelColor(x, y)));
        EXPECT_FALSE(IsMark(copy.pixelColor(copy.width() - 1 - x, copy.height() - 1 - y)));
        const Exiv2::ExifData exif = ExifOf(copies[0]);
        const auto orientation = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
        // The copy may carry no orientation at all. If it does, the value must be 1, or a viewer
        // would turn the already upright pixels again.
        if (orientation != exif.end()) {
            EXPECT_EQ(orientation->toLong(), 1);
        }
    }
}

// The date taken travels; where and with which camera by serial number do not.
TEST_F(WebCopiesTest, LocationAndSerialNumbersAreDropped) {
    const QString source = Save(QStringLiteral("gps.jpg"), MarkedPicture({600, 400}));
    SetPictureFields(source, {{"Exif.GPSInfo.GPSLatitudeRef", "N"},
                              {"Exif.GPSInfo.GPSLatitude", "52/1 31/1 0/1"},
                              {"Exif.Photo.DateTimeOriginal", "2021:06:05 04:03:02"},
                              {"Exif.Photo.BodySerialNumber", "CAM123456"},
                              {"Exif.Photo.LensSerialNumber", "LENS987"},
                              {"Exif.Image.Model", "Camera"}});
    for (const int longestSide : {100, 5000}) { // remade, and the original's own bytes
        const QStringList copies = MakeCopies({source}, longestSide);
        ASSERT_EQ(copies.size(), 1);
        const Exiv2::ExifData exif = ExifOf(copies[0]);
        // Every tag is scanned, so any tag in the GPS group or any key containing Serial fails,
        // not only the ones set above.
        for (const Exiv2::Exifdatum& datum : exif) {
            EXPECT_NE(datum.groupName(), "GPSInfo") << datum.key();
            EXPECT_EQ(datum.key().find("Serial"), std::string::npos) << datum.key();
        }
        const auto taken = exif.findKey(Exiv2::ExifKey("Exif.Photo.DateTimeOriginal"));
        ASSERT_NE(taken, exif.end());
        EXPECT_EQ(taken->toString(), "2021:06:05 04:03:02");
        // This holds for the 5000 run too, where the picture is not scaled.
        EXPECT_LE(QFileInfo(copies[0]).size(), QFileInfo(source).size());
    }
}

// A wide-gamut photo shows the same colours from its copy.
TEST_F(WebCopiesTest, ColoursSurviveAProfile) {
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(QColor(200, 120, 60));
    picture.setColorSpace(QColorSpace::DisplayP3);
    const QString source = Save(QStringLiteral("p3.jpg"), picture);
    // Without a profile in the saved file, the test could not tell a converted copy from a plain
    // one.
    ASSERT_TRUE(QImage(source).colorSpace().isValid());
    const QStringList copies = MakeCopies({source});
    ASSERT_EQ(copies.size(), 1);

    // The fill is uniform, so one pixel of the converted source stands for the whole picture. It
    // is compared with the copy's centre, away from edges.
    QImage expected = picture.convertedToColorSpace(QColorSpace::SRgb);
    QImage copy(copies[0]);
    // A copy may or may not carry a profile. Converting only when one is present compares both
    // cases in sRGB, within 4 per channel for JPEG loss.
    if (copy.colorSpace().isValid())
        copy.convertToColorSpace(QColorSpace::SRgb);
    const QColor want = expected.pixelColor(0, 0);
    const QColor got = copy.pixelColor(copy.width() / 2, copy.height() / 2);
    EXPECT_NEAR(got.red(), want.red(), 4);
    EXPECT_NEAR(got.green(), want.green(), 4);
    EXPECT_NEAR(got.blue(), want.blue(), 4);
    EXPECT_NE(want, QColor(200, 120, 60)); // the profile mattered
}

// A transparent picture stays a PNG with its alpha, an animation goes as it is,
// HEIC becomes a JPEG; names are readable and unique, whatever the letter case.
TEST_F(WebCopiesTest, FormatsAndNames) {
    QImage transparent(300, 300, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    // A 300x300 clear picture with a green square from 100 to 199. Fitted to 100 it becomes
    // 100x100 with the square at about 33 to 66, so (50, 50) is green and (2, 2) stays clear.
    for (int y = 100; y < 200; ++y)
        for (int x = 100; x < 200; ++x)
            transparent.setPixelColor(x, y, Qt::green);
    const QByteArray gif = AnimatedGif();
    // The GIF must have more than one frame, or the byte-for-byte check below would not prove that
    // animation survives.
    ASSERT_GT(QImageReader(Write(QStringLiteral("move.gif"), gif)).imageCount(), 1);
    // The sixth entry rewrites and repeats the first path. The expected names show that it gets
    // the first copy's name rather than a new one.
    const QStringList sources = {
        Save(QStringLiteral("a/IMG_0001.jpg"), MarkedPicture({300, 200})),
        Save(QStringLiteral("b/IMG_0001.jpg"), MarkedPicture({300, 200})),
        Save(QStringLiteral("c/img_0001.JPG"), MarkedPicture({300, 200}), "jpeg"),
        Save(QStringLiteral("clear.png"), transparent),
        Path(QStringLiteral("move.gif")),
        Save(QStringLiteral("a/IMG_0001.jpg"), MarkedPicture({300, 200})), // the same file again
    };
    const QStringList copies = MakeCopies(sources);
    // Names clash regardless of letter case. The second and third IMG_0001 get -2 and -3, and the
    // third keeps its lower-case stem while its suffix becomes .jpg.
    const QStringList names = {u"IMG_0001.jpg"_s, u"IMG_0001-2.jpg"_s, u"img_0001-3.jpg"_s,
                               u"clear.png"_s,    u"move.gif"_s,       u"IMG_0001.jpg"_s};
    ASSERT_EQ(copies.size(), names.size());
    for (qsizetype index = 0; index < names.size(); ++index)
        EXPECT_EQ(copies[index], QDir(Folder()).filePath(names[index]));
    const QImage clear(copies[3]);
    EXPECT_TRUE(clear.hasAlphaChannel());
    EXPECT_EQ(qAlpha(clear.pixel(2, 2)), 0);
    EXPECT_EQ(clear.pixelColor(50, 50), QColor(Qt::green));
    QFile copiedGif(copies[4]);
    ASSERT_TRUE(copiedGif.open(QIODevice::ReadOnly));
    EXPECT_EQ(copiedGif.readAll(), gif);
}

TEST_F(WebCopiesTest, HeifAndAvifAreDecoded) {
    const QString encoder = QStandardPaths::findExecutable(QStringLiteral("heif-enc"));
    // Without the encoder no HEIC or AVIF source can be made, so the test is skipped rather than
    // failed.
    if (encoder.isEmpty())
        GTEST_SKIP() << "heif-enc (libheif-examples) is not installed";
    const QString jpeg = Save(QStringLiteral("source.jpg"), MarkedPicture({640, 480}));
    for (const bool avif : {false, true}) {
        const QString heif =
            Path(avif ? QStringLiteral("photo.avif") : QStringLiteral("photo.heic"));
        QStringList arguments = {QStringLiteral("-q"), QStringLiteral("80"), QStringLiteral("-o"),
                                 heif, jpeg};
        // Both passes encode the same JPEG. Only the AVIF pass adds -A.
        if (avif)
            arguments.prepend(QStringLiteral("-A"));
        ASSERT_EQ(QProcess::execute(encoder, arguments), 0);
        const QStringList copies = MakeCopies({heif}, 320);
        ASSERT_EQ(copies.size(), 1);
        EXPECT_EQ(QFileInfo(copies[0]).suffix(), QStringLiteral("jpg"));
        const QImage copy(copies[0]);
        // 640x480 fitted to a longest side of 320 gives 320x240. The mark is probed 4 pixels in at
        // the top left.
        EXPECT_EQ(copy.size(), QSize(320, 240));
        EXPECT_TRUE(IsMark(copy.pixelColor(4, 4)));
    }
}

// A second run takes over the copies whose originals and settings did not
// change, and makes again only the rest.
TEST_F(WebCopiesTest, UpToDateCopiesAreReused) {
    const QStringList sources = {Save(QStringLiteral("one.jpg"), MarkedPicture({400, 300})),
                                 Save(QStringLiteral("two.jpg"), MarkedPicture({400, 300}))};
    const QStringList first = MakeCopies(sources);
    struct stat before {};
    // The file's inode is taken before the second run.
    ASSERT_EQ(::stat(QFile::encodeName(first[0]).constData(), &before), 0);
    int reused = -1;
    EXPECT_EQ(MakeCopies(sources, 100, &reused), first);
    EXPECT_EQ(reused, 2);
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(first[0]).constData(), &after), 0);
    // The same inode after the second run shows the copy was kept, not replaced by a newly written
    // file.
    EXPECT_EQ(after.st_ino, before.st_ino);
    // The copies folder goes on the web: nothing in it says where the originals are.
    const QByteArray originalsFolder = QFile::encodeName(QFileInfo(m_dir.path()).fileName());
    for (const QByteArray& bytes : Snapshot())
        EXPECT_FALSE(bytes.contains(originalsFolder));

    // two.jpg turns from 400x300 to 300x400. Only its copy is remade, as 75x100 under the same
    // name.
    Save(QStringLiteral("two.jpg"), MarkedPicture({300, 400})); // changed
    MakeCopies(sources, 100, &reused);
    EXPECT_EQ(reused, 1);
    EXPECT_EQ(QImage(first[1]).size(), QSize(75, 100));
    // A new longest side makes both copies outdated, even though neither original changed.
    MakeCopies(sources, 80, &reused); // other settings
    EXPECT_EQ(reused, 0);
}

// A cancel and a picture that cannot be decoded leave the old copies whole and
// nothing of the new run behind.
TEST_F(WebCopiesTest, StoppedRunsLeaveTheOldCopies) {
    QStringList sources;
    for (int index = 0; index < 6; ++index)
        sources.append(Save(QStringLiteral("p%1.jpg").arg(index), MarkedPicture({500, 300})));
    MakeCopies(sources);
    for (int index = 0; index < 6; ++index)
        Save(QStringLiteral("p%1.jpg").arg(index), MarkedPicture({300, 500}));
    const QMap<QString, QByteArray> before = Snapshot();

    std::atomic_bool cancel = false;
    {
        WebCopies copies(Page(), sources, {100, 85, 2});
        // The progress callback sets the flag on its first call, so Make stops early. The object
        // is destroyed without Commit, and the snapshot must match.
        const FileResult made = copies.Make([&](int, int) { cancel = true; }, &cancel);
        EXPECT_EQ(made.error, FileError::Cancelled);
    }
    EXPECT_EQ(Snapshot(), before);

    const QString bad = Write(QStringLiteral("bad.jpg"), "\xff\xd8 not a picture");
    // Inserted at place 3, so three pictures are processed before the undecodable one. The error
    // must name that file.
    sources.insert(3, bad);
    {
        WebCopies copies(Page(), sources, {100, 85, 2});
        const FileResult made = copies.Make();
        EXPECT_EQ(made.error, FileError::NotAPicture);
        EXPECT_EQ(made.path, bad);
    }
    QMap<QString, QByteArray> after = Snapshot();
    // bad.jpg is new in the page's folder, so it is taken out before comparing.
    after.remove(bad);
    EXPECT_EQ(after, before);
}

// A copies folder is replaced whole, so one that holds anything else is refused.
TEST_F(WebCopiesTest, FoldersThatAreNotOursAreRefused) {
    const QString source = Save(QStringLiteral("one.jpg"), MarkedPicture({400, 300}));
    // value(0) gives an empty path if MakeCopies failed, and the first case then checks that
    // instead.
    const QString copy = MakeCopies({source}).value(0);
    const struct {
        QStringList sources;
        std::function<void()> prepare;
        FileError error;
    } cases[] = {
        {{copy}, [] {}, FileError::HoldsAPicture},
        {{source},
         [&] { Write(QStringLiteral("show-pictures/mine.txt"), "mine"); },
         FileError::NotACopiesFolder},
        {{source},
         [&] {
             QDir(Folder()).removeRecursively();
             Write(QStringLiteral("show-pictures"), "a file");
         },
         FileError::NotAFolder},
    };
    // The cases share one folder and run in order. The second leaves mine.txt behind, and the
    // third removes the whole folder before putting a file in its place.
    for (const auto& c : cases) {
        c.prepare();
        // Only Check runs, so nothing is written. Every refusal names the copies folder, not the
        // source that caused it.
        const FileResult checked = WebCopies(Page(), c.sources, {100, 85, 2}).Check();
        EXPECT_EQ(checked.error, c.error);
        EXPECT_EQ(checked.path, Folder());
    }
}

} // namespace
