/*
 * Tests the border page of a style wizard, a dialog of 12 colour boxes, 8 size lists and a "..."
 * picker button per colour box, through its controls, the modal pages it opens and the messages it
 * shows. Each test builds a fresh Page fixture, drives its controls, and lets ModalDriver::OnNext
 * intercept the next modal dialog (save page, colour picker or speed page) to inspect it and close
 * it. PlaceholderValues splits the produced style block back into its 20 setting values, so single
 * values can be checked without rebuilding the whole style. Every test gets a new scratch
 * directory in init, and cleanup fails the test if ModalDriver collected any failure.
 */
#include "ActiveWindow.h"
#include "BorderPage.h"
#include "BorderPageRows.h"
#include "ColorDialog.h"
#include "ColorNamesPage.h"
#include "CustomStyle.h"
#include "DroppedList.h"
#include "MessageRecorder.h"
#include "Messages.h"
#include "ModalDriver.h"
#include "NoBrowserDesktop.h"
#include "PageFixture.h"
#include "PageTexts.h"
#include "SavePage.h"
#include "ScratchDirectory.h"
#include "ShellRecorder.h"
#include "SpeedPage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The colour boxes and the size lists, in the order of the settings.
QList<int> BoxesOf(SettingKind kind) {
    // Walks every setting place and keeps the box of each whose kind matches, so the result
    // follows the order of kStyleSettings and not of the control numbers.
    QList<int> boxes;
    for (int place = 0; place < kStyleSettingCount; ++place) {
        if (kStyleSettings.at(place).kind == kind)
            boxes.append(kBorderPageRows.at(place).box);
    }
    return boxes;
}
// Built at static initialisation, so both tables must be ready before these lists are; the tests
// below use them for iteration and for indexOf.
const QList<int> kColorBoxIds = BoxesOf(SettingKind::Color);
const QList<int> kSizeListIds = BoxesOf(SettingKind::Size);

// The setting each control of the page gives, by the control's own number.
const struct {
    // The control's raw number, written out so that a wrong number in the page's own tables shows
    // up as a mismatch.
    int id;
    const char* setting;
} kControlSettings[] = {
    {1055, "table-background"},
    {1035, "table-border-left-size"},
    {1056, "table-border-left-color"},
    {1040, "table-border-right-size"},
    {1059, "table-border-right-color"},
    {1042, "table-border-bottom-size"},
    {1060, "table-border-bottom-color"},
    {1038, "table-border-top-size"},
    {1058, "table-border-top-color"},
    {1057, "td-background"},
    {1045, "td-border-left-size"},
    {1061, "td-border-left-color"},
    {1050, "td-border-right-size"},
    {1063, "td-border-right-color"},
    {1052, "td-border-bottom-size"},
    {1064, "td-border-bottom-color"},
    {1048, "td-border-top-size"},
    {1062, "td-border-top-color"},
    {1003, "font-color"},
    {1067, "select-background"},
};

// The texts that stand where IDS_HTML_STYLE_CUSTOM has its placeholders; empty
// when the block does not have that text around them.
QByteArrayList PlaceholderValues(const QByteArray& block) {
    // Cuts the format at each "%s" into its fixed pieces; for a format "a%sb%sc" the frame becomes
    // "a", "b", "c", and the values are what stands between them.
    const QByteArray format = LoadPageText(IDS_HTML_STYLE_CUSTOM);
    QByteArrayList frame;
    qsizetype from = 0;
    // Each step takes the text from the end of the last "%s" up to the next one, then moves past
    // the two characters of the "%s".
    for (qsizetype at; (at = format.indexOf("%s", from)) >= 0; from = at + 2)
        frame.append(format.mid(from, at - from));
    // The text after the last placeholder is the closing piece, possibly empty.
    frame.append(format.mid(from));
    // Twenty placeholders give 21 pieces; any other count, or a block that does not begin and end
    // with the fixed text, gives an empty list.
    if (frame.size() != 21 || !block.startsWith(frame.constFirst()) ||
        !block.endsWith(frame.constLast()))
        return {};
    QByteArrayList values;
    // Values begin right after the opening piece.
    qsizetype cursor = frame.constFirst().size();
    for (qsizetype piece = 1; piece < frame.size(); ++piece) {
        // Each inner piece is searched for from the cursor; the last value instead runs up to
        // where the closing piece starts. Tracing "aXbYc" with frame a, b, c: cursor 1, "b" is
        // found at 2 giving "X", cursor 3, then the end piece starts at 4 giving "Y".
        const qsizetype next = piece + 1 < frame.size() ? block.indexOf(frame.at(piece), cursor)
                                                        : block.size() - frame.constLast().size();
        // A piece that is not found (-1) or that would overlap the last value makes the whole
        // block unreadable.
        if (next < cursor)
            return {};
        values.append(block.mid(cursor, next - cursor));
        cursor = next + frame.at(piece).size();
    }
    return values;
}

} // namespace

class BorderPageTest : public QObject {
    Q_OBJECT

  private:
    // Adds to the shared page fixture the accessors and button presses these tests repeat.
    struct Page : PageFixture<BorderPage> {

        QLineEdit* Box(int id) const { return page.ControlAs<QLineEdit>(id); }
        QComboBox* SizeList(int id) const { return page.ControlAs<QComboBox>(id); }
        // Sets the same text into all 12 colour boxes, in settings order.
        void FillColors(const QString& text) {
            for (const int id : kColorBoxIds)
                Box(id)->setText(text);
        }
        // Reads the colour boxes in the same order as kColorBoxIds, so comparisons line up with
        // FillColors.
        QStringList Colors() const {
            QStringList colors;
            for (const int id : kColorBoxIds)
                colors.append(Box(id)->text());
            return colors;
        }
        // Presses Next and hands back the save page's custom style if it ran.
        std::optional<QByteArray> PressNext() {
            // Stays empty when pressing Next never opens a save page, for example when the page
            // refuses the input.
            std::optional<QByteArray> look;
            // Runs when the save page opens: it must carry the chosen settings, its style block
            // must equal what BuildCustomStyle makes of them, and it is rejected so the test goes
            // on.
            ModalDriver::OnNext<SavePage>([&](SavePage* save) {
                QVERIFY(save->Request().look);
                look = save->Request().styleBlock;
                QCOMPARE(BuildCustomStyle(*save->Request().look), *look);
                save->reject();
            });
            Press(BorderPage::IDC_NEXT);
            return look;
        }
        // Presses a button that must leave the page as it is.
        void PressExpectingToStay(int id) {
            // Queued before Press so that, should Press wrongly open a modal page, that page is
            // closed once the event loop runs instead of blocking the test.
            QTimer::singleShot(0, &ModalDriver::CloseAllModals); // closes a page that must not open
            Press(id);
            // Lets the queued close and any delayed reaction of the page run before the result is
            // read.
            QCoreApplication::processEvents();
            // The page keeps a result of 0 as long as it has not been accepted.
            QCOMPARE(page.result(), 0);
        }
    };

  private slots:
    // Qt then uses test locations for the standard paths, so files the page writes stay apart from
    // the user's.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { m_scratch.emplace(); }
    void cleanup() {
        // The scratch directory goes away before the failure check, so it is removed even when the
        // check fails.
        m_scratch.reset();
        QCOMPARE(ModalDriver::TakeFailures(), QStringList());
    }

    void opensWithEmptyBoxesAndTheThinnestBorders() {
        Page page;
        page.page.show();
        QTRY_VERIFY(IsActiveWindow(page.page));
        // A fresh page shows all 12 colour boxes empty.
        QCOMPARE(page.Colors(), QStringList(12, QString()));
        const QStringList sizes{u"0.1cm"_s, u"0.2cm"_s, u"0.3cm"_s, u"0.4cm"_s, u"0.5cm"_s,
                                u"0.6cm"_s, u"0.7cm"_s, u"0.8cm"_s, u"0.9cm"_s, u"1cm"_s};
        // Every size list offers the same ten sizes, starts on the first and takes no typed text.
        for (const int id : kSizeListIds) {
            QComboBox* list = page.SizeList(id);
            QStringList offered;
            for (int row = 0; row < list->count(); ++row)
                offered.append(list->itemText(row));
            QCOMPARE(offered, sizes);
            QCOMPARE(list->currentText(), QStringLiteral("0.1cm"));
            QVERIFY(!list->isEditable());
        }
        // The font colour box has the focus when the page opens.
        QCOMPARE(QApplication::focusWidget(), page.page.Control(BorderPage::IDC_FONT_COLOR));
        QVERIFY(!page.page.ControlAs<QLabel>(BorderPage::IDC_DIAGRAM)->pixmap().isNull());
    }

    void aDroppedSizeListOpensBelowItsBox() {
        Page page;
        page.page.move(0, 0); // room below on the smallest screen
        page.page.show();
        for (const int id : kSizeListIds)
            CheckDroppedList(*page.SizeList(id), BorderPage::IDD, id);
    }

    // A Wayland compositor sends the keys to the page, which keeps the keyboard
    // while the list is down; X11 sends them to the list, which grabs it. Either
    // way, the key that closes the list must not also reach the page.
    void theKeyThatClosesADroppedListDoesNothingElse_data() {
        // Ten rows in all: each of the five closing keys sent once to the page window and once to
        // the dropped list's window.
        QTest::addColumn<bool>("toThePage");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // Return and keypad Enter take the row that Down moved to, 1; Escape, F4 and Alt+Down
        // close the list and leave row 0.
        QTest::addColumn<int>("size"); // the row the box shows afterwards
        const struct {
            const char* name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int size;
        } closingKeys[] = {
            {"Return", Qt::Key_Return, Qt::NoModifier, 1},
            {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 1},
            {"Escape", Qt::Key_Escape, Qt::NoModifier, 0},
            {"F4", Qt::Key_F4, Qt::NoModifier, 0},
            {"Alt+Down", Qt::Key_Down, Qt::AltModifier, 0},
        };
        for (const bool toThePage : {true, false}) {
            for (const auto& closing : closingKeys) {
                QTest::addRow("%s, sent to the %s", closing.name, toThePage ? "page" : "list")
                    << toThePage << int(closing.key) << int(closing.modifiers) << closing.size;
            }
        }
    }
    void theKeyThatClosesADroppedListDoesNothingElse() {
        QFETCH(bool, toThePage);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, size);
        MessageRecorder messages;
        Page page;
        page.page.show();
        QTRY_VERIFY(IsActiveWindow(page.page));
        QComboBox& list = *page.SizeList(kSizeListIds.first());
        list.setFocus();
        DropList(list);
        // The top-level window that holds the dropped list, so its visibility tells whether the
        // list is down.
        QWidget* dropped = list.view()->window();
        QVERIFY(dropped->isVisible());
        QWindow* target = toThePage ? page.page.windowHandle() : dropped->windowHandle();

        // Moves the list's highlight from row 0 to row 1 before the closing key, so committing and
        // cancelling give different rows.
        QTest::keyClick(target, Qt::Key_Down);
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(!dropped->isVisible());
        // Gives a second drop or a stray reaction of the page a chance to happen before the
        // checks.
        QCoreApplication::processEvents();

        QVERIFY2(!dropped->isVisible(), "the list dropped again");
        QCOMPARE(list.currentIndex(), size);
        // No message may appear: for example Return reaching the page as Next would complain about
        // the empty boxes.
        QCOMPARE(messages.Messages(), QStringList());
        QVERIFY2(page.page.isVisible(), "the page ended");
        QTRY_COMPARE(QApplication::focusWidget(), &list); // a compositor gives it back in its time
    }

    void everyControlOfASettingHasItsOwnAccessibleName() {
        Page page;
        QSet<QString> names;
        int named = 0;
        // Only line edits, combo boxes and the "..." buttons are counted; labels and other buttons
        // are skipped.
        for (QWidget* control : page.page.findChildren<QWidget*>()) {
            if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QComboBox*>(control) &&
                !(qobject_cast<QPushButton*>(control) &&
                  static_cast<QPushButton*>(control)->text() == u"..."))
                continue;
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
            names.insert(control->accessibleName());
            ++named;
        }
        // 12 colour boxes, 12 "..." buttons and 8 size lists.
        QCOMPARE(named, 12 + 12 + 8);
        // A name used twice would shrink the set, so each control's name must be unique.
        QCOMPARE(names.size(), named);
        QCOMPARE(page.page.Control(BorderPage::IDC_TD_LEFT_COLOR)->accessibleName(),
                 QStringLiteral("TD setting: border-left: color"));
        QCOMPARE(page.page.Control(BorderPage::IDC_TABLE_BOTTOM_SIZE)->accessibleName(),
                 QStringLiteral("TABLE setting: border-bottom: size"));
        QCOMPARE(page.page.Control(BorderPage::IDC_FONT_COLOR)->accessibleName(),
                 QStringLiteral("Font color"));
    }

    void nextNeedsEveryColorBox_data() {
        // 0 means every box empty; any other value is the one colour box left empty while the
        // others hold "red".
        QTest::addColumn<int>("emptyBox");
        QTest::newRow("all empty") << 0;
        for (const int id : kColorBoxIds)
            QTest::addRow("%d empty", id) << id;
    }
    void nextNeedsEveryColorBox() {
        QFETCH(int, emptyBox);
        MessageRecorder messages;
        Page page;
        page.page.show();
        // For the "all empty" row the boxes are filled with an empty string.
        page.FillColors(emptyBox ? QStringLiteral("red") : QString());
        if (emptyBox)
            page.Box(emptyBox)->clear();
        const QStringList before = page.Colors();
        page.PressExpectingToStay(BorderPage::IDC_NEXT);
        QCOMPARE(messages.Messages(),
                 QStringList{u"Please make sure that all text boxes are filled."_s});
        // The refusal leaves the boxes as they were.
        QCOMPARE(page.Colors(), before);
        QVERIFY(page.page.isVisible());
    }

    void nextFillsEachPlaceholderFromItsControl() {
        Page page;
        page.page.show();
        for (const int id : kColorBoxIds)
            page.Box(id)->setText(QStringLiteral("color%1").arg(id));
        // A non-ASCII colour checks that the text reaches the style as UTF-8.
        page.Box(BorderPage::IDC_FONT_COLOR)->setText(QStringLiteral("grün"));
        for (int list = 0; list < 8; ++list)
            page.SizeList(kSizeListIds[list])->setCurrentIndex(list + 1);
        const auto look = page.PressNext();
        QVERIFY(look);
        StyleSettings expected;
        // Rebuilds the expected settings from the controls by their raw numbers, putting each text
        // at the place StyleSettingPlace gives its setting name.
        for (const auto& control : kControlSettings) {
            const QWidget* widget = page.page.Control(control.id);
            expected[StyleSettingPlace(control.setting)] =
                (qobject_cast<const QLineEdit*>(widget) ? page.Box(control.id)->text()
                                                        : page.SizeList(control.id)->currentText())
                    .toUtf8();
        }
        QCOMPARE(*look, BuildCustomStyle(expected));
        QCOMPARE(page.page.result(), int(QDialog::Accepted));
    }

    void colorTextsAreTakenAsTyped_data() {
        QTest::addColumn<QString>("color");
        QTest::newRow("hex") << "#FF0000";
        QTest::newRow("rgb") << "rgb(255, 0, 0)";
        QTest::newRow("no colour at all") << "notacolor";
        QTest::newRow("blanks") << "   ";
        // Placeholder characters in a colour must come through unchanged and not be expanded.
        QTest::newRow("percent signs") << "%s%i%";
        QTest::newRow("nested brackets") << "rgb(calc(100 + 155), 0, 0)";
    }
    void colorTextsAreTakenAsTyped() {
        QFETCH(QString, color);
        MessageRecorder messages;
        Page page;
        page.page.show();
        page.FillColors(color);
        const auto look = page.PressNext();
        QVERIFY(look);
        QVERIFY(messages.Messages().isEmpty());
        const QByteArrayList values = PlaceholderValues(*look);
        // All 20 placeholders must be found in the block.
        QCOMPARE(values.size(), 20);
        // The positions where the test expects the 12 colour values; the size values take the
        // remaining places.
        for (const int position : {0, 2, 4, 6, 8, 9, 11, 13, 15, 17, 18, 19})
            QCOMPARE(values.at(position), color.toUtf8());
    }

    void nextRefusesAColorThatBreaksTheStyle_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("setting");
        // Each row names the box to spoil, the text put in it, and a piece the message must
        // contain to point at that setting.
        QTest::newRow(";") << int(BorderPage::IDC_FONT_COLOR) << "red;"
                           << "Font color:";
        QTest::newRow("{") << int(BorderPage::IDC_SELECT_BACKGROUND) << "{red"
                           << "Select box background-color:";
        QTest::newRow("}") << int(BorderPage::IDC_TABLE_BACKGROUND) << "re}d"
                           << "background-color: (TABLE setting:)";
        QTest::newRow("<") << int(BorderPage::IDC_TABLE_LEFT_COLOR) << "<b"
                           << "border-left: (TABLE setting:)";
        QTest::newRow(">") << int(BorderPage::IDC_TABLE_TOP_COLOR) << "red>"
                           << "border-top: (TABLE setting:)";
        QTest::newRow("'") << int(BorderPage::IDC_TABLE_RIGHT_COLOR) << "'red'"
                           << "border-right: (TABLE setting:)";
        QTest::newRow("\"") << int(BorderPage::IDC_TABLE_BOTTOM_COLOR) << "\"red\""
                            << "border-bottom: (TABLE setting:)";
        QTest::newRow("\\") << int(BorderPage::IDC_TD_BACKGROUND) << "red\\9"
                            << "background-color: (TD setting:)";
        QTest::newRow("LF") << int(BorderPage::IDC_TD_LEFT_COLOR) << "red\nblue"
                            << "border-left: (TD setting:)";
        QTest::newRow("CR") << int(BorderPage::IDC_TD_TOP_COLOR) << "red\r"
                            << "border-top: (TD setting:)";
        QTest::newRow("end of style") << int(BorderPage::IDC_TD_RIGHT_COLOR) << "red</STYLE>"
                                      << "border-right: (TD setting:)";
        QTest::newRow("a rule of its own") << int(BorderPage::IDC_TD_BOTTOM_COLOR) << "red}body{x:y"
                                           << "border-bottom: (TD setting:)";
        // Each of these swallows the rules after it.
        QTest::newRow("comment") << int(BorderPage::IDC_FONT_COLOR) << "red/*"
                                 << "Font color:";
        QTest::newRow("unclosed (") << int(BorderPage::IDC_TABLE_BACKGROUND) << "rgb(255, 0, 0"
                                    << "background-color: (TABLE setting:)";
        QTest::newRow("unclosed [") << int(BorderPage::IDC_TD_BACKGROUND) << "[red"
                                    << "background-color: (TD setting:)";
        QTest::newRow(") before (") << int(BorderPage::IDC_TD_BOTTOM_COLOR) << ")red("
                                    << "border-bottom: (TD setting:)";
        QTest::newRow("crossed pairs") << int(BorderPage::IDC_SELECT_BACKGROUND) << "([)]"
                                       << "Select box background-color:";
    }
    void nextRefusesAColorThatBreaksTheStyle() {
        QFETCH(int, box);
        QFETCH(QString, color);
        QFETCH(QString, setting);
        MessageRecorder messages;
        Page page;
        page.page.show();
        QTRY_VERIFY(IsActiveWindow(page.page));
        // All other boxes hold a plain colour, so only the spoiled box can cause the refusal.
        page.FillColors(QStringLiteral("red"));
        page.Box(box)->setText(color);
        page.PressExpectingToStay(BorderPage::IDC_NEXT);
        // Exactly one message, naming the setting of the spoiled box.
        QCOMPARE(messages.Messages().size(), 1);
        QVERIFY2(messages.Messages().constFirst().contains(setting),
                 qPrintable(messages.Messages().constFirst()));
        // The focus goes back to the spoiled box and its text is kept as typed.
        QCOMPARE(QApplication::focusWidget(), page.Box(box));
        QCOMPARE(page.Box(box)->text(), color);
    }

    void eachDotsButtonFillsItsOwnBox_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("box");
        // The controls by their own numbers, so that a wrong number in the settings table shows.
        const std::pair<int, int> pairs[] = {
            {1069, 1003}, {1068, 1067}, {1078, 1055}, {1070, 1056}, {1071, 1058}, {1072, 1059},
            {1073, 1060}, {1079, 1057}, {1074, 1061}, {1075, 1062}, {1076, 1063}, {1077, 1064}};
        // The row name shows the raw numbers, so a failing pair can be found in the settings
        // table.
        for (const auto& [button, box] : pairs)
            QTest::addRow("%d fills %d", button, box) << button << box;
    }
    void eachDotsButtonFillsItsOwnBox() {
        QFETCH(int, button);
        QFETCH(int, box);
        Page page;
        page.page.show();
        page.FillColors(QStringLiteral("old"));
        bool pickerRan = false;
        // The picker is driven when it opens: "navy" is selected and OK clicked.
        ModalDriver::OnNext<ColorDialog>([&](ColorDialog* picker) {
            pickerRan = true;
            auto* colors = picker->ControlAs<QListWidget>(ColorDialog::IDC_COLORS);
            colors->findItems(QStringLiteral("navy"), Qt::MatchExactly).value(0)->setSelected(true);
            picker->ControlAs<QPushButton>(ColorDialog::IDC_OK)->click();
        });
        page.Press(button);
        QVERIFY(pickerRan);
        QStringList expected(12, QStringLiteral("old"));
        // Only the box paired with the pressed button may change; the other 11 keep "old".
        expected[kColorBoxIds.indexOf(box)] = QStringLiteral("navy");
        QCOMPARE(page.Colors(), expected);
        // Picking a colour does not end the page.
        QCOMPARE(page.page.result(), 0);
    }

    void aPickerClosedWithoutANameKeepsTheBox_data() {
        // 0 closes the picker by Escape, 1 by its close box, 2 by OK with nothing selected.
        QTest::addColumn<int>("way");
        QTest::newRow("Escape") << 0;
        QTest::newRow("close box") << 1;
        QTest::newRow("OK with no row selected") << 2;
    }
    void aPickerClosedWithoutANameKeepsTheBox() {
        QFETCH(int, way);
        Page page;
        page.page.show();
        page.Box(BorderPage::IDC_TD_LEFT_COLOR)->setText(QStringLiteral("teal"));
        ModalDriver::OnNext<ColorDialog>([way](ColorDialog* picker) {
            auto* colors = picker->ControlAs<QListWidget>(ColorDialog::IDC_COLORS);
            // For Escape and the close box a row is selected first, so a selected name is there
            // but must still not be taken.
            if (way != 2)
                colors->item(95)->setSelected(true);
            if (way == 0)
                QTest::keyClick(colors, Qt::Key_Escape);
            else if (way == 1)
                picker->close();
            else
                picker->ControlAs<QPushButton>(ColorDialog::IDC_OK)->click();
        });
        page.Press(BorderPage::IDC_PICK_TD_LEFT_COLOR);
        QCOMPARE(page.Box(BorderPage::IDC_TD_LEFT_COLOR)->text(), QStringLiteral("teal"));
    }

    void sampleColorNamesOpensAPageOfAllNames() {
        ShellRecorder shell;
        Page page;
        // The page does not need to be shown for this button to work.
        page.Press(BorderPage::IDC_SAMPLE_COLORS);
        // The recorder catches the open request instead of a browser, so the written file can be
        // read back.
        QCOMPARE(shell.Opened().size(), 1);
        QFile opened(shell.Opened().constFirst().toLocalFile());
        QVERIFY(opened.open(QIODevice::ReadOnly));
        const QByteArray html = opened.readAll();
        // One table row per colour name.
        QCOMPARE(html.count("<tr>"), 140);
        for (const char* name : {"aliceblue", "darkseagreen", "lightgrey", "yellowgreen"}) {
            QVERIFY(html.contains(QByteArray("background-color:") + name + "\">"));
            QVERIFY(html.contains(QByteArray("<td>") + name + "</td>"));
        }
        // Opening the names page fills no colour box.
        QCOMPARE(page.Colors(), QStringList(12, QString()));
        // The written page is deleted so it does not outlive the test.
        opened.remove();
    }

    void aColorNamesPageNoProgramOpensIsReported() {
        // With no program to open the page, the page must show a message naming the file and stay
        // open.
        const NoBrowserDesktop desktop;
        MessageRecorder messages;
        Page page;
        page.page.show();
        page.Press(BorderPage::IDC_SAMPLE_COLORS);
        QCOMPARE(messages.Messages(),
                 QStringList{MessageText(Message::ColorNamesNotOpened).arg(ColorNamesPagePath())});
        QVERIFY(page.page.isVisible());
    }

    void aColorNamesPageThatCannotBeWrittenIsReported() {
        const QString path = ColorNamesPagePath();
        QFile::remove(path);
        // A directory in place of the file makes writing it fail.
        QVERIFY(QDir().mkpath(path));
        ShellRecorder shell;
        MessageRecorder messages;
        Page page;
        page.Press(BorderPage::IDC_SAMPLE_COLORS);
        // The directory is removed before any check, so a failing check does not leave it behind.
        QDir(path).removeRecursively();
        QCOMPARE(messages.Messages().size(), 1);
        QVERIFY(messages.Messages().constFirst().contains(path));
        // Nothing is opened when the file could not be written.
        QVERIFY(shell.Opened().isEmpty());
    }

    void backRunsAFreshSpeedPage() {
        Page page;
        page.page.show();
        page.FillColors(QStringLiteral("red"));
        QString speedShown;
        ModalDriver::OnNext<SpeedPage>([&](SpeedPage* speed) {
            // The speed page reached by Back is read before it is rejected; a fresh one shows
            // "Moderate".
            speedShown = speed->ControlAs<QComboBox>(SpeedPage::IDC_SPEED)->currentText();
            speed->reject();
        });
        page.Press(BorderPage::IDC_BACK);
        QCOMPARE(speedShown, QStringLiteral("Moderate"));
        // Going back ends the border page as accepted, even though the speed page was rejected.
        QCOMPARE(page.page.result(), int(QDialog::Accepted));
    }

  private:
    std::optional<ScratchDirectory> m_scratch; // scratch files stay out of the way
};

QTEST_MAIN(BorderPageTest)
#include "tst_borderpage.moc"
