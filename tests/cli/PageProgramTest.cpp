/*
 * Runs the built page program as a separate process through QProcess, giving it arguments,
 * standard input and an environment, and checks its exit status, the bytes it writes to standard
 * output and error, and the files it leaves behind. The tests cover reading a list from standard
 * input, usage errors, the warning given when no display is found, the choice of language from the
 * locale variables, and pages that are the same bytes in every language. One test kills a run that
 * makes web copies, and runs another under a file-size limit, and then compares every file in the
 * folder, by digest, with what the last finished run left.
 */
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <map>
#include <signal.h>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// status is -1 when the program did not finish normally in time; errors are still kept then.
struct Finished {
    int status;
    QByteArray output;
    QByteArray errors;
};

// The input is written and the write channel closed before waiting, so a program reading "--list
// -" sees the end of its input.
Finished
RunProgram(const QStringList& arguments, const QByteArray& input,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KINETARA_PAGE_PROGRAM), arguments);
    program.write(input);
    program.closeWriteChannel();
    // A run that takes more than 30 seconds or crashes returns -1 with no output, so a following
    // status check fails.
    if (!program.waitForFinished(30'000) || program.exitStatus() != QProcess::NormalExit)
        return {-1, {}, program.readAllStandardError()};
    return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
}

TEST(PageProgramTest, ReadsTheListFromStandardInputAndExitsWithTheStatus) {
    const QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    // The list on standard input has a CRLF ending, which must not end up in the first address.
    const Finished written = RunProgram({u"-o"_s, page, u"--list"_s, u"-"_s},
                                        "http://example.org/a.gif\r\nhttp://example.org/b.gif\n");
    EXPECT_EQ(written.status, 0) << written.errors.constData();
    EXPECT_TRUE(written.errors.isEmpty());
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains(
        "new Array ('http://example.org/a.gif','http://example.org/b.gif')"));

    // Without -o the program exits with 2, and its one error line ends with a hint to use --help.
    const Finished usage = RunProgram({u"--list"_s, u"-"_s}, {});
    EXPECT_EQ(usage.status, 2);
    EXPECT_TRUE(usage.errors.startsWith("kinetara-page: ") && usage.errors.endsWith("--help)\n"))
        << usage.errors.constData();
}

// Opening needs a display; without one the page is still written and kept,
// and the warning is in the user's language.
TEST(PageProgramTest, SaysWhyItCannotOpenThePageWithoutADisplay) {
    const struct {
        const char* language;
        QByteArray warning;
    } cases[] = {
        {"en", "kinetara-page: warning: cannot open a window: no display found "
               "(DISPLAY and WAYLAND_DISPLAY are unset)\n"},
        {"de", "kinetara-page: Warnung: Es kann kein Fenster geöffnet werden: keine Anzeige "
               "gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)\n"},
    };
    for (const auto& languageCase : cases) {
        SCOPED_TRACE(languageCase.language);
        const QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("page.htm"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // All the variables a platform plugin could use to find a display are removed, whatever
        // the machine running the test has set.
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(u"LANGUAGE"_s, QString::fromLatin1(languageCase.language));
        environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s); // the warning's bytes
        const Finished finished =
            RunProgram({u"-o"_s, page, u"--open"_s, u"--address"_s, u"http://example.org/a.gif"_s,
                        u"--address"_s, u"http://example.org/b.gif"_s},
                       {}, environment);
        // Opening fails, yet the status is 0 and the page exists.
        EXPECT_EQ(finished.status, 0);
        EXPECT_EQ(finished.errors, languageCase.warning);
        EXPECT_TRUE(QFile::exists(page));
    }
}

// Every file under dir by its path there, hidden ones too, with a digest of its bytes.
std::map<std::string, std::string> FilesUnder(const QString& dir) {
    // The map is ordered by path, so two calls over unchanged trees compare equal; SHA-1 of the
    // bytes catches a changed file, and "unreadable" takes the place of a file that cannot be
    // opened.
    std::map<std::string, std::string> files;
    QDirIterator entries(dir, QDir::Files | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        QFile file(entries.next());
        files[QDir(dir).relativeFilePath(file.fileName()).toStdString()] =
            file.open(QIODevice::ReadOnly)
                ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1)
                      .toHex()
                      .toStdString()
                : "unreadable";
    }
    return files;
}

// A run killed while it makes copies, and one that runs out of room, leave the
// page and the copies of the run before them whole; the next run clears what
// the killed one left.
TEST(PageProgramTest, StoppedCopiesLeaveTheOldPageAndCopies) {
    const QTemporaryDir dir;
    QStringList arguments = {u"-o"_s, dir.filePath(u"show.htm"_s), u"--web-copies"_s, u"200"_s};
    // The gradient keeps the JPEG files from compressing to almost nothing, so 40 copies take long
    // enough to be caught in progress.
    QImage photo(1600, 1200, QImage::Format_RGB32);
    QPainter painter(&photo);
    painter.fillRect(photo.rect(), QLinearGradient(0, 0, 1600, 1200));
    painter.end();
    for (int index = 0; index < 40; ++index) {
        arguments.append(dir.filePath(u"photo-%1.jpg"_s.arg(index)));
        ASSERT_TRUE(photo.save(arguments.last(), "jpeg", 90));
    }
    const Finished first = RunProgram(arguments, {});
    ASSERT_EQ(first.status, 0) << first.errors.constData();
    const auto before = FilesUnder(dir.path());
    // Index 3 holds the value after "--web-copies", so raising it from 200 to 1500 makes every
    // copy differ from those of the first run.
    arguments[3] = u"1500"_s; // every copy made again, each from the whole picture

    QProcess killed;
    killed.start(QStringLiteral(KINETARA_PAGE_PROGRAM), arguments);
    ASSERT_TRUE(killed.waitForStarted());
    // The run is killed once a hidden ".show-pictures.*" folder appears, polling every half
    // millisecond, or when the program has already stopped.
    const QStringList staging = {u".show-pictures.*"_s};
    while (QDir(dir.path()).entryList(staging, QDir::Dirs | QDir::Hidden).isEmpty() &&
           killed.state() == QProcess::Running)
        QThread::usleep(500);
    ::kill(pid_t(killed.processId()), SIGKILL);
    killed.waitForFinished();
    // CrashExit shows that the kill arrived while the program was still running.
    ASSERT_EQ(killed.exitStatus(), QProcess::CrashExit) << "the run ended before its kill";
    auto left = FilesUnder(dir.path());
    // rfind with position 0 tests for the prefix, so only what is inside the killed run's staging
    // folder is left out of the comparison.
    for (auto file = left.begin(); file != left.end();)
        file = file->first.rfind(".show-pictures.", 0) == 0 ? left.erase(file) : std::next(file);
    EXPECT_EQ(left, before);

    // Past 1 KiB a file cannot grow: a copy fails as on a full disk.
    QProcess full;
    QProcessEnvironment english = QProcessEnvironment::systemEnvironment();
    english.insert(u"LC_ALL"_s, u"C.UTF-8"_s); // the system's reason, in English
    english.insert(u"LANGUAGE"_s, u"en"_s);
    full.setProcessEnvironment(english);
    // trap '' XFSZ makes a write past the limit fail with "File too large" instead of ending the
    // process; the program and its arguments reach exec through "$@", with "bash" taken as $0.
    full.start(u"bash"_s, QStringList{u"-c"_s, u"trap '' XFSZ; ulimit -f 1; exec \"$@\""_s,
                                      u"bash"_s, QStringLiteral(KINETARA_PAGE_PROGRAM)} +
                              arguments);
    ASSERT_TRUE(full.waitForFinished(60'000));
    // A failed copy gives status 1.
    EXPECT_EQ(full.exitCode(), 1);
    EXPECT_TRUE(full.readAllStandardError().contains("File too large"));
    // No staging entries are dropped here, so the equality also shows this run cleared what the
    // killed run left.
    EXPECT_EQ(FilesUnder(dir.path()), before);
}

} // namespace

// The user's languages, in the order Qt reads them; English is the texts' own,
// and a language with no translation gives way to the next.
TEST(PageProgramTest, SpeaksTheFirstLanguageOfTheUserThatItHas) {
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> variables;
        const char* firstWord;
    } cases[] = {
        {"LANGUAGE", {{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, "Aufruf:"},
        {"LANGUAGE falls through", {{"LANGUAGE", "fr:de"}, {"LANG", "C.UTF-8"}}, "Aufruf:"},
        {"English first", {{"LANGUAGE", "en:de"}, {"LANG", "de_DE.UTF-8"}}, "Usage:"},
        {"no translation", {{"LANGUAGE", "fr"}, {"LANG", "C.UTF-8"}}, "Usage:"},
        {"LC_ALL over LANG", {{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "Aufruf:"},
        {"LC_MESSAGES over LANG",
         {{"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "en_US.UTF-8"}},
         "Aufruf:"},
        {"LANG", {{"LANG", "de_DE.UTF-8"}}, "Aufruf:"},
    };
    for (const auto& languageCase : cases) {
        SCOPED_TRACE(languageCase.name);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // All four variables are cleared first, so only the case's own settings choose the
        // language.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QString::fromLatin1(name));
        for (const auto& [name, value] : languageCase.variables)
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        // "Aufruf:" is the German start of the help and "Usage:" the English one, so the first
        // word shows which language was chosen.
        const Finished help = RunProgram({u"--help"_s}, {}, environment);
        EXPECT_EQ(help.status, 0);
        EXPECT_TRUE(help.output.startsWith(languageCase.firstWord))
            << help.output.left(40).constData();
    }
}

// A page is the same bytes in every language.
TEST(PageProgramTest, WritesTheSamePageInEveryLanguage) {
    const QTemporaryDir dir;
    QByteArrayList pages;
    for (const char* language : {"en", "de"}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"LANGUAGE"_s, QString::fromLatin1(language));
        const QString page = dir.filePath(QString::fromLatin1(language) + u".htm"_s);
        const Finished written =
            RunProgram({u"-o"_s, page, u"--list"_s, u"-"_s}, "a.gif\nüber ä.gif\n", environment);
        ASSERT_EQ(written.status, 0) << written.errors.constData();
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        pages.append(file.readAll());
    }
    EXPECT_FALSE(pages.at(0).isEmpty());
    // The German run must give exactly the same bytes as the English one.
    EXPECT_EQ(pages.at(0), pages.at(1));
}
