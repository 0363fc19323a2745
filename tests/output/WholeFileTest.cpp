/*
 * Tests WriteWholeFile and ReplaceEntry when the writing process dies and when the preferred
 * temporary file cannot be used. The killed-write cases let a WriteHooks::whileWriting hook kill a
 * death-test child once the new bytes are written, then compare the folder and the old file with
 * what was there before. The fallback cases set one WriteHooks flag for a whole test through SetUp
 * and TearDown. They check that a replaced page keeps its mode, that a new page gets the umask's
 * mode, and that only the two pages remain.
 */
#include "WholeFile.h"

#include "CaseName.h"
#include "FolderFacts.h"
#include "ScratchDirTest.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// 3000 bytes of old page and 1 MiB of new one (1 << 20 = 1048576 bytes).
const QByteArray kOldPage(3000, 'o');
const QByteArray kNewPage(1 << 20, 'n');

// ReplaceEntry hands back through lockedFd a descriptor it leaves open, or a negative value; the
// wrapper closes it so it fits the write signature the cases share.
FileResult ReplaceScratchEntry(const QString& path, const QByteArray& bytes) {
    int lockedFd = -1;
    FileResult result = ReplaceEntry(path, bytes, lockedFd);
    if (lockedFd >= 0)
        ::close(lockedFd);
    return result;
}

struct KilledWriteCase {
    const char* name;
    std::optional<QByteArray> oldFile;
    FileResult (*write)(const QString& path, const QByteArray& bytes);
};

class KilledWriteTest : public ScratchDirTest,
                        public ::testing::WithParamInterface<KilledWriteCase> {};

// The writer dies with the new bytes written and nothing named yet: the
// folder holds what it held before, and an old file is whole.
TEST_P(KilledWriteTest, LeavesNoTemporaryFileAndTheOldFileWhole) {
    const KilledWriteCase& c = GetParam();
    const QString path = OutputPath(u"show.htm"_s);
    if (c.oldFile)
        WriteBytes(path, *c.oldFile);
    const QStringList before = Entries(m_output.path());

    // The hook is set inside the death-test child only. std::_Exit ends that child with status 0
    // and runs no exit handlers, so a write that never reaches the hook fails the KilledBySignal
    // expectation.
    EXPECT_EXIT(
        {
            WriteHooks::whileWriting = [] { ::raise(SIGKILL); };
            (void)c.write(path, kNewPage);
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(Entries(m_output.path()), before);
    if (c.oldFile) {
        EXPECT_EQ(ReadBytes(path), *c.oldFile);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Writers, KilledWriteTest,
    ::testing::Values(KilledWriteCase{"PageOverAnOldOne", kOldPage, &WriteWholeFile},
                      KilledWriteCase{"NewPage", std::nullopt, &WriteWholeFile},
                      KilledWriteCase{"ScratchFile", QByteArray("a.gif\r\nb.gif\r\n"),
                                      &ReplaceScratchEntry}),
    CaseName());

struct NamedFallbackCase {
    const char* name;
    bool* hook; // set while the case runs
};

class NamedTemporaryFileTest : public ScratchDirTest,
                               public ::testing::WithParamInterface<NamedFallbackCase> {
  protected:
    void SetUp() override {
        ScratchDirTest::SetUp();
        *GetParam().hook = true;
    }
    void TearDown() override { *GetParam().hook = false; }
};

// Where no unnamed file can be made or named, the named temporary file gives
// the same page, mode and folder.
TEST_P(NamedTemporaryFileTest, GivesTheSamePageAndModeAndLeavesNothingBeside) {
    const QString oldPage = OutputPath(u"old.htm"_s);
    // 6000 bytes, so the 1 MiB page replaces a file of another size.
    WriteBytes(oldPage, kOldPage + kOldPage);
    ASSERT_EQ(::chmod(QFile::encodeName(oldPage).constData(), 0640), 0);
    const QString newPage = OutputPath(u"new.htm"_s);

    ASSERT_TRUE(WriteWholeFile(oldPage, kNewPage).ok());
    ASSERT_TRUE(WriteWholeFile(newPage, kNewPage).ok());

    EXPECT_EQ(ReadBytes(oldPage), kNewPage);
    EXPECT_EQ(ReadBytes(newPage), kNewPage);
    EXPECT_EQ(ModeOf(oldPage), mode_t(0640));
    // umask can only be read by setting it, so the old mask goes straight back; with a mask of 022
    // the new page must be 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(ModeOf(newPage), 0666 & ~mask);
    // Both names and nothing else, so no temporary entry is left beside them.
    EXPECT_EQ(Entries(m_output.path()), (QStringList{u"new.htm"_s, u"old.htm"_s}));
}

INSTANTIATE_TEST_SUITE_P(Fallbacks, NamedTemporaryFileTest,
                         ::testing::Values(NamedFallbackCase{"FileSystemWithoutUnnamedFiles",
                                                             &WriteHooks::noUnnamedFiles},
                                           NamedFallbackCase{"NoProcToNameOne",
                                                             &WriteHooks::noProc}),
                         CaseName());

} // namespace
