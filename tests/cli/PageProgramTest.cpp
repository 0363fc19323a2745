#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Finished {
    int status;
    QByteArray output;
    QByteArray errors;
};

Finished
RunProgram(const QStringList& arguments, const QByteArray& input,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KINETARA_PAGE_PROGRAM), arguments);
    program.write(input);
    program.closeWriteChannel();
    if (!program.waitForFinished(30'000) || program.exitStatus() != QProcess::NormalExit)
        return {-1, {}, program.readAllStandardError()};
    return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
}

TEST(PageProgramTest, ReadsTheListFromStandardInputAndExitsWithTheStatus) {
    const QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    const Finished written = RunProgram({"-o", page, "--list", "-"},
                                        "http://example.org/a.gif\r\nhttp://example.org/b.gif\n");
    EXPECT_EQ(written.status, 0) << written.errors.constData();
    EXPECT_TRUE(written.errors.isEmpty());
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains(
        "new Array ('http://example.org/a.gif','http://example.org/b.gif')"));

    const Finished usage = RunProgram({"--list", "-"}, {});
    EXPECT_EQ(usage.status, 2);
    EXPECT_TRUE(usage.errors.startsWith("kinetara-page: ") && usage.errors.endsWith("--help)\n"))
        << usage.errors.constData();
}

// Opening needs a display; without one the page is still written and kept.
TEST(PageProgramTest, SaysWhyItCannotOpenThePageWithoutADisplay) {
    const QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    const Finished finished =
        RunProgram({"-o", page, "--open", "--address", "http://example.org/a.gif", "--address",
                    "http://example.org/b.gif"},
                   {}, environment);
    EXPECT_EQ(finished.status, 0);
    EXPECT_EQ(finished.errors, "kinetara-page: warning: cannot open a window: no display found "
                               "(DISPLAY and WAYLAND_DISPLAY are unset)\n");
    EXPECT_TRUE(QFile::exists(page));
}

} // namespace
