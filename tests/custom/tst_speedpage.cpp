/*
 * Drives the speed page through PageFixture and ModalDriver. It checks the five speeds offered and
 * where the list drops. It checks that Next writes the chosen delay to the scratch "speed" file
 * before the border page opens, and that a failed write or a missing choice shows one message and
 * keeps the page. It also checks that Back opens a new mode page. ModalDriver::OnNext sets a
 * handler for the next modal dialog of a given type, and cleanup fails any test after which the
 * driver holds failures.
 */
#include "BorderPage.h"
#include "DroppedList.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "ModePage.h"
#include "PageFixture.h"
#include "ScratchDirectory.h"
#include "SpeedPage.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace Qt::StringLiterals;

class SpeedPageTest : public QObject {
    Q_OBJECT

  private:
    // The base PageFixture, which holds page, is built before this member, so the combo box lookup
    // sees the finished controls.
    struct Page : PageFixture<SpeedPage> {
        QComboBox* speeds = page.ControlAs<QComboBox>(SpeedPage::IDC_SPEED);
    };

    static QStringList Labels(const QComboBox& combo) {
        QStringList labels;
        for (int row = 0; row < combo.count(); ++row)
            labels.append(combo.itemText(row));
        return labels;
    }

  private slots:
    // Runs after every test, so a failure ModalDriver recorded while the test ran fails that test.
    void cleanup() { QCOMPARE(ModalDriver::TakeFailures(), QStringList()); }

    void opensWithFiveSpeedsAndModerateSelected() {
        Page page;
        QCOMPARE(Labels(*page.speeds), (QStringList{u"Very slow"_s, u"Slow"_s, u"Moderate"_s,
                                                    u"Fast"_s, u"Very fast"_s}));
        // Index 2 is "Moderate", the default choice.
        QCOMPARE(page.speeds->currentIndex(), 2);
        QVERIFY(!page.speeds->isEditable());
    }

    // Dropped over its box, the list would hide the prompt above it.
    void theDroppedListOpensBelowItsBox() {
        Page page;
        page.page.move(0, 0); // room below on the smallest screen
        page.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.page));
        CheckDroppedList(*page.speeds, SpeedPage::IDD, SpeedPage::IDC_SPEED);
    }

    void nextWritesTheDelayThenRunsTheBorderPage_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QByteArray>("earlierFile");
        QTest::addColumn<QByteArray>("delay");
        // longer has more bytes than any delay written. The rows that start from it show the file
        // is replaced as a whole: "500" written over it must leave none of the old bytes behind.
        const QByteArray longer = "4000\r\n9999";
        QTest::newRow("very slow") << 0 << QByteArray() << QByteArray("4000");
        QTest::newRow("slow") << 1 << longer << QByteArray("3000");
        QTest::newRow("moderate") << 2 << QByteArray() << QByteArray("2000");
        QTest::newRow("fast") << 3 << longer << QByteArray("1000");
        QTest::newRow("very fast over a longer file") << 4 << longer << QByteArray("500");
    }
    void nextWritesTheDelayThenRunsTheBorderPage() {
        QFETCH(int, position);
        QFETCH(QByteArray, earlierFile);
        QFETCH(QByteArray, delay);
        ScratchDirectory scratch;
        if (!earlierFile.isEmpty())
            scratch.Write(u"speed"_s, earlierFile);
        Page page;
        page.page.show();
        page.speeds->setCurrentIndex(position);
        QByteArray fileWhenBorderPageRan;
        // The handler reads the file while the border page is open, which shows the write came
        // before that page ran; rejecting the page ends its modal run.
        ModalDriver::OnNext<BorderPage>([&](BorderPage* border) {
            fileWhenBorderPageRan = scratch.Read(u"speed"_s);
            border->reject();
        });
        page.Press(SpeedPage::IDC_NEXT);
        QCOMPARE(ModalDriver::TakeFailures(), QStringList());
        QCOMPARE(fileWhenBorderPageRan, delay);
        // The speed page ends accepted and hidden once Next has handed over, even though the
        // border page was rejected.
        QCOMPARE(page.page.result(), int(QDialog::Accepted));
        QVERIFY(page.page.isHidden());
    }

    void aFailedWriteIsReportedAndThePageStays() {
        ScratchDirectory scratch;
        // A directory named "speed" takes the file's place, so writing the file fails.
        QVERIFY(QDir(scratch.Path()).mkdir(u"speed"_s));
        MessageRecorder messages;
        Page page;
        page.page.show();
        // Queued before the press, so it still runs if a modal page opens and Press does not
        // return.
        QTimer::singleShot(0, &ModalDriver::CloseAllModals); // closes a page that must not open
        page.Press(SpeedPage::IDC_NEXT);
        QCoreApplication::processEvents();
        QCOMPARE(messages.Messages().size(), 1);
        QVERIFY(messages.Messages().constFirst().contains(scratch.FilePath(u"speed"_s)));
        QCOMPARE(page.page.result(), 0);
        QVERIFY(page.page.isVisible());
        // The selection stays at the default after the failed write.
        QCOMPARE(page.speeds->currentIndex(), 2);
    }

    void nextWithoutASpeedAsksForOne() {
        ScratchDirectory scratch;
        MessageRecorder messages;
        Page page;
        // Index -1 leaves no speed chosen.
        page.speeds->setCurrentIndex(-1);
        page.Press(SpeedPage::IDC_NEXT);
        QCOMPARE(messages.Messages(), QStringList{u"Please choose the speed. "_s});
        // Nothing is written when no speed is chosen.
        QVERIFY(!scratch.Exists(u"speed"_s));
        QCOMPARE(page.page.result(), 0);
    }

    void backRunsAFreshModePage() {
        ScratchDirectory scratch;
        Page page;
        page.page.show();
        bool automaticChecked = false;
        ModalDriver::OnNext<ModePage>([&](ModePage* mode) {
            automaticChecked = mode->ControlAs<QRadioButton>(ModePage::IDC_AUTOMATIC)->isChecked();
            mode->reject();
        });
        page.Press(SpeedPage::IDC_BACK);
        QCOMPARE(ModalDriver::TakeFailures(), QStringList());
        // A checked "automatic" button shows the mode page started from its own defaults.
        QVERIFY(automaticChecked);
        QVERIFY(!scratch.Exists(u"speed"_s));
        QCOMPARE(page.page.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(SpeedPageTest)
#include "tst_speedpage.moc"
