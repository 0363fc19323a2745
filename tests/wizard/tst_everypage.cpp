/*
 * Runs the checks common to the five wizard pages off one table of PageCase rows. Each data
 * function expands the table into one row per page and per focus place, or per way of ending the
 * page. Each test builds a fresh page from the row's factory, shows it and waits for it to be the
 * active window. The Enter test counts every button's clicks by its "controlId" property and
 * records message boxes; the other test checks the dialog's result. init gives every test a fresh
 * scratch directory, and cleanup fails any test that left failures recorded by ModalDriver.
 */
#include "ActiveWindow.h"
#include "BorderPage.h"
#include "ImagePage.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "ModePage.h"
#include "PageFixture.h"
#include "SavePage.h"
#include "ScratchDirectory.h"
#include "ShellRecorder.h"
#include "SpeedPage.h"
#include "Strings.h"

#include <QAbstractButton>
#include <QtTest>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// What every page does alike: Enter presses its forward button wherever the
// focus is, and Cancel, Escape and the close box end it.
namespace {

struct PageCase {
    const char* name;
    // A factory rather than a page, so each data row gets a page of its own, destroyed with the
    // unique_ptr when the test ends.
    std::function<std::unique_ptr<WizardPage>()> make;
    int forward;
    int cancel;             // 0: the page has no Cancel button
    QList<int> focusPlaces; // controls Enter is tried in
    // What pressing the forward button on a fresh page shows: a message, or
    // (when empty) the next page.
    std::optional<StringId> message;
};

template <typename Page> std::unique_ptr<WizardPage> Make() {
    return std::make_unique<Page>();
}

// Built once, on first use, and shared by the data functions and the tests, which find their case
// by its index in this list.
const QList<PageCase>& Pages() {
    static const QList<PageCase> pages = {
        {"image list",
         Make<ImagePage>,
         ImagePage::IDC_NEXT,
         0,
         {ImagePage::IDC_IMAGE, ImagePage::IDC_ADD, ImagePage::IDC_LIST},
         IDS_NEED_TWO},
        {"mode",
         Make<ModePage>,
         ModePage::IDC_NEXT,
         ModePage::IDC_CANCEL,
         {ModePage::IDC_NEXT, ModePage::IDC_BACK, ModePage::IDC_CANCEL},
         std::nullopt},
        {"speed",
         Make<SpeedPage>,
         SpeedPage::IDC_NEXT,
         SpeedPage::IDC_CANCEL,
         {SpeedPage::IDC_SPEED, SpeedPage::IDC_BACK, SpeedPage::IDC_CANCEL},
         std::nullopt},
        {"border",
         Make<BorderPage>,
         BorderPage::IDC_NEXT,
         BorderPage::IDC_CANCEL,
         {BorderPage::IDC_TD_LEFT_COLOR, BorderPage::IDC_TABLE_LEFT_SIZE,
          BorderPage::IDC_PICK_TABLE_BACKGROUND, BorderPage::IDC_SAMPLE_COLORS,
          BorderPage::IDC_BACK},
         IDS_FILL_ALL},
        {"save",
         Make<SavePage>,
         SavePage::IDC_FINISH,
         SavePage::IDC_CANCEL,
         {SavePage::IDC_PATH, SavePage::IDC_BACK, SavePage::IDC_CANCEL},
         IDS_NEED_PATH},
    };
    return pages;
}

} // namespace

class EveryPageTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { m_scratch.emplace(); }
    // TakeFailures also clears the list, so a failure from a queued step fails this test and not
    // the next one.
    void cleanup() {
        QCOMPARE(ModalDriver::TakeFailures(), QStringList());
        m_scratch.reset();
    }

    void enterPressesTheForwardButtonWhereverTheFocusIs_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("focused");
        for (int page = 0; page < Pages().size(); ++page) {
            // The image list, for example, gives three rows, one for each of its focus places,
            // named by the control's id.
            for (const int focused : Pages().at(page).focusPlaces)
                QTest::addRow("%s, focus on %d", Pages().at(page).name, focused) << page << focused;
        }
    }
    void enterPressesTheForwardButtonWhereverTheFocusIs() {
        QFETCH(int, page);
        QFETCH(int, focused);
        const PageCase& c = Pages().at(page);
        MessageRecorder messages;
        ShellRecorder shell;
        const std::unique_ptr<WizardPage> tested = c.make();
        tested->show();
        QTRY_VERIFY(IsActiveWindow(*tested));

        // Every button counts its presses: only the forward button may be pressed.
        QMap<int, int> presses;
        for (QAbstractButton* button : tested->findChildren<QAbstractButton*>()) {
            const int id = button->property("controlId").toInt();
            connect(button, &QAbstractButton::clicked, tested.get(),
                    [&presses, id] { ++presses[id]; });
        }
        QWidget* focus = tested->Control(focused);
        focus->setFocus();
        // Return and the keypad's Enter each press the forward button once, so a passing row
        // counts two presses.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            // A page that goes on opens the next page modally, and the key's click does not return
            // until that page ends. A step that rejects it is therefore queued first, with the
            // tested page as the one to pass over.
            if (!c.message)
                ModalDriver::OnNextModal(
                    [](QWidget* next) { static_cast<QDialog*>(next)->reject(); }, tested.get());
            QTest::keyClick(focus, key);
            if (!c.message) // the next page ended the page: show it again for the second key
                tested->show();
        }

        // The map may hold only the forward button, so a key that also pressed Back or Cancel
        // fails here.
        QCOMPARE(presses, (QMap<int, int>{{c.forward, 2}}));
        if (c.message) {
            // One message per key, with the page still open behind it.
            QCOMPARE(messages.Messages(), QStringList(2, LoadString(*c.message)));
            QVERIFY(tested->isVisible());
        } else {
            QCOMPARE(messages.Messages(), QStringList());
        }
        // Neither key may hand anything to the shell.
        QVERIFY(shell.Opened().isEmpty());
    }

    void cancelEscapeAndTheCloseBoxEndThePage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("way");
        // The image list has no Cancel button, so the five pages give 4 Cancel rows, 5 Escape rows
        // and 5 close-box rows: 14 in all.
        for (int page = 0; page < Pages().size(); ++page) {
            const char* name = Pages().at(page).name;
            if (Pages().at(page).cancel)
                QTest::addRow("%s, Cancel", name) << page << QStringLiteral("Cancel");
            QTest::addRow("%s, Escape", name) << page << QStringLiteral("Escape");
            QTest::addRow("%s, close box", name) << page << QStringLiteral("close box");
        }
    }
    void cancelEscapeAndTheCloseBoxEndThePage() {
        QFETCH(int, page);
        QFETCH(QString, way);
        const PageCase& c = Pages().at(page);
        const std::unique_ptr<WizardPage> tested = c.make();
        tested->show();
        QTRY_VERIFY(IsActiveWindow(*tested));
        if (way == u"Cancel"_s) {
            Press(tested.get(), c.cancel);
        } else if (way == u"Escape"_s) {
            // From inside a control, as a user presses it.
            QWidget* focus = tested->Control(c.focusPlaces.first());
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Escape);
        } else {
            // QWidget::close sends the same close event as the close box, and the page must end
            // rejected by it.
            tested->close();
        }
        QCOMPARE(tested->result(), int(QDialog::Rejected));
        QVERIFY(tested->isHidden());
    }

  private:
    std::optional<ScratchDirectory> m_scratch; // scratch files stay out of the way
};

QTEST_MAIN(EveryPageTest)
#include "tst_everypage.moc"
