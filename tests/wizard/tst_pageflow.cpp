/*
 * Tests the wizard's chain of pages through Qt Test: controls and keys on single pages, and the
 * Next, Back and Cancel paths between them. Most tests arm ModalDriver::OnNext with a handler for
 * the next page of a given type and then press a button on the current page. A handler that must
 * go further arms the following page before pressing, so one chain of pages is walked by nested
 * lambdas. Each test then takes ModalDriver's failures, expects none, and checks values that the
 * handlers wrote through captured references.
 */
#include "ActiveWindow.h"
#include "BorderPage.h"
#include "BorderPageRows.h"
#include "ImagePage.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "ModePage.h"
#include "PageFixture.h"
#include "SavePage.h"
#include "ScratchDirectory.h"
#include "ShellRecorder.h"
#include "SpeedPage.h"
#include "WindowMenu.h"
#include "WizardApp.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Counts pages that are shown, so a test can tell that no earlier page of the
// chain appears again while the chain unwinds.
class ShowCounter : public QObject {
  public:
    // The filter is installed on the application, so events for every object pass through it, not
    // only events for this object.
    ShowCounter() { qApp->installEventFilter(this); }
    // Show events seen on WizardPage objects since construction.
    int shown = 0;

  protected:
    // Returns false each time, so the Show event still reaches the page; the filter only counts.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // qobject_cast yields null for anything that is not a WizardPage, so child controls and
        // other windows are not counted.
        if (event->type() == QEvent::Show && qobject_cast<WizardPage*>(watched))
            ++shown;
        return false;
    }
};

} // namespace

class PageFlowTest : public QObject {
    Q_OBJECT

  private slots:
    void modePageKeepsItsRadioButtonsExclusive() {
        ModePage page;
        auto* automatic = page.ControlAs<QRadioButton>(ModePage::IDC_AUTOMATIC);
        auto* custom = page.ControlAs<QRadioButton>(ModePage::IDC_CUSTOM);
        QVERIFY(automatic->isChecked());
        QVERIFY(!custom->isChecked());
        // The second click on an already checked button must leave it checked.
        custom->click();
        custom->click();
        QVERIFY(custom->isChecked());
        QVERIFY(!automatic->isChecked());
        automatic->click();
        QVERIFY(automatic->isChecked());
        QVERIFY(!custom->isChecked());
    }

    void aClickAnywhereInARadioButtonsRectangleChecksIt() {
        ModePage page;
        page.show();
        auto* custom = page.ControlAs<QRadioButton>(ModePage::IDC_CUSTOM);
        // The click lands 2 pixels inside the right edge at mid-height; for a width of 120 that is
        // x = 118, still within the rectangle.
        QTest::mouseClick(custom, Qt::LeftButton, {},
                          QPoint(custom->width() - 2, custom->height() / 2));
        QVERIFY(custom->isChecked());
        QVERIFY(!page.ControlAs<QRadioButton>(ModePage::IDC_AUTOMATIC)->isChecked());
    }

    void plainLettersActAsAccessLettersOnButtonsOnly() {
        ScratchDirectory scratch;
        ModePage page;
        page.show();
        // QTRY_VERIFY polls until the page becomes the active window, because key events below are
        // sent to its focused widget.
        QTRY_VERIFY(IsActiveWindow(page));
        auto* next = page.ControlAs<QPushButton>(ModePage::IDC_NEXT);
        next->setFocus();
        // With focus on Next, a plain U works as Custom's access letter: it checks Custom and
        // moves focus to it.
        QTest::keyClick(next, Qt::Key_U);
        QVERIFY(page.ControlAs<QRadioButton>(ModePage::IDC_CUSTOM)->isChecked());
        QCOMPARE(QApplication::focusWidget(), page.Control(ModePage::IDC_CUSTOM));

        bool imagePageRan = false;
        ModalDriver::OnNext<ImagePage>([&](ImagePage* image) {
            imagePageRan = true;
            // In the edit box a letter is typed, not taken as Add's access letter.
            auto* edit = image->ControlAs<QLineEdit>(ImagePage::IDC_IMAGE);
            edit->setFocus();
            QTest::keyClicks(edit, QStringLiteral("ab"));
            QCOMPARE(edit->text(), QStringLiteral("ab"));
            image->reject();
        });
        // B is sent to Custom, which now has focus; this opens the image page, the page that Back
        // on the mode page leads to in backMakesAFreshEarlierPage.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B);
        QCOMPARE(ModalDriver::TakeFailures(), QStringList());
        // If the handler never ran, the failure list would also be empty, so this check is what
        // catches a missing page.
        QVERIFY(imagePageRan);
    }

    // An access key clicks its button before the next key is handled: the text
    // typed right after Alt+A is the next row's, not this one's.
    void anAccessKeyClicksBeforeTheKeysTypedAfterIt() {
        ImagePage page;
        page.show();
        QTRY_VERIFY(IsActiveWindow(page));
        auto* edit = page.ControlAs<QLineEdit>(ImagePage::IDC_IMAGE);
        edit->setFocus();
        for (const QString& image : {u"a.gif"_s, u"b.gif"_s}) {
            // Ctrl+A selects what the edit holds, so the typed name replaces it, and each pass
            // adds one row: a.gif, then b.gif.
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, image);
            QTest::keyClick(edit, Qt::Key_A, Qt::AltModifier);
        }
        auto* list = page.ControlAs<QTreeWidget>(ImagePage::IDC_LIST);
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->text(ImagePage::ColumnImage), u"a.gif"_s);
        QCOMPARE(list->topLevelItem(1)->text(ImagePage::ColumnImage), u"b.gif"_s);
    }

    void modePageNextChoosesThePath_data() {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<QString>("nextPage");
        QTest::newRow("automatic") << true << false << "SavePage";
        QTest::newRow("custom") << false << true << "SpeedPage";
        // With neither radio button checked, Next takes the same path as Automatic.
        QTest::newRow("neither") << false << false << "SavePage";
    }
    void modePageNextChoosesThePath() {
        QFETCH(bool, automatic);
        QFETCH(bool, custom);
        QFETCH(QString, nextPage);
        ModePage page;
        page.ControlAs<QRadioButton>(ModePage::IDC_AUTOMATIC)->setChecked(automatic);
        page.ControlAs<QRadioButton>(ModePage::IDC_CUSTOM)->setChecked(custom);
        QString ran;
        // OnNextModal takes whatever page opens; its class name is recorded so that each row can
        // compare it with a string.
        ModalDriver::OnNextModal([&](QWidget* next) {
            ran = QString::fromLatin1(next->metaObject()->className());
            if (auto* save = qobject_cast<SavePage*>(next)) {
                // On the automatic path with Responsive left unchecked, the save request has no
                // look and asks for the Classic page.
                QVERIFY(!save->Request().look);
                QCOMPARE(save->Request().page, PageKind::Classic);
            }
            // Rejecting the opened page lets the test go on to read what the handler recorded.
            static_cast<QDialog*>(next)->reject();
        });
        Press(&page, ModePage::IDC_NEXT);
        QCOMPARE(ModalDriver::TakeFailures(), QStringList());
        QCOMPARE(ran, nextPage);
        // The mode page hides itself once it has moved on to the next page.
        QVERIFY(page.isHidden());
    }

    // The responsive page, chosen on the mode page, reaches Finish on either
    // path, and a Back on the custom path keeps it.
    void theResponsivePageReachesFinish_data() {
        QTest::addColumn<bool>("custom");
        QTest::newRow("automatic") << false;
        QTest::newRow("custom, by way of Back") << true;
    }
    // Custom path: mode, speed, border, Back, speed, border, save; the Responsive choice must
    // survive the trip back to the speed page.
    void theResponsivePageReachesFinish() {
        QFETCH(bool, custom);
        ModePage page;
        auto* responsive = page.ControlAs<QCheckBox>(ModePage::IDC_RESPONSIVE);
        QVERIFY(!responsive->isChecked());
        // The check box must carry an accessible description.
        QVERIFY(!responsive->accessibleDescription().isEmpty());
        responsive->setChecked(true);
        page.ControlAs<QRadioButton>(ModePage::IDC_AUTOMATIC)->setChecked(!custom);
        page.ControlAs<QRadioButton>(ModePage::IDC_CUSTOM)->setChecked(custom);
        // Stays empty if the save page is never reached, so that case fails the final compare.
        std::optional<PageKind> reached;
        const auto save = [&](SavePage* save) {
            reached = save->Request().page;
            save->reject();
        };
        // Fills every row's box with the same colour; a row whose control does not come back as a
        // QLineEdit is skipped.
        const auto border = [&](BorderPage* border) {
            for (const BorderPageRow& row : kBorderPageRows)
                if (auto* box = border->ControlAs<QLineEdit>(row.box))
                    box->setText(u"navy"_s);
            // The save handler is armed before Next is pressed, because pressing is what opens the
            // save page.
            ModalDriver::OnNext<SavePage>(save, border);
            Press(border, BorderPage::IDC_NEXT);
        };
        // Handlers are declared in reverse order of the walk, since each one captures the handler
        // for the page after it.
        const auto secondSpeed = [&](SpeedPage* speed) {
            ModalDriver::OnNext<BorderPage>(border, speed);
            Press(speed, SpeedPage::IDC_NEXT);
        };
        const auto firstBorder = [&](BorderPage* border) {
            ModalDriver::OnNext<SpeedPage>(secondSpeed, border);
            Press(border, BorderPage::IDC_BACK);
        };
        ScratchDirectory scratch;
        if (custom)
            ModalDriver::OnNext<SpeedPage>(
                [&](SpeedPage* speed) {
                    ModalDriver::OnNext<BorderPage>(firstBorder, speed);
                    Press(speed, SpeedPage::IDC_NEXT);
                },
                &page);
        else
            ModalDriver::OnNext<SavePage>(save, &page);
        Press(&page, ModePage::IDC_NEXT);
        const QStringList failures = ModalDriver::TakeFailures();
        // On failure, all recorded messages are joined one per line into the test's message.
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
        QCOMPARE(reached, std::optional(PageKind::Responsive));
    }

    void backMakesAFreshEarlierPage() {
        // Save page -> Back -> a new mode page with Automatic checked -> Back ->
        // a new, empty image list page.
        SavePage save;
        bool modeWasFresh = false;
        int imageRows = -1;
        ModalDriver::OnNext<ModePage>([&](ModePage* mode) {
            // A freshly built mode page starts with Automatic checked, as
            // modePageKeepsItsRadioButtonsExclusive also shows.
            modeWasFresh = mode->ControlAs<QRadioButton>(ModePage::IDC_AUTOMATIC)->isChecked();
            ModalDriver::OnNext<ImagePage>(
                [&](ImagePage* image) {
                    imageRows =
                        image->ControlAs<QTreeWidget>(ImagePage::IDC_LIST)->topLevelItemCount();
                    // The image page's window menu holds exactly three actions.
                    QCOMPARE(image->findChild<WindowMenu*>()->actions().size(), 3);
                    image->reject();
                },
                mode);
            Press(mode, ModePage::IDC_BACK);
        });
        Press(&save, SavePage::IDC_BACK);
        QCOMPARE(ModalDriver::TakeFailures(), QStringList());
        QVERIFY(modeWasFresh);
        // imageRows starts at -1, so if the handler never ran this compare fails rather than
        // passing by accident.
        QCOMPARE(imageRows, 0);
    }

    void speedPageBackLeadsToAFreshModePage() {
        SpeedPage speed;
        bool automaticChecked = false;
        ModalDriver::OnNext<ModePage>([&](ModePage* mode) {
            automaticChecked = mode->ControlAs<QRadioButton>(ModePage::IDC_AUTOMATIC)->isChecked();
            mode->reject();
        });
        Press(&speed, SpeedPage::IDC_BACK);
        QCOMPARE(ModalDriver::TakeFailures(), QStringList());
        QVERIFY(automaticChecked);
    }

    void endingAnyPageEndsTheWholeWizard_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel button") << "cancel";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close box") << "close";
    }
    // Pages shown in order: image 1, mode 2, save 3, mode 4, save 5, so shownWhenEnded must be 5.
    // The end counter equalling it means no page is shown again while the chain unwinds.
    void endingAnyPageEndsTheWholeWizard() {
        // Image list, Next, mode, Next, save, Back, mode, Next, save: then end it there.
        QFETCH(QString, how);
        ScratchDirectory scratch;
        ShellRecorder shell;
        ShowCounter counter;
        int shownWhenEnded = -1;
        const auto endSavePage = [&](SavePage* save) {
            // Taken before the page is ended, so any page shown after this point makes the two
            // counts differ.
            shownWhenEnded = counter.shown;
            if (how == u"cancel"_s)
                Press(save, SavePage::IDC_CANCEL);
            else if (how == u"escape"_s)
                QTest::keyClick(save, Qt::Key_Escape);
            else
                save->close();
        };
        const auto secondMode = [&](ModePage* mode) {
            ModalDriver::OnNext<SavePage>(endSavePage, mode);
            Press(mode, ModePage::IDC_NEXT);
        };
        const auto firstSave = [&](SavePage* save) {
            ModalDriver::OnNext<ModePage>(secondMode, save);
            Press(save, SavePage::IDC_BACK);
        };
        const auto firstMode = [&](ModePage* mode) {
            ModalDriver::OnNext<SavePage>(firstSave, mode);
            Press(mode, ModePage::IDC_NEXT);
        };
        ModalDriver::OnNext<ImagePage>([&](ImagePage* image) {
            auto* path = image->ControlAs<QLineEdit>(ImagePage::IDC_IMAGE);
            for (const char* name : {"a.gif", "b.gif"}) {
                path->setText(QString::fromLatin1(name));
                // Two rows are added before Next, so the list is not empty when the wizard is
                // ended later.
                Press(image, ImagePage::IDC_ADD);
            }
            ModalDriver::OnNext<ModePage>(firstMode, image);
            Press(image, ImagePage::IDC_NEXT);
        });

        // Runs the whole wizard from its first page; the armed handlers drive it until one of them
        // ends it.
        WizardApp().Run();
        QCOMPARE(ModalDriver::TakeFailures(), QStringList());
        QCOMPARE(shownWhenEnded, 5);
        QCOMPARE(counter.shown, shownWhenEnded);
        // Ending the wizard must not have opened anything through the shell.
        QVERIFY(shell.Opened().isEmpty());
        QVERIFY(scratch.Exists(u"listitems"_s)); // kept for nobody, but never half-deleted
        // Loose upper bound on top-level widgets left behind after five pages were shown.
        QVERIFY(QApplication::topLevelWidgets().size() < 10);
    }

    void theWizardRunsFromTheImagePageWithTheProgramsIcon() {
        bool ran = false;
        ModalDriver::OnNext<ImagePage>([&](ImagePage* image) {
            ran = true;
            // The page is shown with a non-null window icon.
            QVERIFY(!image->windowIcon().isNull());
            image->reject();
        });
        WizardApp().Run();
        QVERIFY(ran);
    }
};

// QTEST_MAIN supplies main(); the moc include below is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(PageFlowTest)
#include "tst_pageflow.moc"
