#include "CommandLine.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { SetApplicationIdentity(); }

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
        QCOMPARE(answer.output.isEmpty(), output.isEmpty());
        QVERIFY2(output.isEmpty() || answer.output.startsWith(output), qPrintable(answer.output));
        QCOMPARE(answer.error, error);
        QVERIFY(!answer.error.contains(u'\n'));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
