/*
 * Tests the scratch files that carry an image list and a slide delay from one run to the next:
 * WriteListItems and WriteSpeed put them in a folder, ReadListItems and ReadSpeed read them back,
 * and RemoveScratchFile deletes one only while it is still the file that was read. Each write
 * replaces the whole file, and the list may bring a listfiles and a listcaptions file beside
 * listitems, which are written or removed together with it. A file held under a lock by another
 * process is neither read nor replaced, and a reader refuses anything but a regular file before it
 * reads. Most tests work in the fixture's scratch folder through ScratchPath, WriteBytes and
 * ReadBytes.
 */
#include "ScratchFiles.h"

#include "CaseName.h"
#include "ScratchDirTest.h"
#include "Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using ScratchFilesTest = ScratchDirTest;

// The two lines are 11 and 17 bytes, each followed by a two-byte CRLF: 13 + 19 = 32.
TEST_F(ScratchFilesTest, WorkedExampleListIs32BytesAndReadsBackWithoutBeingDeleted) {
    const QByteArrayList images = {"myimage.gif", "../../myimage.gif"};
    ASSERT_TRUE(WriteListItems(ImageTexts(images), m_scratch.path()).ok());
    EXPECT_EQ(ReadBytes(ScratchPath("listitems")), "myimage.gif\r\n../../myimage.gif\r\n");
    EXPECT_EQ(ReadBytes(ScratchPath("listitems")).size(), 32);

    const ListItemsRead read = ReadListItems(m_scratch.path());
    EXPECT_TRUE(read.file.ok());
    EXPECT_EQ(QByteArrayList(read.images), images);
    // Reading does not consume the list: the file is still there after the read.
    EXPECT_TRUE(QFile::exists(ScratchPath("listitems")));
}

// Leading spaces, quotes, backslashes, percent signs and UTF-8 bytes go into the file and come
// back as they are, with no quoting or escaping on the way.
TEST_F(ScratchFilesTest, ImageTextsComeBackUnchanged) {
    const QByteArrayList images = {" my image .gif", "it's \"quoted\"", "C:\\pics\\a.gif",
                                   "100%.gif", "caf\xc3\xa9.gif"};
    ASSERT_TRUE(WriteListItems(ImageTexts(images), m_scratch.path()).ok());
    EXPECT_EQ(QByteArrayList(ReadListItems(m_scratch.path()).images), images);
}

// Each write replaces the whole content: "500" written over "4000" in place would leave "5000".
TEST_F(ScratchFilesTest, ShorterContentReplacesLongerWhole) {
    ASSERT_TRUE(WriteSpeed("2000", m_scratch.path()).ok());
    EXPECT_EQ(ReadBytes(ScratchPath("speed")), "2000");
    ASSERT_TRUE(WriteSpeed("4000", m_scratch.path()).ok());
    ASSERT_TRUE(WriteSpeed("500", m_scratch.path()).ok());
    EXPECT_EQ(ReadBytes(ScratchPath("speed")), "500");

    // The same holds for the list: the 36 bytes of two lines give way to the 3 bytes of "x" and
    // its CRLF.
    ASSERT_TRUE(WriteListItems({"a-long-first-image.gif", "second.gif"}, m_scratch.path()).ok());
    ASSERT_TRUE(WriteListItems({"x"}, m_scratch.path()).ok());
    EXPECT_EQ(ReadBytes(ScratchPath("listitems")), "x\r\n");
}

// Which rows came from files goes beside the list, and only with the list it belongs to.
TEST_F(ScratchFilesTest, RowsFromFilesGoBesideTheListAndOnlyWithIt) {
    const ImageTexts images = {"/home/a.gif", "typed.gif", "/home/b.gif"};
    // The third argument gives the indexes of rows that came from files; listfiles gets one
    // decimal index per CRLF line.
    ASSERT_TRUE(WriteListItems(images, m_scratch.path(), {0, 2}).ok());
    EXPECT_EQ(ReadBytes(ScratchPath("listitems")), "/home/a.gif\r\ntyped.gif\r\n/home/b.gif\r\n");
    EXPECT_EQ(ReadBytes(ScratchPath("listfiles")), "0\r\n2\r\n");
    ListItemsRead read = ReadListItems(m_scratch.path());
    ASSERT_TRUE(read.file.ok());
    EXPECT_EQ(read.fileRows, (QList<qsizetype>{0, 2}));

    // Writing the same list without rows removes the earlier listfiles, so old rows never attach
    // to a new list.
    ASSERT_TRUE(WriteListItems(images, m_scratch.path()).ok());
    EXPECT_FALSE(QFile::exists(ScratchPath("listfiles")));
    read = ReadListItems(m_scratch.path());
    ASSERT_TRUE(read.file.ok());
    EXPECT_TRUE(read.fileRows.isEmpty());

    // Rows the list does not have, repeated or out of order, are no rows of it.
    WriteBytes(ScratchPath("listfiles"), "1\r\nx\r\n1\r\n0\r\n3\r\n-1\r\n2\r\n");
    EXPECT_EQ(ReadListItems(m_scratch.path()).fileRows, (QList<qsizetype>{1, 2}));

    // Another window's is left alone.
    WriteBytes(ScratchPath("listfiles"), "0\r\n");
    // With listfiles under the fixture's lock, writing the list fails as in use by another window,
    // and the held listfiles keeps its "0" line.
    HoldLockOn(ScratchPath("listfiles"));
    EXPECT_EQ(WriteListItems(images, m_scratch.path()).error, FileError::InUseByAnotherWindow);
    EXPECT_EQ(ReadBytes(ScratchPath("listfiles")), "0\r\n");
}

// Captions go beside the list by row, on one line each, and only with their list.
TEST_F(ScratchFilesTest, CaptionsGoBesideTheListAndOnlyWithIt) {
    const ImageTexts images = {"a.gif", "b.gif", "c.gif"};
    // The fourth argument gives one caption per row; listcaptions stores row, tab and caption per
    // line, leaves out empty captions, and turns the CRLF inside the third caption into two spaces
    // so that it stays on one line.
    ASSERT_TRUE(
        WriteListItems(images, m_scratch.path(), {}, {"At the lake", "", "Two\r\nlines"}).ok());
    EXPECT_EQ(ReadBytes(ScratchPath("listcaptions")), "0\tAt the lake\r\n2\tTwo  lines\r\n");
    ListItemsRead read = ReadListItems(m_scratch.path());
    ASSERT_TRUE(read.file.ok());
    // Reading gives one caption for every row, an empty one for a row that had none.
    EXPECT_EQ(read.captions, (QByteArrayList{"At the lake", "", "Two  lines"}));

    // When every caption is empty, no listcaptions is written and the earlier one is removed.
    ASSERT_TRUE(WriteListItems(images, m_scratch.path(), {}, {"", "", ""}).ok());
    EXPECT_FALSE(QFile::exists(ScratchPath("listcaptions")));
    EXPECT_TRUE(ReadListItems(m_scratch.path()).captions.isEmpty());

    // Rows the list does not have are no rows of it; a tab inside a caption is the caption's.
    WriteBytes(ScratchPath("listcaptions"), "3\tGone\r\nx\tNo\r\n\tNone\r\n1\tA\tB\r\n");
    // Of these lines, 3 is past the last of the three rows, x and an empty row are no row numbers,
    // and row 1 gets everything after its first tab, so A, tab, B.
    EXPECT_EQ(ReadListItems(m_scratch.path()).captions, (QByteArrayList{"", "A\tB", ""}));
}

// A missing file comes back as an error that names its path and carries ENOENT, with no images and
// an empty delay.
TEST_F(ScratchFilesTest, MissingFilesAreReportedAndReadAsNothing) {
    const ListItemsRead list = ReadListItems(m_scratch.path());
    EXPECT_EQ(list.file.path, ScratchPath("listitems"));
    EXPECT_EQ(list.file.systemError, ENOENT);
    EXPECT_TRUE(list.images.isEmpty());

    const SpeedRead speed = ReadSpeed(m_scratch.path());
    EXPECT_EQ(speed.file.path, ScratchPath("speed"));
    EXPECT_EQ(speed.file.systemError, ENOENT);
    EXPECT_TRUE(speed.delay.isEmpty());
}

// Writing into a folder that does not exist reports the path it tried inside that folder, with
// ENOENT.
TEST_F(ScratchFilesTest, WritersReportAFolderThatIsNotThere) {
    const QString gone = m_scratch.filePath(u"gone"_s);
    const FileResult list = WriteListItems({"a.gif"}, gone);
    EXPECT_EQ(list.path, gone + u"/listitems"_s);
    EXPECT_EQ(list.systemError, ENOENT);

    const FileResult speed = WriteSpeed("2000", gone);
    EXPECT_EQ(speed.path, gone + u"/speed"_s);
    EXPECT_EQ(speed.systemError, ENOENT);
}

// Another Kinetara window holds the files it wrote under just such a lock.
TEST_F(ScratchFilesTest, FileHeldByAnotherWindowIsNeitherReadNorReplaced) {
    // Both files get old content and the fixture's lock before any call, so every reader and
    // writer below runs into a held file.
    WriteBytes(ScratchPath("listitems"), "old.gif\r\n");
    WriteBytes(ScratchPath("speed"), "4000");
    HoldLockOn(ScratchPath("listitems"));
    HoldLockOn(ScratchPath("speed"));

    const ListItemsRead list = ReadListItems(m_scratch.path());
    EXPECT_EQ(list.file.path, ScratchPath("listitems"));
    EXPECT_EQ(list.file.error, FileError::InUseByAnotherWindow);
    EXPECT_TRUE(list.images.isEmpty());
    EXPECT_EQ(ReadSpeed(m_scratch.path()).file.error, FileError::InUseByAnotherWindow);

    EXPECT_EQ(WriteListItems({"new.gif"}, m_scratch.path()).error, FileError::InUseByAnotherWindow);
    EXPECT_EQ(WriteSpeed("500", m_scratch.path()).error, FileError::InUseByAnotherWindow);
    // Both refused writes left the old bytes as they were.
    EXPECT_EQ(ReadBytes(ScratchPath("listitems")), "old.gif\r\n");
    EXPECT_EQ(ReadBytes(ScratchPath("speed")), "4000");
}

// A symbolic link at a scratch name is replaced by a regular file of its own, and the file it
// pointed to keeps its content.
TEST_F(ScratchFilesTest, WritersReplaceASymbolicLinkInsteadOfWritingThroughIt) {
    const QString notes = OutputPath(u"notes.txt"_s);
    WriteBytes(notes, "my notes");
    for (const char* name : {"listitems", "speed"})
        ASSERT_TRUE(QFile::link(notes, ScratchPath(name)));

    ASSERT_TRUE(WriteListItems({"a.gif"}, m_scratch.path()).ok());
    ASSERT_TRUE(WriteSpeed("500", m_scratch.path()).ok());

    EXPECT_EQ(ReadBytes(notes), "my notes");
    EXPECT_FALSE(QFileInfo(ScratchPath("listitems")).isSymLink());
    EXPECT_EQ(ReadBytes(ScratchPath("listitems")), "a.gif\r\n");
    EXPECT_EQ(ReadBytes(ScratchPath("speed")), "500");
}

// A way to make, at a given path, something that is not a regular file.
struct SpecialFileCase {
    const char* name;
    // Builds it at the path and fails the test through its ASSERT if that does not work.
    void (*make)(const QString& path);
};

// Joins the scratch folder fixture with a SpecialFileCase parameter.
class ScratchSpecialFileTest : public ScratchDirTest,
                               public ::testing::WithParamInterface<SpecialFileCase> {};

// A pipe would block the read for ever, /dev/zero would fill the memory.
TEST_P(ScratchSpecialFileTest, ReadersRefuseAnythingButARegularFileAtOnce) {
    // Both scratch names get the special file before either reader runs.
    for (const char* name : {"listitems", "speed"})
        GetParam().make(ScratchPath(name));

    const ListItemsRead list = ReadListItems(m_scratch.path());
    EXPECT_EQ(list.file.error, FileError::NotARegularFile);
    EXPECT_EQ(list.file.path, ScratchPath("listitems"));
    EXPECT_TRUE(list.images.isEmpty());
    EXPECT_EQ(ReadSpeed(m_scratch.path()).file.error, FileError::NotARegularFile);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ScratchSpecialFileTest,
    ::testing::Values(
        SpecialFileCase{"Pipe",
                        [](const QString& path) {
                            // A named pipe with mode 0644; opening it to read would wait for a
                            // writer that never comes.
                            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
                        }},
        SpecialFileCase{
            "LinkToDevZero",
            [](const QString& path) { ASSERT_TRUE(QFile::link(u"/dev/zero"_s, path)); }},
        SpecialFileCase{"Folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }}),
    CaseName());

// Two windows started in one folder: while one holds its list, the other can
// neither read it as its own nor put its list in its place.
TEST_F(ScratchFilesTest, FileWrittenByAnotherProcessIsHeldUntilItEnds) {
    // The child writes one byte into ready once its list is written.
    int ready[2];
    // The parent writes one byte into release when the child may end.
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    // The child process writes its own list and keeps it until it exits.
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        const bool written = WriteListItems({"theirs.gif"}, m_scratch.path()).ok();
        // The child sends 1 if its write worked and 0 if not, waits for the parent's byte, then
        // leaves through _exit so that no exit handler of the copied test process runs.
        char byte = written ? 1 : 0;
        (void)!::write(ready[1], &byte, 1);
        (void)!::read(release[0], &byte, 1);
        ::_exit(0);
    }
    char written = 0;
    // The parent blocks until the child's list is written and stops at once if the child's write
    // failed.
    ASSERT_EQ(::read(ready[0], &written, 1), 1);
    ASSERT_EQ(written, 1);

    // While the child lives, this process can neither replace nor read that list, and the file
    // keeps the child's bytes.
    EXPECT_EQ(WriteListItems({"mine.gif"}, m_scratch.path()).error,
              FileError::InUseByAnotherWindow);
    EXPECT_EQ(ReadListItems(m_scratch.path()).file.error, FileError::InUseByAnotherWindow);
    EXPECT_EQ(ReadBytes(ScratchPath("listitems")), "theirs.gif\r\n");

    // Releasing the child and waiting for it ends its hold; the same write and read then succeed
    // below.
    ASSERT_EQ(::write(release[1], &written, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    for (const int fd : {ready[0], ready[1], release[0], release[1]})
        ::close(fd);

    EXPECT_TRUE(WriteListItems({"mine.gif"}, m_scratch.path()).ok());
    EXPECT_EQ(QByteArrayList(ReadListItems(m_scratch.path()).images), QByteArrayList{"mine.gif"});
}

// RemoveScratchFile takes the identity a read returned and removes the file only while it is still
// that file.
TEST_F(ScratchFilesTest, OnlyTheFileThatWasReadIsRemoved) {
    ASSERT_TRUE(WriteSpeed("500", m_scratch.path()).ok());
    const SpeedRead first = ReadSpeed(m_scratch.path());
    // Writing again replaces the file, so the first read's identity no longer matches it.
    ASSERT_TRUE(WriteSpeed("4000", m_scratch.path()).ok());

    // Removing with the old identity reports success but leaves the newer "4000" in place.
    EXPECT_TRUE(RemoveScratchFile("speed", first.identity, m_scratch.path()).ok());
    EXPECT_EQ(ReadBytes(ScratchPath("speed")), "4000");

    // An identity from a fresh read matches, and the file goes.
    EXPECT_TRUE(
        RemoveScratchFile("speed", ReadSpeed(m_scratch.path()).identity, m_scratch.path()).ok());
    EXPECT_FALSE(QFile::exists(ScratchPath("speed")));
}

// A listitems content and the images it must read as.
struct ListCase {
    const char* name;
    QByteArray file;
    QByteArrayList images;
};

class ListItemsLinesTest : public ScratchDirTest, public ::testing::WithParamInterface<ListCase> {};

// Only lines before the first empty one count; CRLF and a bare LF both end a line, and a last line
// without an end still counts.
TEST_P(ListItemsLinesTest, ReadsTheLinesBeforeTheFirstEmptyOne) {
    WriteBytes(ScratchPath("listitems"), GetParam().file);
    const ListItemsRead read = ReadListItems(m_scratch.path());
    EXPECT_TRUE(read.file.ok());
    EXPECT_EQ(QByteArrayList(read.images), GetParam().images);
    // A list from memory follows the same rules as one from the file.
    EXPECT_EQ(QByteArrayList(ListLines(GetParam().file)), GetParam().images);
}

// Lines and line ends across 4096-byte edges, where a read in pages would cut them.
const QByteArray kLongLine(5000, 'x');
// 4095 bytes and a CRLF put the CR last in the first 4096-byte block and the LF first in the next.
const QByteArray kLineWithCrAtBufferEnd(4095, 'y');
// 4094 bytes and a CRLF fill exactly 4096, so the empty line opens the second block.
const QByteArray kLineEndingAtBufferEnd(4094, 'w');
// A last line of 9000 bytes spans three blocks and has no line end.
const QByteArray kLongLastLine(9000, 'v');

INSTANTIATE_TEST_SUITE_P(
    LineRules, ListItemsLinesTest,
    ::testing::Values(ListCase{"CrLf", "a.gif\r\nb.gif\r\n", {"a.gif", "b.gif"}},
                      ListCase{"BareLf", "a.gif\nb.gif\n", {"a.gif", "b.gif"}},
                      ListCase{"EmptyLineEndsTheList", "a.gif\r\n\r\nb.gif\r\n", {"a.gif"}},
                      ListCase{"EmptyFirstLine", "\r\na.gif\r\n", {}},
                      ListCase{"LastLineWithoutLineEnd", "a.gif\r\nb.gif", {"a.gif", "b.gif"}},
                      ListCase{"EmptyFile", "", {}},
                      ListCase{"LineLongerThanTheBuffer", kLongLine + "\r\nz", {kLongLine, "z"}},
                      ListCase{"CrLfSplitByTheBuffer",
                               kLineWithCrAtBufferEnd + "\r\nz\r\n",
                               {kLineWithCrAtBufferEnd, "z"}},
                      ListCase{"EmptyLineStartsTheSecondBuffer",
                               kLineEndingAtBufferEnd + "\r\n\r\nafter\r\n",
                               {kLineEndingAtBufferEnd}},
                      ListCase{"LongLastLineWithoutLineEnd", kLongLastLine, {kLongLastLine}}),
    CaseName());

// The texts are views into the list's bytes, which every copy keeps alive.
TEST(ListLines, TextsOutliveTheBytesTheyWereReadFrom) {
    // ListLines keeps views into the bytes it was given; the copy taken inside the block must
    // still read the same after bytes is overwritten and destroyed.
    ImageTexts copy;
    {
        QByteArray bytes = "a.gif\r\nbb.gif\n";
        const ImageTexts lines = ListLines(bytes);
        bytes.fill('x');
        copy = lines;
    }
    EXPECT_EQ(QByteArrayList(copy), (QByteArrayList{"a.gif", "bb.gif"}));
    // TextBytes counts the texts without their line ends: 5 for a.gif and 6 for bb.gif make 11.
    EXPECT_EQ(copy.TextBytes(), 11);
}

// A speed file's content and the delay it must read as.
struct SpeedCase {
    const char* name;
    QByteArray file;
    QByteArray delay;
};

class SpeedLineTest : public ScratchDirTest, public ::testing::WithParamInterface<SpeedCase> {};

// The delay is the first line without its CR or LF, an empty file gives an empty delay, and
// reading leaves the file in place.
TEST_P(SpeedLineTest, ReadsTheFirstLine) {
    WriteBytes(ScratchPath("speed"), GetParam().file);
    const SpeedRead read = ReadSpeed(m_scratch.path());
    EXPECT_TRUE(read.file.ok());
    EXPECT_EQ(read.delay, GetParam().delay);
    EXPECT_TRUE(QFile::exists(ScratchPath("speed")));
}

INSTANTIATE_TEST_SUITE_P(LineRules, SpeedLineTest,
                         ::testing::Values(SpeedCase{"DigitsAlone", "2000", "2000"},
                                           SpeedCase{"CrLfAfterDigits", "500\r\n", "500"},
                                           SpeedCase{"LfAfterDigits", "3000\n", "3000"},
                                           SpeedCase{"SecondLineIgnored", "1000\r\n4000", "1000"},
                                           SpeedCase{"EmptyFile", "", ""}),
                         CaseName());

} // namespace

namespace {

// A launcher may start the wizard in a folder it may not write, such as /.
TEST_F(ScratchFilesTest, UnwritableStartFolderKeepsTheFilesInTheRuntimeFolder) {
    // The folder that XDG_RUNTIME_DIR will name is made inside the output folder.
    const QString runtime = OutputPath(u"runtime"_s);
    ASSERT_TRUE(QDir().mkdir(runtime));
    // The start folder becomes 0555, readable but not writable, and the folders around it 0777 so
    // that an unprivileged user can reach and write the runtime folder.
    for (const QString& dir : {m_output.path(), runtime, m_scratch.path()})
        ASSERT_EQ(
            ::chmod(QFile::encodeName(dir).constData(), dir == m_scratch.path() ? 0555 : 0777), 0);
    const QString start = m_scratch.path();

    // Without root this runs in the test's own process: give back its folder and variable.
    const QString previousDir = QDir::currentPath();
    const QByteArray previousRuntime = qgetenv("XDG_RUNTIME_DIR");
    // An empty optional result fails the test at the ASSERT below.
    const std::optional<FileResult> result = RunUnprivileged([&] {
        // The writer and reader are called with no folder, so they must decide from the current
        // folder and the environment where the files go.
        if (::chdir(QFile::encodeName(start).constData()) != 0)
            return FileResult::FromErrno(start, errno);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        FileResult outcome = WriteListItems({"a.gif"});
        if (outcome.ok()) {
            const ListItemsRead read = ReadListItems();
            // A read that succeeds with the wrong list is turned into a failure, with EmptyList as
            // its error.
            outcome = QByteArrayList(read.images) == QByteArrayList{"a.gif"}
                          ? read.file
                          : FileResult::Failure({}, FileError::EmptyList);
        }
        QDir::setCurrent(previousDir);
        qputenv("XDG_RUNTIME_DIR", previousRuntime);
        return outcome;
    });

    // Write permission comes back to the start folder before any assertion can end the test.
    ASSERT_EQ(::chmod(QFile::encodeName(start).constData(), 0700), 0);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok()) << "errno " << result->systemError;
    // The list lands in a subfolder of the runtime folder, and nothing is left in the start
    // folder.
    EXPECT_EQ(ReadBytes(runtime + u"/kinetara/listitems"_s), "a.gif\r\n");
    EXPECT_FALSE(QFile::exists(ScratchPath("listitems")));
}

} // namespace
