#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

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
    const Finished written = RunProgram({u"-o"_s, page, u"--list"_s, u"-"_s},
                                        "http://example.org/a.gif\r\nhttp://example.org/b.gif\n");
    EXPECT_EQ(written.status, 0) << written.errors.constData();
    EXPECT_TRUE(written.errors.isEmpty());
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains(
        "new Array ('http://example.org/a.gif','http://example.org/b.gif')"));

    const Finished usage = RunProgram({u"--list"_s, u"-"_s}, {});
    EXPECT_EQ(usage.status, 2);
    EXPECT_TRUE(usage.errors.startsWith("kinetara-page: ") && usage.errors.endsWith("--help)\n"))
        << usage.errors.constData();
}

// Opening needs a display; without one the page is still written and kept.
TEST(PageProgramTest, SaysWhyItCannotOpenThePageWithoutADisplay) {
    const QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    const Finished finished =
        RunProgram({u"-o"_s, page, u"--open"_s, u"--address"_s, u"http://example.org/a.gif"_s,
                    u"--address"_s, u"http://example.org/b.gif"_s},
                   {}, environment);
    EXPECT_EQ(finished.status, 0);
    EXPECT_TRUE(finished.errors.contains("no display found")) << finished.errors.constData();
    EXPECT_TRUE(finished.errors.contains("no program could open it"));
    EXPECT_TRUE(QFile::exists(page));
}

} // namespace
