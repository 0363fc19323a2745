/*
 * Tests the last step of a slideshow, where ReadSlideshow reads the scratch folder's list and, for
 * the custom look, its speed file, and WriteSlideshow turns that read into a page and then deletes
 * the scratch files it used. Each test stages scratch files through PutScratchFiles, which records
 * what it wrote so that ExpectScratchFilesUntouched can prove a failure left them byte for byte.
 * Parameterised suites cover targets that cannot be written, bad scratch contents, and outputs
 * that are really a scratch file or one of the page's own pictures. Other tests cover replacing
 * old pages, links, pipes, file modes and the image limit. Permission tests run the write as an
 * ordinary user through RunUnprivileged, which returns no result when it cannot do so.
 */
#include "Finish.h"

#include "CaseName.h"
#include "ExpectedPageTexts.h"
#include "FolderFacts.h"
#include "ImageAddress.h"
#include "ImageLimit.h"
#include "PageTexts.h"
#include "ResponsivePage.h"
#include "ScratchDirTest.h"
#include "ScratchFiles.h"
#include "SlideshowPage.h"
#include "Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr char kWorkedExampleList[] = "myimage.gif\r\n../../myimage.gif\r\n";
const QByteArray kOldPage(3000, 'o');
// What the border page hands the save page for the classic page.
const PageRequest kCustomRequest{PageKind::Classic, std::nullopt, kFilledCustomStyle};

// Builds the expected worked-example page from the style text, the script with its 2000 ms timer
// replaced by the given delay, and the fixed body and tail; with "500", "setTimeout(limg, 2000)"
// becomes "setTimeout(limg, 500)". If the script ever stops containing that exact call, replace
// changes nothing and every delay yields the 2000 page.
QByteArray WorkedExamplePage(const QByteArray& style, const QByteArray& delay) {
    QByteArray script(kWorkedExampleScript);
    script.replace("setTimeout(limg, 2000)", "setTimeout(limg, " + delay + ")");
    return style + script + kExpectedBody + kExpectedTail;
}

// The code a failure must carry; texts follow the user's language.
struct Failure {
    FileError error;
    // Stays 0 for failures that carry no system error, such as EmptyList or TooManyImages.
    int systemError = 0;
};

// Checks the kind and the errno separately and prints the actual errno with each, so a wrong
// System code shows which call failed.
void ExpectFailure(const FileResult& result, const Failure& expected) {
    EXPECT_EQ(result.error, expected.error) << "errno " << result.systemError;
    EXPECT_EQ(result.systemError, expected.systemError) << "errno " << result.systemError;
}

// Uses the scratch and output folders and file helpers from ScratchDirTest, and remembers the
// staged scratch contents for later checks.
class FinishTest : public ScratchDirTest {
  public:
    // Writes the scratch files; a missing value leaves that file out.
    void PutScratchFiles(const std::optional<QByteArray>& list,
                         const std::optional<QByteArray>& speed) {
        // Records are kept even when nothing is written: nullopt means the file must still be
        // absent afterwards. A nullopt does not delete a file left by an earlier call.
        m_list = list;
        m_speed = speed;
        if (list)
            WriteBytes(ScratchPath("listitems"), *list);
        if (speed)
            WriteBytes(ScratchPath("speed"), *speed);
    }

    // A failed Finish must leave the scratch files for the next attempt.
    void ExpectScratchFilesUntouched() const {
        // Existence is compared first, so a file that should be absent but is present fails here
        // rather than in a read.
        EXPECT_EQ(QFile::exists(ScratchPath("listitems")), m_list.has_value());
        if (m_list) {
            EXPECT_EQ(ReadBytes(ScratchPath("listitems")), *m_list);
        }
        EXPECT_EQ(QFile::exists(ScratchPath("speed")), m_speed.has_value());
        if (m_speed) {
            EXPECT_EQ(ReadBytes(ScratchPath("speed")), *m_speed);
        }
    }

  private:
    std::optional<QByteArray> m_list;
    std::optional<QByteArray> m_speed;
};

// The automatic look ignores the request's custom style and the speed file: the page uses the
// default style and the 2000 ms delay, and only the list is deleted.
TEST_F(FinishTest, AutomaticLookWritesThePageDeletesTheListAndLeavesSpeed) {
    PutScratchFiles(kWorkedExampleList, "4000");
    const QString page = OutputPath(u"my slide show.htm"_s);

    const SlideshowWritten result =
        WriteSlideshow(page, ReadSlideshow(false, m_scratch.path()), kCustomRequest);

    ASSERT_TRUE(result.pageWritten && result.result.ok()) << "errno " << result.result.systemError;
    EXPECT_EQ(ReadBytes(page), WorkedExamplePage(kExpectedStyleDefault, "2000"));
    EXPECT_FALSE(QFile::exists(ScratchPath("listitems")));
    EXPECT_EQ(ReadBytes(ScratchPath("speed")), "4000");
    EXPECT_EQ(Entries(m_output.path()), QStringList{u"my slide show.htm"_s});
    // umask can only be read by setting it, so it is set to 0 and put straight back; with a mask
    // of 022 the new page must be 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(ModeOf(page), 0666 & ~mask);
}

// The custom look reads the speed file too, so a delay of 500 reaches the page and both scratch
// files are deleted.
TEST_F(FinishTest, CustomLookUsesStyleAndSpeedAndDeletesBothFiles) {
    PutScratchFiles(kWorkedExampleList, "500");
    const QString page = OutputPath(u"custom.htm"_s);

    const SlideshowWritten result =
        WriteSlideshow(page, ReadSlideshow(true, m_scratch.path()), kCustomRequest);

    ASSERT_TRUE(result.pageWritten && result.result.ok()) << "errno " << result.result.systemError;
    const QByteArray written = ReadBytes(page);
    EXPECT_EQ(written, WorkedExamplePage(kFilledCustomStyle, "500"));
    // The page holds exactly one line feed, so a line break brought in by the style or the speed
    // text fails here.
    EXPECT_EQ(written.count('\n'), 1);
    EXPECT_FALSE(QFile::exists(ScratchPath("listitems")));
    EXPECT_FALSE(QFile::exists(ScratchPath("speed")));
}

// Rows picked from files hold absolute addresses; the page must get them relative to its own
// folder, with URL syntax escaped. "sea #1.jpg" becomes "sea %231.jpg", "50% off.jpg" in sub
// becomes "sub/50%25 off.jpg", and top.jpg above becomes "../top.jpg". The typed row stays as
// written.
TEST_F(FinishTest, RowsFromFilesReachThePageRelativeToItsFolder) {
    ASSERT_TRUE(QDir(m_output.path()).mkpath(u"holiday/sub"_s));
    const QString inFolder = OutputPath(u"holiday/sea #1.jpg"_s);
    const QString below = OutputPath(u"holiday/sub/50% off.jpg"_s);
    const QString above = OutputPath(u"top.jpg"_s);
    for (const QString& file : {inFolder, below, above})
        WriteBytes(file, "");
    const QByteArrayList listed = {AddressOfFile(inFolder).toUtf8(), "/folder/myimage.gif",
                                   AddressOfFile(below).toUtf8(), AddressOfFile(above).toUtf8()};
    // Rows 0, 2 and 3 are marked as taken from files; row 1 is typed.
    ASSERT_TRUE(WriteListItems(ImageTexts(listed), m_scratch.path(), {0, 2, 3}).ok());
    const QString page = OutputPath(u"holiday/show.htm"_s);

    const SlideshowWritten result =
        WriteSlideshow(page, ReadSlideshow(false, m_scratch.path()), {});

    ASSERT_TRUE(result.pageWritten && result.result.ok()) << int(result.result.error);
    EXPECT_EQ(ReadBytes(page), BuildSlideshowPage({"sea %231.jpg", "/folder/myimage.gif",
                                                   "sub/50%25 off.jpg", "../top.jpg"},
                                                  kAutomaticDelay, kExpectedStyleDefault));
    // Nothing is left in the scratch folder, including whatever WriteListItems stored about file
    // rows.
    EXPECT_TRUE(Entries(m_scratch.path()).isEmpty());
}

// The responsive page takes the list, the speed file's delay and the look's
// settings, files relative to the page, through the same writer.
TEST_F(FinishTest, TheResponsivePageIsWrittenFromTheSameRead) {
    PutScratchFiles(kWorkedExampleList, "500");
    StyleSettings look;
    // Gives every setting a usable value: "0.4cm" for sizes and "navy" for the rest.
    for (int place = 0; place < kStyleSettingCount; ++place)
        look[place] = kStyleSettings.at(place).kind == SettingKind::Size ? "0.4cm" : "navy";
    const QString page = OutputPath(u"show.htm"_s);

    const SlideshowWritten written =
        WriteSlideshow(page, ReadSlideshow(true, m_scratch.path()),
                       PageRequest{PageKind::Responsive, look, BuildCustomStyle(look)});

    ASSERT_TRUE(written.pageWritten && written.result.ok()) << int(written.result.error);
    EXPECT_EQ(ReadBytes(page),
              BuildResponsivePage({"myimage.gif", "../../myimage.gif"}, "500", look));
    EXPECT_TRUE(Entries(m_scratch.path()).isEmpty());
}

// Captions reach the responsive page and leave with the list; the classic page
// has no place for them.
TEST_F(FinishTest, CaptionsReachTheResponsivePageAndGoWithTheList) {
    // Each pass rewrites the scratch files, because the pass before it deletes them.
    for (const PageKind kind : {PageKind::Responsive, PageKind::Classic}) {
        ASSERT_TRUE(WriteListItems({"a.gif", "b.gif"}, m_scratch.path(), {}, {"", "Ducks"}).ok());
        const QString page = OutputPath(u"show.htm"_s);
        const SlideshowWritten written =
            WriteSlideshow(page, ReadSlideshow(false, m_scratch.path()), PageRequest{kind, {}, {}});
        ASSERT_TRUE(written.pageWritten && written.result.ok()) << int(written.result.error);
        // The responsive page carries the captions, where the first image has none; the classic
        // page gets the same images with the default style and no captions, since the request's
        // style is empty.
        EXPECT_EQ(ReadBytes(page), kind == PageKind::Responsive
                                       ? BuildResponsivePage({"a.gif", "b.gif"}, kAutomaticDelay,
                                                             std::nullopt, {"", "Ducks"})
                                       : BuildSlideshowPage({"a.gif", "b.gif"}, kAutomaticDelay,
                                                            LoadPageText(IDS_HTML_STYLE_DEFAULT)));
        EXPECT_TRUE(Entries(m_scratch.path()).isEmpty());
    }
}

// The page never replaces one of its own pictures, however its text leads
// there; an address that only looks like the page's name is no refusal.
struct OwnPictureCase {
    const char* name;
    const char* pageName; // in the output folder, beside the picture a.png
    const char* image;    // "{file}": a row from the file a.png; "{url}": its file URL
    bool refused;
};

class OwnPictureTest : public FinishTest, public ::testing::WithParamInterface<OwnPictureCase> {};

// Every case sets up the same folder: the picture a.png, a copy at other/a.png and link.png as a
// symbolic link to a.png. Only the first row varies; "b.png" is just a second image.
TEST_P(OwnPictureTest, NothingIsWrittenOverAPictureOfThePage) {
    const OwnPictureCase& c = GetParam();
    const QByteArray picture = "\x89PNG the picture";
    const QString picturePath = OutputPath(u"a.png"_s);
    WriteBytes(picturePath, picture);
    ASSERT_TRUE(QDir(m_output.path()).mkpath(u"other"_s));
    WriteBytes(OutputPath(u"other/a.png"_s), picture);
    ASSERT_EQ(::symlink("a.png", QFile::encodeName(OutputPath(u"link.png"_s)).constData()), 0);
    QByteArray image = c.image;
    QList<qsizetype> fileRows;
    // {file} becomes the picture's absolute address and marks row 0 as taken from a file, which is
    // how rows from files are stored.
    if (image == "{file}") {
        image = AddressOfFile(picturePath).toUtf8();
        fileRows = {0};
    }
    image.replace("{url}", QUrl::fromLocalFile(picturePath).toEncoded());
    ASSERT_TRUE(WriteListItems(ImageTexts({image, "b.png"}), m_scratch.path(), fileRows).ok());
    const QString page = OutputPath(QString::fromUtf8(c.pageName));

    const SlideshowRead read = ReadSlideshow(false, m_scratch.path());
    // The separate check must agree with the writer. In cases that are not refused and whose page
    // is a.png, the write replaces the picture, so its bytes are checked only on refusal.
    const FileResult checked = CheckOutputIsNoImage(page, PageImages(read, page));
    const SlideshowWritten written = WriteSlideshow(page, read, {});

    EXPECT_EQ(!checked.ok(), c.refused);
    EXPECT_EQ(written.pageWritten, !c.refused);
    if (c.refused) {
        ExpectFailure(written.result, {FileError::SameFileAsInput});
        EXPECT_EQ(written.result.path, page);
        EXPECT_TRUE(QFile::exists(ScratchPath("listitems")));
        EXPECT_EQ(ReadBytes(picturePath), picture);
    }
    // The copy in the other folder shares the picture's name and bytes, yet must never be touched.
    EXPECT_EQ(ReadBytes(OutputPath(u"other/a.png"_s)), picture);
}

// Refusals follow the file the text resolves to: dot segments, a link on either side, a file URL
// or a row from a file all reach a.png. A web address is not resolved, other/a.png is a different
// file, and "?size=2#top" names the page itself, which is a document and not one of its pictures.
INSTANTIATE_TEST_SUITE_P(
    Finish, OwnPictureTest,
    ::testing::Values(OwnPictureCase{"Typed", "a.png", "a.png", true},
                      OwnPictureCase{"DotSegments", "a.png", "./sub/../a.png", true},
                      OwnPictureCase{"PageThroughALink", "link.png", "a.png", true},
                      OwnPictureCase{"PictureThroughALink", "a.png", "link.png", true},
                      OwnPictureCase{"FileUrl", "a.png", "{url}", true},
                      OwnPictureCase{"RowFromAFile", "a.png", "{file}", true},
                      OwnPictureCase{"WebAddress", "a.png", "http://example.invalid/a.png", false},
                      OwnPictureCase{"OtherFolder", "a.png", "other/a.png", false},
                      OwnPictureCase{"OtherName", "show.htm", "a.png", false},
                      OwnPictureCase{"ThePagesOwnDocument", "a.png", "?size=2#top", false}),
    CaseName());

// The old page has mode 0640, and the test expects it to keep that mode rather than take the umask
// default. Only page.htm may remain in the folder, so no file used along the way is left behind.
TEST_F(FinishTest, ReplacesALongerPageWholeAndKeepsItsMode) {
    PutScratchFiles(kWorkedExampleList, std::nullopt);
    const QString page = OutputPath(u"page.htm"_s);
    WriteBytes(page, kOldPage + kOldPage);
    ASSERT_EQ(::chmod(QFile::encodeName(page).constData(), 0640), 0);

    // No speed file is staged; the automatic look does not read one.
    ASSERT_TRUE(WriteSlideshow(page, ReadSlideshow(false, m_scratch.path()), {}).pageWritten);

    EXPECT_EQ(ReadBytes(page), WorkedExamplePage(kExpectedStyleDefault, "2000"));
    EXPECT_EQ(ModeOf(page), mode_t(0640));
    EXPECT_EQ(Entries(m_output.path()), QStringList{u"page.htm"_s});
}

TEST_F(FinishTest, SymbolicLinkIsWrittenThroughToItsTarget) {
    PutScratchFiles(kWorkedExampleList, std::nullopt);
    ASSERT_TRUE(QDir(m_output.path()).mkdir(u"real"_s));
    const QString target = OutputPath(u"real/page.htm"_s);
    const QString link = OutputPath(u"link.htm"_s);
    WriteBytes(target, kOldPage);
    ASSERT_EQ(::symlink("real/page.htm", QFile::encodeName(link).constData()), 0);

    ASSERT_TRUE(WriteSlideshow(link, ReadSlideshow(false, m_scratch.path()), {}).pageWritten);

    EXPECT_EQ(ReadBytes(target), WorkedExamplePage(kExpectedStyleDefault, "2000"));
    const QFileInfo linkInfo(link);
    EXPECT_TRUE(linkInfo.isSymLink());
    EXPECT_EQ(linkInfo.symLinkTarget(), target);
    EXPECT_EQ(Entries(OutputPath(u"real"_s)), QStringList{u"page.htm"_s});
}

TEST_F(FinishTest, ReadOnlyFolderRefusesThePageAndKeepsAnOldOneWhole) {
    PutScratchFiles(kWorkedExampleList, "500");
    // An ordinary user must be able to reach the folders and read the scratch files.
    for (const QString& dir : {m_scratch.path(), m_output.path()})
        ASSERT_EQ(::chmod(QFile::encodeName(dir).constData(), 0755), 0);
    const QString folder = OutputPath(u"read-only"_s);
    ASSERT_TRUE(QDir(m_output.path()).mkdir(u"read-only"_s));
    const QString oldPage = folder + u"/old.htm"_s;
    WriteBytes(oldPage, kOldPage);
    // The page itself is writable: only the folder stops a replacement.
    ASSERT_EQ(::chmod(QFile::encodeName(oldPage).constData(), 0666), 0);
    // 0555 lets the ordinary user enter and list the folder but not create or remove entries in
    // it.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);

    for (const QString& page : {folder + u"/new.htm"_s, oldPage}) {
        const std::optional<FileResult> result = RunUnprivileged([&] {
            return WriteSlideshow(page, ReadSlideshow(true, m_scratch.path()), kCustomRequest)
                .result;
        });
        if (!result) {
            ADD_FAILURE() << "could not write as an ordinary user";
            continue;
        }
        EXPECT_EQ(result->path, page);
        EXPECT_EQ(result->systemError, EACCES);
    }

    // The write bit comes back before the folder is checked.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    EXPECT_EQ(Entries(folder), QStringList{u"old.htm"_s});
    EXPECT_EQ(ReadBytes(oldPage), kOldPage);
    ExpectScratchFilesUntouched();
}

struct TargetFailureCase {
    const char* name;
    // Takes the fixture so a case can build its target inside the output folder.
    QString (*prepareTarget)(FinishTest&);
    Failure expected;
};

class FinishTargetFailureTest : public FinishTest,
                                public ::testing::WithParamInterface<TargetFailureCase> {};

// Whatever the target, a failure must report the target's path, add or remove nothing in the
// output folder, keep an old page's bytes and keep the scratch files.
TEST_P(FinishTargetFailureTest, ReportsThePathAndKeepsEverything) {
    PutScratchFiles(kWorkedExampleList, "500");
    const QString target = GetParam().prepareTarget(*this);
    const QStringList entriesBefore = Entries(m_output.path());
    // Only a regular file has old contents to compare; a folder, a device or a pipe does not.
    const std::optional<QByteArray> oldPage =
        QFileInfo(target).isFile() ? std::optional(ReadBytes(target)) : std::nullopt;

    const SlideshowWritten result =
        WriteSlideshow(target, ReadSlideshow(true, m_scratch.path()), kCustomRequest);

    EXPECT_FALSE(result.pageWritten);
    EXPECT_EQ(result.result.path, target);
    ExpectFailure(result.result, GetParam().expected);
    EXPECT_EQ(Entries(m_output.path()), entriesBefore);
    if (oldPage) {
        EXPECT_EQ(ReadBytes(target), *oldPage);
    }
    ExpectScratchFilesUntouched();
}

// A missing folder gives ENOENT and a folder named as the page gives EISDIR. /dev/full fails every
// write with ENOSPC. Opening a FIFO for writing without blocking fails with ENXIO when it has no
// reader. A page locked through HoldLockOn gives InUseByAnotherProgram with no errno.
INSTANTIATE_TEST_SUITE_P(
    Targets, FinishTargetFailureTest,
    ::testing::Values(TargetFailureCase{"FolderMissing",
                                        [](FinishTest& test) {
                                            return test.OutputPath(u"missing/page.htm"_s);
                                        },
                                        {FileError::System, ENOENT}},
                      TargetFailureCase{"PathNamesAFolder",
                                        [](FinishTest& test) {
                                            QDir().mkdir(test.OutputPath(u"folder"_s));
                                            return test.OutputPath(u"folder"_s);
                                        },
                                        {FileError::System, EISDIR}},
                      TargetFailureCase{"FullDevice",
                                        [](FinishTest&) { return QStringLiteral("/dev/full"); },
                                        {FileError::System, ENOSPC}},
                      TargetFailureCase{"PipeWithNoReader",
                                        [](FinishTest& test) {
                                            QString pipe = test.OutputPath(u"pipe"_s);
                                            ::mkfifo(QFile::encodeName(pipe).constData(), 0644);
                                            return pipe;
                                        },
                                        {FileError::System, ENXIO}},
                      TargetFailureCase{"PageHeldByAnotherProgram",
                                        [](FinishTest& test) {
                                            QString page = test.OutputPath(u"page.htm"_s);
                                            FinishTest::WriteBytes(page, kOldPage);
                                            test.HoldLockOn(page);
                                            return page;
                                        },
                                        {FileError::InUseByAnotherProgram}}),
    CaseName());

// custom chooses whether the speed file is read; failingFile names the scratch file the error must
// point at.
struct ScratchFailureCase {
    const char* name;
    bool custom;
    std::optional<QByteArray> list;
    std::optional<QByteArray> speed;
    const char* failingFile;
    Failure expected;
};

class FinishScratchFailureTest : public FinishTest,
                                 public ::testing::WithParamInterface<ScratchFailureCase> {};

// A bad scratch file must stop everything: the error points at that file, and no page is created
// or scratch file deleted.
TEST_P(FinishScratchFailureTest, WritesNothingAndDeletesNothing) {
    const ScratchFailureCase& c = GetParam();
    PutScratchFiles(c.list, c.speed);
    const QString page = OutputPath(u"page.htm"_s);

    const SlideshowWritten result =
        WriteSlideshow(page, ReadSlideshow(c.custom, m_scratch.path()), kCustomRequest);

    EXPECT_FALSE(result.pageWritten);
    EXPECT_EQ(result.result.path, ScratchPath(c.failingFile));
    ExpectFailure(result.result, c.expected);
    EXPECT_TRUE(Entries(m_output.path()).isEmpty());
    ExpectScratchFilesUntouched();
}

constexpr Failure kEmptyList{FileError::EmptyList};
constexpr Failure kNoDelay{FileError::NoDelay};
constexpr Failure kNoSuchFile{FileError::System, ENOENT};

// Any empty row at the start counts as an empty list, even with a.gif after it. A missing speed
// file matters only in the custom look. A delay must be digits alone, so a letter, a sign, a blank
// or a unit all give NoDelay.
INSTANTIATE_TEST_SUITE_P(
    ScratchFiles, FinishScratchFailureTest,
    ::testing::Values(
        ScratchFailureCase{"ListMissing", false, std::nullopt, "4000", "listitems", kNoSuchFile},
        ScratchFailureCase{"ListEmpty", false, "", std::nullopt, "listitems", kEmptyList},
        ScratchFailureCase{"ListStartsWithEmptyLine", true, "\r\na.gif\r\n", "2000", "listitems",
                           kEmptyList},
        ScratchFailureCase{"SpeedMissing", true, kWorkedExampleList, std::nullopt, "speed",
                           kNoSuchFile},
        ScratchFailureCase{"SpeedEmpty", true, kWorkedExampleList, "", "speed", kNoDelay},
        ScratchFailureCase{"SpeedWithLetter", true, kWorkedExampleList, "20a0", "speed", kNoDelay},
        ScratchFailureCase{"SpeedNegative", true, kWorkedExampleList, "-500", "speed", kNoDelay},
        ScratchFailureCase{"SpeedWithBlank", true, kWorkedExampleList, " 500", "speed", kNoDelay},
        ScratchFailureCase{"SpeedWithUnit", true, kWorkedExampleList, "500ms", "speed", kNoDelay}),
    CaseName());

} // namespace

namespace {

// custom decides whether the speed file is one of the files read and then deleted.
struct SameFileCase {
    const char* name;
    bool custom;
    // Makes the output path lead to a scratch file.
    QString (*outputFor)(FinishTest&);
};

class FinishSameFileTest : public FinishTest, public ::testing::WithParamInterface<SameFileCase> {};

// Writing the page there and then deleting the scratch files would delete the page.
TEST_P(FinishSameFileTest, OutputThatIsAScratchFileIsRefusedBeforeAnythingIsWritten) {
    PutScratchFiles(kWorkedExampleList, "500");
    const QString output = GetParam().outputFor(*this);

    const SlideshowWritten result =
        WriteSlideshow(output, ReadSlideshow(GetParam().custom, m_scratch.path()), kCustomRequest);

    EXPECT_FALSE(result.pageWritten);
    EXPECT_EQ(result.result.path, output);
    ExpectFailure(result.result, {FileError::SameFileAsScratchFile});
    ExpectScratchFilesUntouched();
}

// Each case reaches the scratch file differently: by its own path, through a dot segment, through
// a symbolic link, through a hard link that shares the file under another name, or as the
// file-rows file. The speed file counts only in the custom look, because only then is it read.
INSTANTIATE_TEST_SUITE_P(
    Outputs, FinishSameFileTest,
    ::testing::Values(
        SameFileCase{"ListItself", false,
                     [](FinishTest& test) { return test.ScratchPath("listitems"); }},
        SameFileCase{"ListThroughADot", false,
                     [](FinishTest& test) { return test.ScratchPath(".") + u"/./listitems"_s; }},
        SameFileCase{"SymbolicLinkToTheList", false,
                     [](FinishTest& test) {
                         QString link = test.OutputPath(u"link.htm"_s);
                         QFile::link(test.ScratchPath("listitems"), link);
                         return link;
                     }},
        SameFileCase{"HardLinkToTheList", false,
                     [](FinishTest& test) {
                         QString link = test.OutputPath(u"hard.htm"_s);
                         ::link(QFile::encodeName(test.ScratchPath("listitems")).constData(),
                                QFile::encodeName(link).constData());
                         return link;
                     }},
        SameFileCase{"RowsFromFilesOfTheList", false,
                     [](FinishTest& test) {
                         FinishTest::WriteBytes(test.ScratchPath("listfiles"), "0\r\n");
                         return test.ScratchPath("listfiles");
                     }},
        SameFileCase{"SpeedInTheCustomLook", true,
                     [](FinishTest& test) { return test.ScratchPath("speed"); }}),
    CaseName());

// A scratch folder at 0555 lets the ordinary user read the list and speed but not delete them,
// while the open output folder takes the page. The test expects the page written, with the first
// failed deletion reported as an EACCES failure at the list's path.
TEST_F(FinishTest, ScratchFileThatCannotBeRemovedStillCountsAsAWrittenPage) {
    PutScratchFiles(kWorkedExampleList, "500");
    const QString page = OutputPath(u"page.htm"_s);
    ASSERT_EQ(::chmod(QFile::encodeName(m_output.path()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(m_scratch.path()).constData(), 0555), 0);

    // Only the deletion fails, so the child reports it as an ordinary failure.
    const std::optional<FileResult> result = RunUnprivileged([&] {
        // A page that was not written becomes an EmptyList failure at the page's path, which
        // cannot match the expected EACCES at the list, so that outcome fails the checks below.
        const SlideshowWritten written =
            WriteSlideshow(page, ReadSlideshow(true, m_scratch.path()), kCustomRequest);
        return written.pageWritten ? written.result
                                   : FileResult::Failure(page, FileError::EmptyList);
    });

    // The folder gets its write bit back before any assertion can end the test.
    ASSERT_EQ(::chmod(QFile::encodeName(m_scratch.path()).constData(), 0700), 0);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->path, ScratchPath("listitems"));
    ExpectFailure(*result, {FileError::System, EACCES});
    EXPECT_EQ(ReadBytes(page), WorkedExamplePage(kFilledCustomStyle, "500"));
}

// 4000 rows make a page larger than a pipe's buffer, so the whole page arrives only if the writer
// keeps writing while the reader drains the pipe.
TEST_F(FinishTest, PipeWithAReaderGetsTheWholePage) {
    QByteArray list;
    QByteArrayList images;
    for (int index = 0; index < 4000; ++index) {
        images.append("images/picture-number-" + QByteArray::number(index) + ".gif");
        list += images.constLast() + "\r\n";
    }
    PutScratchFiles(list, std::nullopt);
    const QString pipe = OutputPath(u"pipe"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);

    QByteArray received;
    std::thread reader([&] {
        QFile file(pipe);
        if (file.open(QIODevice::ReadOnly))
            received = file.readAll();
    });
    // The writer opens without waiting, so wait for the reader to be there.
    int probe = -1;
    // A non-blocking open for writing fails until the reader has the pipe open. The probe then
    // stays open through the write, so the reader cannot see end of file before the whole page is
    // in; closing it afterwards ends the reader's readAll.
    while ((probe = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK)) < 0)
        std::this_thread::yield();
    const SlideshowWritten result =
        WriteSlideshow(pipe, ReadSlideshow(false, m_scratch.path()), {});
    ::close(probe);
    reader.join();

    EXPECT_TRUE(result.pageWritten);
    const QByteArray page =
        BuildSlideshowPage(ImageTexts(images), kAutomaticDelay, kExpectedStyleDefault);
    // A page that fits in the buffer would pass even if the writer stopped after its first write.
    ASSERT_GT(page.size(), 64 * 1024); // more than a pipe holds
    EXPECT_EQ(received, page);
}

// kMaxImages rows are accepted and one more is refused with TooManyImages at the list's path,
// without creating the page.
TEST_F(FinishTest, ListLongerThanABrowserRunsIsRefused) {
    QByteArray list;
    for (int index = 0; index < kMaxImages; ++index)
        list += "a.gif\r\n";
    const QString page = OutputPath(u"page.htm"_s);

    PutScratchFiles(list + "b.gif\r\n", std::nullopt);
    const SlideshowWritten tooMany =
        WriteSlideshow(page, ReadSlideshow(false, m_scratch.path()), {});
    EXPECT_FALSE(tooMany.pageWritten);
    EXPECT_EQ(tooMany.result.path, ScratchPath("listitems"));
    ExpectFailure(tooMany.result, {FileError::TooManyImages});
    EXPECT_FALSE(QFile::exists(page));

    // The refusal left the list in place; it is overwritten with exactly kMaxImages rows, which
    // must succeed.
    PutScratchFiles(list, std::nullopt);
    EXPECT_TRUE(WriteSlideshow(page, ReadSlideshow(false, m_scratch.path()), {}).pageWritten);
}

} // namespace
