/*
 * ReadCommandLine turns the program's argument list into an answer: whether the wizard runs, an
 * exit status, text for standard output and standard error, and the display settings named by Qt's
 * own options. The first table checks what the program answers before any window exists. Version
 * and help print and exit with 0, and every wrong argument prints one line to standard error and
 * exits with 2. The second table checks that Qt's options, with one dash or two and with their
 * value after a space or after "=", are taken without a complaint, and that the platform and the X
 * display are picked out of them.
 */
#include "CommandLine.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { SetApplicationIdentity(); }

    // Each row's first argument is the program's name. The output column holds only a prefix of
    // what is printed, and an empty one means nothing may be printed. The error is compared whole.
    void answersBeforeAnyWindow_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("runWizard");
        QTest::addColumn<int>("exitStatus");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");
        QTest::newRow("none") << QStringList{u"kinetara"_s} << true << 0 << u""_s << "";
        QTest::newRow("version") << QStringList{u"kinetara"_s, u"--version"_s} << false << 0
                                 << "kinetara 1.0\n"
                                 << "";
        QTest::newRow("help") << QStringList{u"kinetara"_s, u"--help"_s} << false << 0
                              << "Usage: kinetara [options]"
                              << "";
        QTest::newRow("help with Qt's options")
            << QStringList{u"kinetara"_s, u"--help-all"_s} << false << 0
            << u"Usage: kinetara [options]"_s << "";
        QTest::newRow("unknown option")
            << QStringList{u"kinetara"_s, u"--bogus"_s} << false << 2 << u""_s
            << "kinetara: Unknown option 'bogus'. (see kinetara --help)";
        QTest::newRow("unknown word option")
            << QStringList{u"kinetara"_s, u"-bogus"_s} << false << 2 << u""_s
            << "kinetara: Unknown option 'bogus'. (see kinetara --help)";
        // The "-platform offscreen" pair before it is read without a complaint; only the last
        // option, missing its value, is named.
        QTest::newRow("Qt's option without its value")
            << QStringList{u"kinetara"_s, u"-platform"_s, u"offscreen"_s, u"-style"_s} << false << 2
            << u""_s << "kinetara: option '-style' needs a value (see kinetara --help)";
        // A switch takes no value, so "-reverse=yes" is one unknown option, named without its dash
        // or its value.
        QTest::newRow("a value for Qt's switch")
            << QStringList{u"kinetara"_s, u"-reverse=yes"_s} << false << 2 << u""_s
            << "kinetara: Unknown option 'reverse'. (see kinetara --help)";
        // The program takes no plain arguments, so a file name is refused rather than opened.
        QTest::newRow("a file")
            << QStringList{u"kinetara"_s, u"slides.htm"_s} << false << 2 << u""_s
            << "kinetara: unexpected argument 'slides.htm' (see kinetara --help)";
    }
    void answersBeforeAnyWindow() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, runWizard);
        QFETCH(int, exitStatus);
        QFETCH(QString, output);
        QFETCH(QString, error);
        const CommandLineAnswer answer = ReadCommandLine(arguments);
        QCOMPARE(answer.runWizard, runWizard);
        QCOMPARE(answer.exitStatus, exitStatus);
        // Emptiness is checked apart from the prefix, so a row that expects no output fails when
        // the answer prints anything.
        QCOMPARE(answer.output.isEmpty(), output.isEmpty());
        QVERIFY2(output.isEmpty() || answer.output.startsWith(output), qPrintable(answer.output));
        QCOMPARE(answer.error, error);
        QVERIFY(!answer.error.contains(u'\n'));
    }

    void qtsOwnOptionsAreLeftToQt_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("xDisplay");
        QTest::newRow("platform") << QStringList{u"-platform"_s, u"offscreen"_s} << "offscreen"
                                  << "";
        QTest::newRow("two dashes") << QStringList{u"--platform"_s, u"xcb"_s} << "xcb"
                                    << "";
        QTest::newRow("display") << QStringList{u"-display"_s, u":3"_s} << ""
                                 << ":3";
        QTest::newRow("style, both ways")
            << QStringList{u"-style"_s, u"Fusion"_s, u"-style=Windows"_s} << ""
            << "";
        QTest::newRow("switches and values")
            << QStringList{u"-reverse"_s,       u"-qwindowgeometry"_s,
                           u"640x480+0+0"_s,    u"-stylesheet=look.qss"_s,
                           u"-platformtheme"_s, u"gtk3"_s}
            << ""
            << "";
        // A value that looks like an option is the option's value all the same.
        QTest::newRow("a value with a dash")
            << QStringList{u"-qwindowtitle"_s, u"-help"_s, u"-platform"_s, u"wayland"_s}
            << "wayland"
            << "";
    }
    // Each row's arguments follow the program's name. An empty platform or display means the row
    // names none, and the answer must still run the wizard and print nothing.
    void qtsOwnOptionsAreLeftToQt() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QFETCH(QString, xDisplay);
        const CommandLineAnswer answer = ReadCommandLine(QStringList{u"kinetara"_s} + arguments);
        QVERIFY2(answer.runWizard, qPrintable(answer.error));
        QVERIFY(answer.output.isEmpty());
        QCOMPARE(answer.display.platform, platform);
        QCOMPARE(answer.display.xDisplay, xDisplay);
    }

    // Only --help-all lists Qt's options, under a heading of their own, one to a line and indented
    // by two spaces, with the value's name after an option that takes one, as in "-platform NAME".
    void helpAllListsQtsOptions() {
        const CommandLineAnswer answer =
            ReadCommandLine(QStringList{u"kinetara"_s, u"--help-all"_s});
        QVERIFY2(answer.output.contains(u"\nQt's options:\n"_s), qPrintable(answer.output));
        QVERIFY(answer.output.contains(u"\n  -platform NAME\n"_s));
        QVERIFY(answer.output.contains(u"\n  -reverse\n"_s));
        QVERIFY(!ReadCommandLine(QStringList{u"kinetara"_s, u"--help"_s})
                     .output.contains(u"Qt's options"_s));
    }
};

// A core application without a GUI: the parser is tried on plain lists, and no window or display
// is needed.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
