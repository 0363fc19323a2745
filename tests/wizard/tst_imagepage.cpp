/*
 * Tests the image list page, an ImagePage held with its list and image box in the Page fixture:
 * typed and file rows, the Order column, moving, removing, dragging and dropping, Undo, sorting,
 * the list's menu, Next, thumbnails, previews and the About command. Drags go through Platform's
 * drag hook, which hands the list's own QDrag to DropOn. Drag events are sent straight to the
 * list's viewport, and what is drawn is read from grabbed pixels. The page's dialogs run in
 * exec(), so a test queues what to do with each one through ModalDriver before the press that
 * opens it, then checks TakeFailures.
 */
#include "AboutDialog.h"
#include "ActiveWindow.h"
#include "FileResult.h"
#include "ImageAddress.h"
#include "ImageLimit.h"
#include "ImagePage.h"
#include "MessageRecorder.h"
#include "Messages.h"
#include "ModalDriver.h"
#include "ModePage.h"
#include "PageFixture.h"
#include "Platform.h"
#include "ScratchDirectory.h"
#include "Strings.h"
#include "ThumbnailCache.h"
#include "WindowMenu.h"

#include <QDrag>
#include <QFileDialog>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <sys/file.h>
#include <utility>

using namespace Qt::StringLiterals;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

namespace {

// A small photo as a camera writes it, with the moment it was taken: the
// camera's clock, the fraction of its second, and its offset from UTC.
void WritePhoto(const QString& path, const char* clock, const char* subSeconds,
                const char* offset) {
    // Qt saves the picture first, so that Exiv2 has a real JPEG to open. A failed save is recorded
    // by QVERIFY, which returns from this helper only.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(path, "JPEG"));
    // Exiv2 takes the path in the local 8-bit encoding, as QFile::encodeName gives it.
    Exiv2::Image::AutoPtr photo = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    photo->readMetadata();
    Exiv2::ExifData& exif = photo->exifData();
    // Exif's forms: the clock as "YYYY:MM:DD hh:mm:ss", the sub-seconds as the digits of a
    // fraction ("40" is 0.40 s), and the offset as "+hh:mm".
    exif["Exif.Photo.DateTimeOriginal"] = std::string(clock);
    exif["Exif.Photo.SubSecTimeOriginal"] = std::string(subSeconds);
    exif["Exif.Photo.OffsetTimeOriginal"] = std::string(offset);
    // The metadata was read first and is written back whole, so the new fields join what the file
    // already held.
    photo->writeMetadata();
}

} // namespace

#pragma GCC diagnostic pop

namespace {

// A picture of one colour, larger than the largest thumbnail the page shows.
void WritePicture(const QString& path, const QColor& color) {
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(color);
    QVERIFY(image.save(path, "PNG"));
}

// The colour in the middle of a row's decoration; invalid for none.
QColor DecorationColor(const QTreeWidgetItem* item) {
    // A row without an icon gives an invalid QVariant, and so an invalid colour.
    const QVariant decoration = item->data(ImagePage::ColumnImage, Qt::DecorationRole);
    if (!decoration.isValid())
        return {};
    // Drawn at 40 pixels, the list's icon size. The middle pixel lies inside the picture, whatever
    // room the icon leaves at its edges.
    const QImage image = decoration.value<QIcon>().pixmap(40).toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

class ImagePageTest : public QObject {
    Q_OBJECT

  private:
    // Thumbnails go to a cache of the test's own, never the desktop's.
    QTemporaryDir m_cacheHome;

    // Derived from PageFixture<ImagePage>, so `page` is built before these members look up its
    // controls, once.
    struct Page : PageFixture<ImagePage> {
        QTreeWidget* list = page.ControlAs<QTreeWidget>(ImagePage::IDC_LIST);
        QLineEdit* path = page.ControlAs<QLineEdit>(ImagePage::IDC_IMAGE);

        // Types into the box and presses Add, as a user does; the box keeps the text afterwards.
        void Add(const QString& image) {
            path->setText(image);
            Press(ImagePage::IDC_ADD);
        }
        QStringList Column(int column) const {
            QStringList texts;
            for (int row = 0; row < list->topLevelItemCount(); ++row)
                texts.append(list->topLevelItem(row)->text(column));
            return texts;
        }
        // Each row as its order, image and file, marked when selected; then the current row.
        QStringList State() const {
            QStringList rows;
            for (int row = 0; row < list->topLevelItemCount(); ++row) {
                const QTreeWidgetItem* item = list->topLevelItem(row);
                // For example "1 b.jpg /pictures/b.jpg selected". A typed row has no file, so its
                // line ends in a space, as in "0 d.gif ".
                rows.append(item->text(ImagePage::ColumnOrder) + u' ' +
                            item->text(ImagePage::ColumnImage) + u' ' + page.FileOfRow(row) +
                            (item->isSelected() ? u" selected"_s : QString()));
            }
            // -1 when no row is current.
            rows.append(u"current "_s + QString::number(list->currentIndex().row()));
            return rows;
        }
        // In row order from the top, whatever order the rows were selected in.
        QList<int> SelectedRows() const {
            QList<int> rows;
            for (int row = 0; row < list->topLevelItemCount(); ++row) {
                if (list->topLevelItem(row)->isSelected())
                    rows.append(row);
            }
            return rows;
        }
    };

    // Carries a drag of this data over the list to `at` and drops it there;
    // whether the list took it. whileOver runs as the drag hovers there.
    static bool DropOn(const Page& page, const QMimeData& data, Qt::DropActions actions, QPoint at,
                       const std::function<void()>& whileOver = {}) {
        // An item view takes drag events on its viewport, not on itself.
        QWidget* target = page.list->viewport();
        QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        // With the entry refused, no move or drop is sent, as Qt does for a target that refuses a
        // drag.
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        // The move tells the list where the drop would land. whileOver runs after it, while the
        // list still shows that place.
        QCoreApplication::sendEvent(target, &move);
        if (whileOver)
            whileOver();
        QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        // Whether the list accepted the drop.
        return drop.isAccepted();
    }

    // Drops these URLs on the list, by default in its middle; whether the list took them.
    static bool Drop(const Page& page, const QList<QUrl>& urls, std::optional<QPoint> at = {}) {
        QMimeData data;
        data.setUrls(urls);
        // Offered as a copy, as files dragged in from elsewhere are.
        return DropOn(page, data, Qt::CopyAction,
                      at.value_or(page.list->viewport()->rect().center()));
    }

    // A point in the list: in the upper or the lower half of a row, or, for
    // row -1, below the last row.
    static QPoint PointAt(const Page& page, int row, bool lowerHalf) {
        QWidget* viewport = page.list->viewport();
        // Two pixels above the viewport's bottom: below the last row, as long as the rows do not
        // fill the view.
        if (row < 0)
            return {viewport->width() / 2, viewport->height() - 2};
        const QRect rect = page.list->visualItemRect(page.list->topLevelItem(row));
        // One pixel inside the row's top or bottom edge. For a row from y 20 to 39, the upper half
        // gives 21 and the lower half gives 38.
        return {rect.center().x(), lowerHalf ? rect.bottom() - 1 : rect.top() + 1};
    }

    // Presses a row, pulls it and drops what the list's own drag carries at
    // `to`, as a platform's drag would. whileOver runs as it hovers there.
    static bool DragRow(Page& page, int pressed, QPoint to,
                        const std::function<void()>& whileOver = {}) {
        QWidget* viewport = page.list->viewport();
        const QPoint from = page.list->visualItemRect(page.list->topLevelItem(pressed)).center();
        bool dropped = false;
        // The list's drag reaches this hook with its QDrag. The hook drops the drag's own data at
        // `to` and reports a move only if the list took it.
        Platform::SetDragHook([&](QDrag& drag) {
            dropped = DropOn(page, *drag.mimeData(), drag.supportedActions(), to, whileOver);
            return dropped ? Qt::MoveAction : Qt::IgnoreAction;
        });
        // Pressed at the row's middle and moved by exactly the start-drag distance, the least move
        // that starts an item view's drag.
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport, from + QPoint(QApplication::startDragDistance(), 0));
        // Once the drag is over, Qt hands on the release that ended it.
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
        // Cleared before returning, since the hook holds references into this call's frame.
        Platform::SetDragHook({});
        return dropped;
    }

    // Whether the line that marks where a drop lands is drawn above row
    // `gap`, or below the last row for the list's length.
    static bool DropLineAt(const Page& page, int gap) {
        // This is row `gap`'s top, or, when gap equals the count, the pixel row just below the
        // last row: with five rows, gap 5 looks under row 4. The pixel just above y is read, at 0
        // for a gap at the very top.
        const int count = page.list->topLevelItemCount();
        const int y =
            gap < count
                ? page.list->visualItemRect(page.list->topLevelItem(gap)).top()
                : page.list->visualItemRect(page.list->topLevelItem(count - 1)).bottom() + 1;
        // The viewport as drawn now, drop line and all.
        const QImage shown = page.list->viewport()->grab().toImage();
        // The row's right end, clear of its columns and their text.
        return shown.pixelColor(shown.width() - 3, std::max(0, y - 1)) ==
               page.list->palette().color(QPalette::Highlight);
    }

    // Five rows: typed a, c and e, and the files b and d in the scratch folder.
    static void AddFiveRows(Page& page, const ScratchDirectory& scratch) {
        // Typed rows have no file; b and d come in as files from the scratch folder.
        page.Add(u"a.gif"_s);
        page.page.AddImageFiles({scratch.FilePath(u"b.jpg"_s)});
        page.Add(u"c.gif"_s);
        page.page.AddImageFiles({scratch.FilePath(u"d.jpg"_s)});
        page.Add(u"e.gif"_s);
        // Cleared so that each test starts from the selection it then sets with Select.
        page.list->clearSelection();
    }

    // The rows may come in any order; any earlier selection is cleared first.
    static void Select(Page& page, const QList<int>& rows) {
        page.list->clearSelection();
        for (const int row : rows)
            page.list->topLevelItem(row)->setSelected(true);
    }

    // What Next hands on: the list, and which of its rows came from files.
    static std::pair<QByteArray, QByteArray> NextHandsOn(Page& page,
                                                         const ScratchDirectory& scratch) {
        std::pair<QByteArray, QByteArray> written;
        // Next blocks until the mode page ends, so the step is queued before the press. It reads
        // both files while the mode page is open, then rejects the page so the press returns. Both
        // stay empty if the mode page never opened, which TakeFailures then reports.
        ModalDriver::OnNext<ModePage>([&](ModePage* mode) {
            written = {scratch.Read(u"listitems"_s), scratch.Read(u"listfiles"_s)};
            mode->reject();
        });
        page.Press(ImagePage::IDC_NEXT);
        return written;
    }

    // A change the user makes to the list.
    using Change = std::function<void(Page&)>;

    // Whether the About box opened while run() ran; it is closed again.
    static bool OpensAboutBox(const std::function<void()>& run) {
        bool opened = false;
        // The step runs from the first event loop after run() begins. If run() opened the About
        // box, that loop is the box's exec, and rejecting the box lets run() return.
        QTimer::singleShot(0, [&] {
            if (auto* about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget())) {
                opened = true;
                about->reject();
            }
        });
        run();
        // Otherwise the step runs here and finds no About box, so it never outlives `opened`.
        QCoreApplication::processEvents();
        return opened;
    }

  private slots:
    void initTestCase() {
        // A folder that cannot be made fails here, which skips every test in the file.
        QVERIFY(m_cacheHome.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cacheHome.path()));
    }

    void opensEmptyWithAboutCommand() {
        Page page;
        // A new page: no rows, the headers "Order" and "Image", several rows selectable with Shift
        // and Ctrl, and an empty image box.
        QCOMPARE(page.list->topLevelItemCount(), 0);
        QCOMPARE(page.list->headerItem()->text(ImagePage::ColumnOrder), QStringLiteral("Order"));
        QCOMPARE(page.list->headerItem()->text(ImagePage::ColumnImage), QStringLiteral("Image"));
        QCOMPARE(page.list->selectionMode(), QAbstractItemView::ExtendedSelection);
        QVERIFY(page.path->text().isEmpty());
        // The window menu's three actions end in a separator and the About command.
        const QList<QAction*> actions = page.page.findChild<WindowMenu*>()->actions();
        QCOMPARE(actions.size(), 3);
        QVERIFY(actions.at(1)->isSeparator());
        QCOMPARE(actions.at(2)->text(), QStringLiteral("&About Kinetara..."));
    }

    void addChecksTheText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<QString>("message");
        // Empty text is refused with a message and adds no row, while a lone space makes a row.
        // Quotes, a backslash and "%s" are kept as typed. A line feed or a carriage return is
        // refused, with a message saying "line break". The message column holds a part of the
        // first message, empty for none.
        QTest::newRow("empty") << "" << QStringList() << LoadString(IDS_NEED_IMAGE);
        QTest::newRow("one space") << u" "_s << QStringList{u" "_s} << QString();
        QTest::newRow("quotes and backslash")
            << uR"(a 'b' "c"\d%s.gif)"_s << QStringList{uR"(a 'b' "c"\d%s.gif)"_s} << QString();
        QTest::newRow("line feed") << "a.gif\nb.gif" << QStringList() << "line break";
        QTest::newRow("carriage return") << "a.gif\rb.gif" << QStringList() << "line break";
    }
    void addChecksTheText() {
        QFETCH(QString, typed);
        QFETCH(QStringList, images);
        QFETCH(QString, message);
        MessageRecorder messages;
        Page page;
        page.Add(typed);
        QCOMPARE(page.Column(ImagePage::ColumnImage), images);
        // The box keeps the text, whether it was taken or refused.
        QCOMPARE(page.path->text(), typed);
        if (message.isEmpty())
            QVERIFY(messages.Messages().isEmpty());
        else
            QVERIFY(messages.Messages().value(0).contains(message));
    }

    // A new row's Order text is the number of rows before it, and no text changes afterwards. Once
    // b is removed two rows are left, so the first d gets "2" beside c's "2", and the second d
    // gets "3".
    void orderTextsAreNeverRenumbered() {
        Page page;
        for (const char* image : {"a.gif", "b.gif", "c.gif"})
            page.Add(QString::fromLatin1(image));
        page.list->topLevelItem(1)->setSelected(true);
        page.Press(ImagePage::IDC_REMOVE);
        page.Add(QStringLiteral("d.gif"));
        page.Add(QStringLiteral("d.gif"));
        QCOMPARE(page.Column(ImagePage::ColumnOrder),
                 (QStringList{u"0"_s, u"2"_s, u"2"_s, u"3"_s}));
        QCOMPARE(page.Column(ImagePage::ColumnImage),
                 (QStringList{u"a.gif"_s, u"c.gif"_s, u"d.gif"_s, u"d.gif"_s}));
    }

    void moveAndRemoveUseTheFirstSelectedRow_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<QStringList>("orders");
        // Rows a to e, with the Order texts 0 to 4.
        const QStringList untouched{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s};
        const QStringList orders{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s};
        // Up and Down move only the topmost selected row, whichever was selected first: with rows
        // 1 and 3 selected, Down moves b. The Order column stays in place while the images move.
        QTest::newRow("up") << int(ImagePage::IDC_UP) << QList<int>{2}
                            << QStringList{u"a"_s, u"c"_s, u"b"_s, u"d"_s, u"e"_s} << orders;
        QTest::newRow("up on top")
            << int(ImagePage::IDC_UP) << QList<int>{0} << untouched << orders;
        QTest::newRow("down on two")
            << int(ImagePage::IDC_DOWN) << QList<int>{1, 3}
            << QStringList{u"a"_s, u"c"_s, u"b"_s, u"d"_s, u"e"_s} << orders;
        QTest::newRow("down on bottom")
            << int(ImagePage::IDC_DOWN) << QList<int>{4} << untouched << orders;
        QTest::newRow("down on two, the lower selected first")
            << int(ImagePage::IDC_DOWN) << QList<int>{3, 1}
            << QStringList{u"a"_s, u"c"_s, u"b"_s, u"d"_s, u"e"_s} << orders;
        // Remove takes every selected row, and the rows left keep their Order texts.
        QTest::newRow("remove two") << int(ImagePage::IDC_REMOVE) << QList<int>{1, 3}
                                    << QStringList{u"a"_s, u"c"_s, u"d"_s, u"e"_s}
                                    << QStringList{u"0"_s, u"2"_s, u"3"_s, u"4"_s};
        QTest::newRow("remove two, the lower selected first")
            << int(ImagePage::IDC_REMOVE) << QList<int>{3, 1}
            << QStringList{u"a"_s, u"c"_s, u"d"_s, u"e"_s}
            << QStringList{u"0"_s, u"2"_s, u"3"_s, u"4"_s};
        // With nothing selected, the three buttons change nothing.
        for (const int button : {ImagePage::IDC_UP, ImagePage::IDC_DOWN, ImagePage::IDC_REMOVE})
            QTest::addRow("none selected, button %d", button)
                << button << QList<int>{} << untouched << orders;
    }
    void moveAndRemoveUseTheFirstSelectedRow() {
        QFETCH(int, button);
        QFETCH(QList<int>, selected);
        QFETCH(QStringList, images);
        QFETCH(QStringList, orders);
        Page page;
        for (const char* image : {"a", "b", "c", "d", "e"})
            page.Add(QString::fromLatin1(image));
        for (const int row : selected)
            page.list->topLevelItem(row)->setSelected(true);
        page.Press(button);
        QCOMPARE(page.Column(ImagePage::ColumnImage), images);
        QCOMPARE(page.Column(ImagePage::ColumnOrder), orders);
        // After a move the selection stays on the same row numbers, not on the rows that moved: Up
        // on row 2 leaves row 2, now b, selected.
        if (button != ImagePage::IDC_REMOVE) {
            // SelectedRows lists from the top, and the data may list 3 before 1.
            std::sort(selected.begin(), selected.end());
            QCOMPARE(page.SelectedRows(), selected);
        }
    }

    // The selection stays on row 2, which Up has just filled with b, so a second Up moves b back:
    // a, c, b and then a, b, c again. Up pressed from the image box also puts the focus in the
    // list.
    void upTwiceSwapsBackAndFocusesTheList() {
        Page page;
        page.page.show();
        QTRY_VERIFY(IsActiveWindow(page.page));
        for (const char* image : {"a", "b", "c"})
            page.Add(QString::fromLatin1(image));
        page.list->topLevelItem(2)->setSelected(true);
        page.path->setFocus();
        page.Press(ImagePage::IDC_UP);
        QCOMPARE(page.Column(ImagePage::ColumnImage), (QStringList{u"a"_s, u"c"_s, u"b"_s}));
        QVERIFY(page.list->hasFocus());
        page.Press(ImagePage::IDC_UP);
        QCOMPARE(page.Column(ImagePage::ColumnImage), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    }

    void undoAndRedoEachChange_data() {
        QTest::addColumn<Change>("change");
        // Each row makes one change to the rows set up below: a typed row, two files, a removal,
        // moves by button and by Alt+Up, a drag of row 3 below row 0, a file dropped below row 1,
        // and the two commands that reorder the whole list.
        QTest::newRow("add") << Change([](Page& page) { page.Add(u"new.gif"_s); });
        QTest::newRow("add files") << Change([](Page& page) {
            page.page.AddImageFiles({u"/pictures/new.jpg"_s, u"/pictures/newer.jpg"_s});
        });
        QTest::newRow("remove") << Change([](Page& page) { page.Press(ImagePage::IDC_REMOVE); });
        QTest::newRow("up") << Change([](Page& page) { page.Press(ImagePage::IDC_UP); });
        QTest::newRow("down") << Change([](Page& page) { page.Press(ImagePage::IDC_DOWN); });
        QTest::newRow("drag") << Change(
            [](Page& page) { QVERIFY(DragRow(page, 3, PointAt(page, 0, false))); });
        QTest::newRow("drop files") << Change([](Page& page) {
            QVERIFY(Drop(page, {QUrl::fromLocalFile(QDir::current().filePath(u"x.png"_s))},
                         PointAt(page, 1, false)));
        });
        QTest::newRow("move selected up")
            << Change([](Page& page) { QTest::keyClick(page.list, Qt::Key_Up, Qt::AltModifier); });
        QTest::newRow("sort by name") << Change([](Page& page) { page.page.OnSortByName(); });
        QTest::newRow("reverse") << Change([](Page& page) { page.page.OnReverse(); });
    }
    // Undo brings back the rows, their files and the selection before a
    // change; Redo what the change made of them.
    void undoAndRedoEachChange() {
        QFETCH(Change, change);
        ScratchDirectory scratch;
        // The file that the "drop files" row drops, by its path in the current folder.
        scratch.Write(u"x.png"_s, "");
        Page page;
        page.page.show();
        QTRY_VERIFY(IsActiveWindow(page.page));
        // Four rows: d.gif typed, b.jpg and c.jpg as files, and a.gif typed. Row 3 is current and
        // row 1 selected, so that State holds files, a selection and a current row for Undo to
        // bring back.
        page.Add(u"d.gif"_s);
        page.page.AddImageFiles({u"/pictures/b.jpg"_s, u"/pictures/c.jpg"_s});
        page.Add(u"a.gif"_s);
        page.list->setCurrentItem(page.list->topLevelItem(3));
        page.list->topLevelItem(1)->setSelected(true);
        page.list->setFocus();
        const QStringList before = page.State();
        change(page);
        // A QVERIFY in the change returns only from its lambda. Stopping here keeps the checks
        // below from failing on top of it.
        if (QTest::currentTestFailed())
            return;
        const QStringList after = page.State();
        // A change that left the state as it was would prove nothing about Undo.
        QVERIFY(after != before);

        // The change may have moved the focus. Undo is sent to the list because the image box
        // keeps an Undo of its own.
        page.list->setFocus();
        QTest::keySequence(page.list, QKeySequence::Undo);
        // Undo restores the rows, their files, the selection and the current row alike.
        QCOMPARE(page.State(), before);
        QTest::keySequence(page.list, QKeySequence::Redo);
        QCOMPARE(page.State(), after);
    }

    void dragMovesRowsWithTheirFiles_data() {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("dropRow");
        QTest::addColumn<bool>("lowerHalf");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<QList<int>>("selectedAfter");
        // Rows a, c and e are typed; b.jpg and d.jpg are files.
        const QString a = u"a.gif"_s, b = u"b.jpg"_s, c = u"c.gif"_s, d = u"d.jpg"_s,
                      e = u"e.gif"_s;
        // Row 0, dropped on row 2's lower half, goes into gap 3, between c and d. With a gone from
        // above, it lands at row 2: b, c, a, d, e.
        QTest::newRow("down past two rows")
            << QList<int>{0} << 0 << 2 << true << QStringList{b, c, a, d, e} << QList<int>{2};
        // Rows 2 and 4, dropped above row 0, keep their order and end at rows 0 and 1.
        QTest::newRow("two rows apart to the top")
            << QList<int>{2, 4} << 4 << 0 << false << QStringList{c, e, a, b, d}
            << QList<int>{0, 1};
        QTest::newRow("below the last row")
            << QList<int>{1} << 1 << -1 << false << QStringList{a, c, d, e, b} << QList<int>{4};
        // Row 1's lower half is gap 2, the row's own place, so nothing moves.
        QTest::newRow("onto its own place")
            << QList<int>{1} << 1 << 1 << true << QStringList{a, b, c, d, e} << QList<int>{1};
        // Pressing an unselected row drags that row alone: d goes to the top and ends as the only
        // row selected.
        QTest::newRow("a row pressed outside the selection")
            << QList<int>{0} << 3 << 0 << false << QStringList{d, a, b, c, e} << QList<int>{0};
    }
    // Rows dragged land where the line showed them, and stay selected; each
    // file goes with its row, the Order column stays, and Next hands on the
    // new order with the rows from files marked.
    void dragMovesRowsWithTheirFiles() {
        QFETCH(QList<int>, selected);
        QFETCH(int, pressed);
        QFETCH(int, dropRow);
        QFETCH(bool, lowerHalf);
        QFETCH(QStringList, images);
        QFETCH(QList<int>, selectedAfter);
        ScratchDirectory scratch;
        Page page;
        page.page.show();
        QTRY_VERIFY(IsActiveWindow(page.page));
        AddFiveRows(page, scratch);
        Select(page, selected);
        // The gap the line should mark, counted in the list before the move: -1 is gap 5, below
        // five rows, and row 2's lower half is gap 3.
        const int gap = dropRow < 0 ? 5 : dropRow + (lowerHalf ? 1 : 0);
        bool lineShown = false;
        QVERIFY(DragRow(page, pressed, PointAt(page, dropRow, lowerHalf),
                        [&] { lineShown = DropLineAt(page, gap); }));
        QVERIFY(lineShown);
        QVERIFY(!DropLineAt(page, gap));

        QCOMPARE(page.Column(ImagePage::ColumnImage), images);
        QCOMPARE(page.Column(ImagePage::ColumnOrder),
                 (QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
        QCOMPARE(page.SelectedRows(), selectedAfter);
        QVERIFY(page.list->hasFocus());
        QByteArray list;
        QByteArray fileRows;
        // Rows from .jpg files must keep their file. Next writes a typed row's text or a file
        // row's AddressOfFile, each line ended by CR LF, and lists the file rows' numbers: for b,
        // c, a, d, e that list is "0\r\n3\r\n".
        for (int row = 0; row < images.size(); ++row) {
            const QString file =
                images[row].endsWith(u".jpg") ? scratch.FilePath(images[row]) : QString();
            QCOMPARE(page.page.FileOfRow(row), file);
            list += (file.isEmpty() ? images[row] : AddressOfFile(file)).toUtf8() + "\r\n";
            if (!file.isEmpty())
                fileRows += QByteArray::number(row) + "\r\n";
        }
        const auto [listItems, listFiles] = NextHandsOn(page, scratch);
        // Checked first, so a mode page that never opened shows as such, not as two empty files.
        QCOMPARE(ModalDriver::TakeFailures(), QStringList());
        QCOMPARE(listItems, list);
        QCOMPARE(listFiles, fileRows);
    }

    // A drag held near the bottom of a long list scrolls it, so that rows
    // can go past those first in view.
    void aDragNearTheBottomScrollsTheList() {
        Page page;
        page.page.show();
        QTRY_VERIFY(IsActiveWindow(page.page));
        // Sixty rows, enough that the view shows only some of them, as checked below.
        for (int row = 0; row < 60; ++row)
            page.Add(QStringLiteral("%1.gif").arg(row));
        Select(page, {0});
        QWidget* viewport = page.list->viewport();
        // The last row visible at the viewport's bottom edge.
        const int lastInView = page.list->indexAt(QPoint(1, viewport->height() - 1)).row();
        QVERIFY(lastInView > 0 && lastInView < 59);
        QScrollBar* scrollBar = page.list->verticalScrollBar();
        const QPoint bottom(viewport->width() / 2, viewport->height() - 2);
        int landsAt = -1;
        // The drag is held two pixels above the bottom edge until the list has scrolled; qWaitFor
        // keeps the event loop running while it waits.
        QVERIFY(DragRow(page, 0, bottom, [&] {
            QVERIFY(QTest::qWaitFor([&] { return scrollBar->value() > 0; }));
            // Past the row now under the drop, or before it from its upper half.
            const QRect under = page.list->visualItemRect(page.list->itemAt(bottom));
            // The gap under the drop, less one because row 0 leaves from above. With the point in
            // row 30's lower half the gap is 31 and 0.gif lands at row 30; in its upper half,
            // 0.gif lands at row 29.
            landsAt = page.list->indexAt(bottom).row() - 1 +
                      (bottom.y() >= under.top() + under.height() / 2 ? 1 : 0);
        }));
        // It must land at or past the row that was last in view before the scroll.
        QVERIFY(landsAt >= lastInView);
        QCOMPARE(page.Column(ImagePage::ColumnImage).indexOf(u"0.gif"_s), landsAt);
    }

    // A drop anywhere but on the list's own drag, from another window say,
    // moves nothing.
    void rowsDroppedFromElsewhereAreRefused() {
        Page page;
        page.Add(u"a.gif"_s);
        page.Add(u"b.gif"_s);
        QMimeData rows;
        // Only the type is set, with no data, and the drag offers a move; the list refuses it on
        // entry.
        rows.setData(u"application/x-kinetara-image-rows"_s, {});
        QVERIFY(!DropOn(page, rows, Qt::MoveAction, PointAt(page, 0, false)));
        QCOMPARE(page.Column(ImagePage::ColumnImage), (QStringList{u"a.gif"_s, u"b.gif"_s}));
    }

    void droppedFilesLandWhereTheyAreDropped_data() {
        QTest::addColumn<int>("typedRows");
        QTest::addColumn<int>("dropRow");
        QTest::addColumn<bool>("lowerHalf");
        QTest::addColumn<QStringList>("images");
        const QString a = u"a.gif"_s, b = u"b.gif"_s, x = u"x.png"_s, y = u"y.png"_s;
        // Two typed rows, a and b, with x.png and y.png dropped in that order.
        QTest::newRow("above the first row") << 2 << 0 << false << QStringList{x, y, a, b};
        QTest::newRow("between two rows") << 2 << 0 << true << QStringList{a, x, y, b};
        // A drop on the last row's lower half and one in the room below it both append.
        QTest::newRow("on the last row's lower half") << 2 << 1 << true << QStringList{a, b, x, y};
        QTest::newRow("below the last row") << 2 << -1 << false << QStringList{a, b, x, y};
        // On an empty list every point is below the last row.
        QTest::newRow("on an empty list") << 0 << -1 << false << QStringList{x, y};
    }
    // The files go in at the drop, in their order and selected; the Order
    // column counts on down the list as Add counts.
    void droppedFilesLandWhereTheyAreDropped() {
        QFETCH(int, typedRows);
        QFETCH(int, dropRow);
        QFETCH(bool, lowerHalf);
        QFETCH(QStringList, images);
        ScratchDirectory scratch;
        scratch.Write(u"x.png"_s, "");
        scratch.Write(u"y.png"_s, "");
        Page page;
        page.page.show();
        QTRY_VERIFY(IsActiveWindow(page.page));
        for (int row = 0; row < typedRows; ++row)
            page.Add(QString(QChar(u'a' + row)) + u".gif"_s);
        QVERIFY(Drop(page,
                     {QUrl::fromLocalFile(scratch.FilePath(u"x.png"_s)),
                      QUrl::fromLocalFile(scratch.FilePath(u"y.png"_s))},
                     PointAt(page, dropRow, lowerHalf)));
        QCOMPARE(page.Column(ImagePage::ColumnImage), images);
        QStringList orders;
        QList<int> dropped;
        for (int row = 0; row < images.size(); ++row) {
            orders.append(QString::number(row));
            const bool file = images[row].endsWith(u".png");
            QCOMPARE(page.page.FileOfRow(row), file ? scratch.FilePath(images[row]) : QString());
            if (file)
                dropped.append(row);
        }
        QCOMPARE(page.Column(ImagePage::ColumnOrder), orders);
        // Only the dropped rows are selected afterwards.
        QCOMPARE(page.SelectedRows(), dropped);
        QVERIFY(page.list->hasFocus());
    }

    void altArrowsMoveTheSelectedRows_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<QList<int>>("selectedAfter");
        const QString a = u"a.gif"_s, b = u"b.jpg"_s, c = u"c.gif"_s, d = u"d.jpg"_s,
                      e = u"e.gif"_s;
        const QStringList untouched{a, b, c, d, e};
        // Unlike the Up button, Alt with an arrow moves every selected row, and the selection goes
        // with the rows: row 2 goes up to row 1.
        QTest::newRow("one row up")
            << int(Qt::Key_Up) << QList<int>{2} << QStringList{a, c, b, d, e} << QList<int>{1};
        // Rows 0 and 2 each go down one: a swaps with b and c with d, ending at rows 1 and 3.
        QTest::newRow("two rows apart down") << int(Qt::Key_Down) << QList<int>{0, 2}
                                             << QStringList{b, a, d, c, e} << QList<int>{1, 3};
        // A block of rows 1 and 2 goes down together, past d.
        QTest::newRow("a block down") << int(Qt::Key_Down) << QList<int>{1, 2}
                                      << QStringList{a, d, b, c, e} << QList<int>{2, 3};
        // Row 0 cannot go up, so nothing moves, not even row 2.
        QTest::newRow("the first row up")
            << int(Qt::Key_Up) << QList<int>{0, 2} << untouched << QList<int>{0, 2};
        QTest::newRow("the last row down")
            << int(Qt::Key_Down) << QList<int>{4} << untouched << QList<int>{4};
    }
    // Alt+Up and Alt+Down do from the keyboard what a drag does: the rows
    // move with their files and stay selected; none moves past an end.
    void altArrowsMoveTheSelectedRows() {
        QFETCH(int, key);
        QFETCH(QList<int>, selected);
        QFETCH(QStringList, images);
        QFETCH(QList<int>, selectedAfter);
        ScratchDirectory scratch;
        Page page;
        page.page.show();
        QTRY_VERIFY(IsActiveWindow(page.page));
        AddFiveRows(page, scratch);
        Select(page, selected);
        page.list->setFocus();
        QTest::keyClick(page.list, Qt::Key(key), Qt::AltModifier);
        QCOMPARE(page.Column(ImagePage::ColumnImage), images);
        QCOMPARE(page.SelectedRows(), selectedAfter);
        for (int row = 0; row < images.size(); ++row) {
            QCOMPARE(page.page.FileOfRow(row),
                     images[row].endsWith(u".jpg") ? scratch.FilePath(images[row]) : QString());
        }
        QVERIFY(page.list->hasFocus());
    }

    void sortByNameAndReverse_data() {
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<int>("fileRow");
        // The rows are added as img10.jpg, IMG2.jpg, a.gif, the file img3.jpg, A.gif and img1.jpg.
        // Digits sort as numbers, so img3 comes before img10, and a.gif stays before A.gif, the
        // order they were added in. The file row ends at row 4.
        QTest::newRow("by name") << false
                                 << QStringList{u"a.gif"_s,    u"A.gif"_s,    u"img1.jpg"_s,
                                                u"IMG2.jpg"_s, u"img3.jpg"_s, u"img10.jpg"_s}
                                 << 4;
        // Reverse turns the added order round, taking the file row from row 3 to row 2.
        QTest::newRow("reversed") << true
                                  << QStringList{u"img1.jpg"_s, u"A.gif"_s,    u"img3.jpg"_s,
                                                 u"a.gif"_s,    u"IMG2.jpg"_s, u"img10.jpg"_s}
                                  << 2;
    }
    // Names sort as people count, whatever their case, and names equal but
    // for case keep their order; the row from a file, selected, goes with
    // its file and stays selected.
    void sortByNameAndReverse() {
        QFETCH(bool, reverse);
        QFETCH(QStringList, images);
        QFETCH(int, fileRow);
        Page page;
        for (const QString& image : {u"img10.jpg"_s, u"IMG2.jpg"_s, u"a.gif"_s})
            page.Add(image);
        page.page.AddImageFiles({u"/pictures/img3.jpg"_s});
        page.Add(u"A.gif"_s);
        page.Add(u"img1.jpg"_s);
        // Row 3 is the row from a file.
        Select(page, {3});
        if (reverse)
            page.page.OnReverse();
        else
            page.page.OnSortByName();
        QCOMPARE(page.Column(ImagePage::ColumnImage), images);
        QCOMPARE(page.SelectedRows(), QList<int>{fileRow});
        for (int row = 0; row < images.size(); ++row)
            QCOMPARE(page.page.FileOfRow(row),
                     row == fileRow ? u"/pictures/img3.jpg"_s : QString());
    }

    // Photos from two cameras in two time zones, taken within one second, go
    // in the order they were taken; a photo without a date goes by its
    // file's time, a typed address by the file it leads to from the start
    // folder, and the rows that lead to no file go last, in their order.
    void sortByDateTakenPutsTwoCamerasInOneTime() {
        ScratchDirectory scratch;
        // A subfolder for the typed relative row "pictures/typed.jpg".
        QVERIFY(QDir(scratch.Path()).mkdir(u"pictures"_s));
        // Tokyo is 9 hours ahead of UTC, Berlin in summer 2.
        WritePhoto(scratch.FilePath(u"tokyo-2.jpg"_s), "2024:05:01 20:00:00", "5", "+09:00");
        // The sub-seconds are a fraction's digits: "40" is 0.40 s and "5" is 0.5 s. So tokyo-1
        // comes before tokyo-2, though 40 is the larger number.
        WritePhoto(scratch.FilePath(u"tokyo-1.jpg"_s), "2024:05:01 20:00:00", "40", "+09:00");
        WritePhoto(scratch.FilePath(u"berlin-2.jpg"_s), "2024:05:01 13:00:00", "45", "+02:00");
        // 12:59:59.999 at +02:00 is 10:59:59.999 UTC, first of all the photos despite having the
        // most digits.
        WritePhoto(scratch.FilePath(u"berlin-1.jpg"_s), "2024:05:01 12:59:59", "999", "+02:00");
        WritePhoto(scratch.FilePath(u"pictures/typed.jpg"_s), "2024:05:01 13:00:00", "46",
                   "+02:00");
        // A JPEG saved by Qt, with no Exif date. Its modification time is set to 11:00:01 UTC, a
        // second after the photos, so it follows them all.
        QImage undated(8, 8, QImage::Format_RGB32);
        undated.fill(Qt::gray);
        QVERIFY(undated.save(scratch.FilePath(u"undated.jpg"_s)));
        QFile undatedFile(scratch.FilePath(u"undated.jpg"_s));
        QVERIFY(undatedFile.open(QIODevice::ReadWrite));
        QVERIFY(undatedFile.setFileTime(QDateTime(QDate(2024, 5, 1), QTime(11, 0, 1), Qt::UTC),
                                        QFileDevice::FileModificationTime));

        Page page;
        // The rows go in a mixed order, with a missing file before a web address. Those two lead
        // to no file, so they go last, in the order they were added.
        page.Add(u"missing.jpg"_s);
        page.page.AddImageFiles({scratch.FilePath(u"tokyo-2.jpg"_s)});
        page.page.AddImageFiles({scratch.FilePath(u"undated.jpg"_s)});
        page.Add(u"https://example.com/web.jpg"_s);
        page.page.AddImageFiles({scratch.FilePath(u"berlin-1.jpg"_s)});
        page.Add(u"pictures/typed.jpg"_s);
        page.page.AddImageFiles(
            {scratch.FilePath(u"tokyo-1.jpg"_s), scratch.FilePath(u"berlin-2.jpg"_s)});
        page.page.OnSortByDate();

        // In UTC:
        const QStringList images{u"berlin-1.jpg"_s,       // 10:59:59.999
                                 u"tokyo-1.jpg"_s,        // 11:00:00.400
                                 u"berlin-2.jpg"_s,       // 11:00:00.450
                                 u"pictures/typed.jpg"_s, // 11:00:00.460
                                 u"tokyo-2.jpg"_s,        // 11:00:00.500
                                 u"undated.jpg"_s,        // 11:00:01
                                 u"missing.jpg"_s,        u"https://example.com/web.jpg"_s};
        QCOMPARE(page.Column(ImagePage::ColumnImage), images);
        for (int row = 0; row < images.size(); ++row) {
            // The typed rows have no file: the relative path and the web address (both with a
            // slash) and missing.jpg. The rest came in as files.
            const bool typed = images[row].contains(u'/') || images[row] == u"missing.jpg";
            QCOMPARE(page.page.FileOfRow(row), typed ? QString() : scratch.FilePath(images[row]));
        }
    }

    void theListMenuOpensFromTheKeyboard_data() {
        QTest::addColumn<int>("rows");
        QTest::newRow("one row") << 1;
        QTest::newRow("three rows") << 3;
    }
    // Shift+F10 opens the list's menu; what would change nothing is off, and
    // an access letter chooses a command.
    void theListMenuOpensFromTheKeyboard() {
        QFETCH(int, rows);
        Page page;
        page.page.show();
        QTRY_VERIFY(IsActiveWindow(page.page));
        // Added in reverse, as c, b, a for three rows, so that a command has an order to change;
        // the one-row case has only a.
        for (int row = rows; row > 0; --row)
            page.Add(QString(QChar(u'a' + row - 1)) + u".gif"_s);
        // Row 0 is current, so Move Up is off; Move Down and the commands that reorder are on only
        // with more than one row.
        page.list->setCurrentItem(page.list->topLevelItem(0));
        page.list->setFocus();
        QStringList entries;
        // The step runs from the event loop once the menu is up. With no popup it records nothing,
        // and the comparison below fails on an empty list.
        QTimer::singleShot(0, &page.page, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (const QAction* action : menu->actions()) {
                // Separators are skipped; "+" marks a command that is on, "-" one that is off.
                if (!action->isSeparator())
                    entries.append((action->isEnabled() ? u"+"_s : u"-"_s) + action->text());
            }
            // With three rows, N must choose a command that turns c, b, a into a, b, c; with one
            // row, Escape closes the menu.
            QTest::keyClick(menu, rows > 1 ? Qt::Key_N : Qt::Key_Escape);
        });
        QTest::keyClick(page.list, Qt::Key_F10, Qt::ShiftModifier);
        const QString several = rows > 1 ? u"+"_s : u"-"_s;
        QCOMPARE(entries, (QStringList{u"+"_s + MessageText(Message::AddImageFilesCommand),
                                       several + MessageText(Message::SortByNameCommand),
                                       several + MessageText(Message::SortByDateCommand),
                                       several + MessageText(Message::ReverseCommand),
                                       u"-"_s + MessageText(Message::MoveUpCommand),
                                       several + MessageText(Message::MoveDownCommand),
                                       u"-"_s + MessageText(Message::PreviewCommand),
                                       u"+"_s + MessageText(Message::UndoCommand),
                                       u"-"_s + MessageText(Message::RedoCommand)}));
        QStringList images;
        for (int row = 0; row < rows; ++row)
            images.append(QString(QChar(u'a' + row)) + u".gif"_s);
        QCOMPARE(page.Column(ImagePage::ColumnImage), images);
    }

    // While the image box has the focus, Undo is the box's own, even with
    // nothing left in it to take back.
    void theImageBoxKeepsItsOwnUndo() {
        Page page;
        page.page.show();
        QTRY_VERIFY(IsActiveWindow(page.page));
        page.Add(u"a.gif"_s);
        page.path->setFocus();
        // Add left "a.gif" in the box with the cursor at its end, so the typed b follows it.
        QTest::keyClicks(page.path, u"b"_s);
        QCOMPARE(page.path->text(), u"a.gifb"_s);
        QTest::keySequence(page.path, QKeySequence::Undo);
        QCOMPARE(page.path->text(), u"a.gif"_s);
        // With nothing left in the box to take back, Undo still does not reach the list: the row
        // stays.
        QTest::keySequence(page.path, QKeySequence::Undo);
        QCOMPARE(page.Column(ImagePage::ColumnImage), QStringList{u"a.gif"_s});

        page.list->setFocus();
        // From the list, Undo takes back the added row and leaves the box's text alone.
        QTest::keySequence(page.list, QKeySequence::Undo);
        QCOMPARE(page.list->topLevelItemCount(), 0);
        QCOMPARE(page.path->text(), u"a.gif"_s);
    }

    void nextNeedsTwoImages() {
        ScratchDirectory scratch;
        MessageRecorder messages;
        Page page;
        // Next is pressed with no rows and then with one. Each press gives the same message,
        // nothing is written, and the page's result stays 0.
        page.Press(ImagePage::IDC_NEXT);
        page.Add(QStringLiteral("one.gif"));
        page.Press(ImagePage::IDC_NEXT);
        QCOMPARE(messages.Messages(), QStringList(2, LoadString(IDS_NEED_TWO)));
        QVERIFY(!scratch.Exists(u"listitems"_s));
        QCOMPARE(page.page.result(), 0);
    }

    void nextWritesTheListAndRunsTheModePage() {
        ScratchDirectory scratch;
        Page page;
        page.page.show();
        page.Add(QStringLiteral("myimage.gif"));
        page.Add(QStringLiteral("../../myimage.gif"));
        QByteArray listWhenModePageRan;
        ModalDriver::OnNext<ModePage>([&](ModePage* mode) {
            listWhenModePageRan = scratch.Read(u"listitems"_s);
            mode->reject();
        });
        page.Press(ImagePage::IDC_NEXT);
        QCOMPARE(ModalDriver::TakeFailures(), QStringList());
        // The rows are written as typed, relative paths included, each line ended by CR LF.
        QCOMPARE(listWhenModePageRan, QByteArray("myimage.gif\r\n../../myimage.gif\r\n"));
        QVERIFY(page.page.isHidden());
        // The image page ends accepted, even though the mode page was rejected.
        QCOMPARE(page.page.result(), int(QDialog::Accepted));
    }

    void nextReportsAListThatCannotBeWritten_data() {
        QTest::addColumn<bool>("heldByAnotherWindow");
        QTest::addColumn<QString>("reason");
        // A folder named listitems makes writing fail with the system's text for EISDIR. A lock
        // held on the file gives the page's own text for a file in use by another window.
        QTest::newRow("a folder in its place")
            << false << QString::fromLocal8Bit(std::strerror(EISDIR));
        QTest::newRow("held by another window")
            << true << FailureReason(FileResult::Failure({}, FileError::InUseByAnotherWindow));
    }
    void nextReportsAListThatCannotBeWritten() {
        QFETCH(bool, heldByAnotherWindow);
        QFETCH(QString, reason);
        ScratchDirectory scratch;
        // The lock another Kinetara window holds on the list it wrote.
        QFile theirs(scratch.FilePath(u"listitems"_s));
        if (heldByAnotherWindow) {
            scratch.Write(u"listitems"_s, "theirs.gif\r\n");
            QVERIFY(theirs.open(QIODevice::ReadOnly));
            // flock locks belong to an open file, so a second open of the same file, even in this
            // process, cannot take the lock while this one holds it. LOCK_NB keeps this call from
            // waiting.
            QCOMPARE(::flock(theirs.handle(), LOCK_EX | LOCK_NB), 0);
        } else {
            QVERIFY(QDir(scratch.Path()).mkdir(u"listitems"_s));
        }
        MessageRecorder messages;
        Page page;
        page.page.show();
        page.Add(QStringLiteral("a.gif"));
        page.Add(QStringLiteral("b.gif"));
        QTimer::singleShot(0, &ModalDriver::CloseAllModals); // closes a page that must not open
        page.Press(ImagePage::IDC_NEXT);
        // Runs the queued CloseAllModals if no page opened to run it.
        QCoreApplication::processEvents();
        QCOMPARE(messages.Messages().size(), 1);
        // The one message names the list's full path and the reason. The page stays open with its
        // rows, and the other window's list is left as it was.
        QVERIFY(messages.Messages().at(0).contains(scratch.FilePath(u"listitems"_s)));
        QVERIFY2(messages.Messages().at(0).contains(reason), qPrintable(messages.Messages().at(0)));
        QVERIFY(page.page.isVisible());
        QCOMPARE(page.page.result(), 0);
        QCOMPARE(page.list->topLevelItemCount(), 2);
        if (heldByAnotherWindow)
            QCOMPARE(scratch.Read(u"listitems"_s), QByteArray("theirs.gif\r\n"));
    }

    void nextRefusesMoreImagesThanABrowserRuns_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("at the limit") << kMaxImages << true;
        QTest::newRow("one more") << kMaxImages + 1 << false;
    }
    void nextRefusesMoreImagesThanABrowserRuns() {
        QFETCH(int, count);
        QFETCH(bool, goesOn);
        ScratchDirectory scratch;
        MessageRecorder messages;
        Page page;
        page.page.show();
        QList<QTreeWidgetItem*> rows;
        // The rows are put straight into the tree, without Add, each with two texts.
        for (int row = 0; row < count; ++row)
            rows.append(new QTreeWidgetItem({QString::number(row), QStringLiteral("a.gif")}));
        page.list->addTopLevelItems(rows);
        // A step queued for a page that never opens would record a failure after five seconds, so
        // it is queued only when Next should go on.
        if (goesOn)
            ModalDriver::OnNext<ModePage>([](ModePage* mode) { mode->reject(); });
        page.Press(ImagePage::IDC_NEXT);
        QCOMPARE(ModalDriver::TakeFailures(), QStringList());
        QCOMPARE(scratch.Exists(u"listitems"_s), goesOn);
        QCOMPARE(page.page.isVisible(), !goesOn);
        QCOMPARE(messages.Messages().size(), goesOn ? 0 : 1);
        if (!goesOn) {
            // The refusal names the limit.
            QVERIFY2(messages.Messages().at(0).contains(QString::number(kMaxImages)),
                     qPrintable(messages.Messages().at(0)));
        }
    }

    // Where a row is drawn highlighted: its Order cell and its Image cell.
    static std::pair<bool, bool> HighlightedCells(const Page& page, int row) {
        const QImage shown = page.list->viewport()->grab().toImage();
        // The active palette's highlight, since the page is the active window.
        const QColor highlight = page.list->palette().color(QPalette::Active, QPalette::Highlight);
        const QTreeWidgetItem* item = page.list->topLevelItem(row);
        const auto highlighted = [&](int column) {
            const QRect cell = page.list->visualItemRect(item);
            // The cell's right end, clear of its text.
            const int x = page.list->header()->sectionViewportPosition(column) +
                          page.list->header()->sectionSize(column) - 3;
            return shown.pixelColor(x, cell.center().y()) == highlight;
        };
        return {highlighted(ImagePage::ColumnOrder), highlighted(ImagePage::ColumnImage)};
    }

    void selectionShowsInTheFirstColumnWhileTheListHasTheFocus() {
        Page page;
        page.page.show();
        QTRY_VERIFY(IsActiveWindow(page.page));
        page.Add(QStringLiteral("a.gif"));
        page.Add(QStringLiteral("b.gif"));
        page.list->topLevelItem(1)->setSelected(true);
        page.list->setFocus();
        QVERIFY(page.list->hasFocus());
        // With the focus in the list, only the selected row's Order cell is highlighted and its
        // Image cell is not. No cell is highlighted once the focus moves to the image box.
        QCOMPARE(HighlightedCells(page, 1), std::make_pair(true, false));
        QCOMPARE(HighlightedCells(page, 0), std::make_pair(false, false));
        page.path->setFocus();
        QCOMPARE(HighlightedCells(page, 1), std::make_pair(false, false));
    }

    // Past its last column the header row is drawn as header, not left blank.
    void theHeaderRunsTheWholeWidthOfTheList() {
        Page page;
        page.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.page));
        QHeaderView* header = page.list->header();
        const int lastEnd = header->sectionViewportPosition(ImagePage::ColumnImage) +
                            header->sectionSize(ImagePage::ColumnImage);
        // There must be at least eight pixels of header past the last section, so the pixels
        // compared below lie in that room.
        QVERIFY(lastEnd < header->viewport()->width() - 8);
        QCOMPARE(header->defaultAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
        const QImage shown = header->viewport()->grab().toImage();
        // A column of pixels inside a section, clear of its text and edges,
        // and one in the room past the last section.
        const auto pixels = [&](int x) {
            QList<QRgb> column;
            for (int y = 0; y < shown.height(); ++y)
                column.append(shown.pixel(x, y));
            return column;
        };
        // The header's right end, past the last section, must look like the inside of the last
        // section near its end.
        QCOMPARE(pixels(header->viewport()->width() - 4), pixels(lastEnd - 4));
    }

    void droppedFilesBecomeRowsInTheirOrder() {
        ScratchDirectory scratch;
        scratch.Write(u"b.gif"_s, "");
        // A name with a space and a "#", which a file URL has to encode.
        scratch.Write(u"a #1.gif"_s, "");
        QVERIFY(QDir(scratch.Path()).mkdir(u"folder"_s));
        MessageRecorder messages;
        Page page;
        page.Add(QStringLiteral("typed.gif"));
        const QUrl web(QStringLiteral("https://example.com/c.gif"));
        // Two files, a folder and a web address are dropped. Only the files become rows, between
        // the typed rows, in the order dropped, with their Order texts counting on.
        QVERIFY(Drop(page, {QUrl::fromLocalFile(scratch.FilePath(u"b.gif"_s)),
                            QUrl::fromLocalFile(scratch.FilePath(u"folder"_s)), web,
                            QUrl::fromLocalFile(scratch.FilePath(u"a #1.gif"_s))}));
        page.Add(QStringLiteral("typed again.gif"));

        QCOMPARE(page.Column(ImagePage::ColumnOrder),
                 (QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s}));
        // A row from a file shows the file's name as the file system spells it.
        QCOMPARE(page.Column(ImagePage::ColumnImage),
                 (QStringList{u"typed.gif"_s, u"b.gif"_s, u"a #1.gif"_s, u"typed again.gif"_s}));
        QCOMPARE(page.page.FileOfRow(2), scratch.FilePath(u"a #1.gif"_s));
        // The folder and the web address are named in one message, one to a line.
        QCOMPARE(messages.Messages(),
                 QStringList{MessageText(Message::DroppedNotFiles)
                                 .arg(scratch.FilePath(u"folder"_s) + u'\n' + web.toString())});
        // A drag with no file in it is not taken at all.
        QVERIFY(!Drop(page, {web}));
        QCOMPARE(page.list->topLevelItemCount(), 4);
    }

    // A drop of hundreds of things that are not files says so in a box that
    // stays on the screen, its details naming every one whole.
    void aLargeDropOfNotFilesIsToldOnTheScreen() {
        ScratchDirectory scratch;
        QList<QUrl> urls;
        QStringList notFiles;
        // 300 items, every third of them a file (0, 3 and so on up to 297): 100 files and 200 long
        // web addresses.
        for (int item = 0; item < 300; ++item) {
            if (item % 3 == 0) {
                const QString file = QStringLiteral("%1.gif").arg(item);
                scratch.Write(file, "");
                urls.append(QUrl::fromLocalFile(scratch.FilePath(file)));
                continue;
            }
            // Each address is over 100 characters long, 80 of them x's.
            urls.append(QUrl(
                QStringLiteral("https://example.com/%1/%2.gif").arg(QString(80, u'x')).arg(item)));
            notFiles.append(urls.constLast().toString());
        }
        Page page;
        page.page.show();
        QRect area;
        QRect shown;
        QString details;
        // The box opens from the drop, so its step is queued with the page as the dialog to pass
        // over.
        ModalDriver::OnNext<QMessageBox>(
            [&](QMessageBox* box) {
                area = box->screen()->availableGeometry();
                shown = box->frameGeometry();
                details = box->detailedText();
                box->accept();
            },
            &page.page);
        QVERIFY(Drop(page, urls));
        QCOMPARE(ModalDriver::TakeFailures(), QStringList());
        // The box must fit the screen's available area, and its details must name every address
        // whole, one to a line.
        QVERIFY2(area.contains(shown),
                 qPrintable(QStringLiteral("%1 x %2 px").arg(shown.width()).arg(shown.height())));
        QCOMPARE(details, MessageText(Message::DroppedNotFiles).arg(notFiles.join(u'\n')));
        // Only the 100 files became rows.
        QCOMPARE(page.list->topLevelItemCount(), 100);
    }

    // The file a row came from moves with its text, and Next hands on the
    // file's absolute address and which rows came from files.
    void rowsFromFilesKeepTheirFileThroughMovesAndNext() {
        ScratchDirectory scratch;
        // A name whose "%" and "#" must be encoded in an address.
        scratch.Write(u"50% #1.gif"_s, "");
        Page page;
        page.page.show();
        // A typed path that leads to no file gets no icon and no tooltip, unlike the file row.
        page.Add(scratch.FilePath(u"typed.gif"_s));
        page.page.AddImageFiles({scratch.FilePath(u"50% #1.gif"_s)});
        page.Add(QStringLiteral("/folder/myimage.gif"));
        const QString file = scratch.FilePath(u"50% #1.gif"_s);
        const QTreeWidgetItem* fileRow = page.list->topLevelItem(1);
        QVERIFY(!fileRow->icon(ImagePage::ColumnImage).isNull());
        QVERIFY(fileRow->toolTip(ImagePage::ColumnImage).contains(file));
        QVERIFY(page.list->topLevelItem(0)->icon(ImagePage::ColumnImage).isNull());
        QVERIFY(page.list->topLevelItem(0)->toolTip(ImagePage::ColumnImage).isEmpty());

        page.list->topLevelItem(1)->setSelected(true);
        // Up moves the file row to the top. Its file and icon go with it, and the typed row below
        // has neither.
        page.Press(ImagePage::IDC_UP);
        QCOMPARE(page.page.FileOfRow(0), file);
        QCOMPARE(page.page.FileOfRow(1), QString());
        QVERIFY(page.list->topLevelItem(1)->icon(ImagePage::ColumnImage).isNull());

        QByteArray list;
        QByteArray files;
        ModalDriver::OnNext<ModePage>([&](ModePage* mode) {
            list = scratch.Read(u"listitems"_s);
            files = scratch.Read(u"listfiles"_s);
            mode->reject();
        });
        page.Press(ImagePage::IDC_NEXT);
        QCOMPARE(ModalDriver::TakeFailures(), QStringList());
        // The file row is written in AddressOfFile's form of its path, the typed rows as typed,
        // and listfiles names row 0.
        QCOMPARE(list, (AddressOfFile(file) + u"\r\n"_s + scratch.FilePath(u"typed.gif"_s) +
                        u"\r\n/folder/myimage.gif\r\n"_s)
                           .toUtf8());
        QCOMPARE(files, QByteArray("0\r\n"));
    }

    // Whether anything is drawn across the middle of the list, below where a first row goes.
    static bool DrawsInTheMiddle(const Page& page) {
        QWidget* viewport = page.list->viewport();
        const QImage image = viewport->grab().toImage();
        // The bottom-left pixel gives the empty list's colour; anything else in the middle third
        // counts as drawn.
        const QColor base = image.pixelColor(0, image.height() - 1);
        for (int y = image.height() / 3; y < image.height() * 2 / 3; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != base)
                    return true;
            }
        }
        return false;
    }

    // The empty list says what it takes, and the shortcut chooses files.
    void emptyListShowsAHintAndTheShortcutChoosesFiles() {
        ScratchDirectory scratch;
        scratch.Write(u"one.png"_s, "");
        Page page;
        page.page.show();
        // A shortcut reaches only the active window.
        QTRY_VERIFY(IsActiveWindow(page.page));
        QVERIFY(DrawsInTheMiddle(page));
        const QString shortcut =
            QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText);
        // The list's accessible description names the Open shortcut as the platform shows it.
        QVERIFY(page.list->accessibleDescription().contains(shortcut));

        page.path->setFocus();
        // The shortcut is pressed in the image box and opens the file dialog, where the step picks
        // one.png. The hint then goes, and it comes back once the only row is removed.
        ModalDriver::OnNext<QFileDialog>(
            [&](QFileDialog* dialog) {
                dialog->setDirectory(scratch.Path());
                dialog->selectFile(QStringLiteral("one.png"));
                static_cast<QDialog*>(dialog)->accept();
            },
            &page.page);
        QTest::keySequence(page.path, QKeySequence::Open);
        QCOMPARE(ModalDriver::TakeFailures(), QStringList());
        QCOMPARE(page.page.FileOfRow(0), scratch.FilePath(u"one.png"_s));
        QVERIFY(!DrawsInTheMiddle(page));
        QVERIFY(page.list->accessibleDescription().isEmpty());

        page.list->topLevelItem(0)->setSelected(true);
        page.Press(ImagePage::IDC_REMOVE);
        QVERIFY(DrawsInTheMiddle(page));
    }

    void addImageFilesTakesTheChosenFilesOrNone() {
        ScratchDirectory scratch;
        scratch.Write(u"one.png"_s, "");
        scratch.Write(u"two.png"_s, "");
        Page page;
        page.page.show();
        // A cancelled dialog adds nothing.
        ModalDriver::OnNext<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); }, &page.page);
        page.page.OnAddImageFiles();
        QCOMPARE(page.list->topLevelItemCount(), 0);

        QFileDialog::FileMode mode{};
        ModalDriver::OnNext<QFileDialog>(
            [&](QFileDialog* dialog) {
                mode = dialog->fileMode();
                dialog->setDirectory(scratch.Path());
                // The quoted list selects both files in the order written, and the rows keep that
                // order.
                dialog->selectFile(QStringLiteral("\"two.png\" \"one.png\""));
                static_cast<QDialog*>(dialog)->accept();
            },
            &page.page);
        page.page.OnAddImageFiles();
        QCOMPARE(ModalDriver::TakeFailures(), QStringList());
        // The dialog lets several existing files be chosen.
        QCOMPARE(mode, QFileDialog::ExistingFiles);
        QCOMPARE(page.Column(ImagePage::ColumnImage), (QStringList{u"two.png"_s, u"one.png"_s}));
        QCOMPARE(page.page.FileOfRow(0), scratch.FilePath(u"two.png"_s));
        QCOMPARE(page.Column(ImagePage::ColumnOrder), (QStringList{u"0"_s, u"1"_s}));
    }

    void aCellTooNarrowShowsItsTextAsATooltip_data() {
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("tooltip");
        QTest::newRow("fits") << "a.gif" << false;
        // The long path does not fit the Image column, so it gets a tooltip with the whole text;
        // a.gif fits and gets none.
        QTest::newRow("too long") << "pictures/holidays/2026/the-long-way-round.gif" << true;
    }
    void aCellTooNarrowShowsItsTextAsATooltip() {
        QFETCH(QString, image);
        QFETCH(bool, tooltip);
        Page page;
        page.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.page));
        page.Add(image);
        QWidget* viewport = page.list->viewport();
        // 50 pixels into the Image column, at the middle of row 0.
        const QPoint at(page.list->columnViewportPosition(ImagePage::ColumnImage) + 50,
                        page.list->visualItemRect(page.list->topLevelItem(0)).center().y());
        QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
        QCoreApplication::sendEvent(viewport, &help);
        if (tooltip)
            QTRY_COMPARE(QToolTip::text(), image);
        else
            QVERIFY(QToolTip::text().isEmpty() || !QToolTip::isVisible());
        // Hidden so that the next test starts with no tooltip showing.
        QToolTip::hideText();
    }

    void addTakesATextLongerThanAnEditBoxDefaultLimit() {
        Page page;
        // Longer than QLineEdit's default limit of 32767 characters, yet the row must still get
        // the whole text.
        const QString longText(100'000, u'x');
        page.Add(longText);
        QCOMPARE(page.Column(ImagePage::ColumnImage), QStringList{longText});
    }

    void aboutCommandIgnoresTheLowFourBits_data() {
        QTest::addColumn<unsigned>("command");
        QTest::addColumn<bool>("opens");
        // Only the bits above the low four count. 17 and 31 mask to 16 and open the box; 15 masks
        // to 0 and 32 stays 32, and neither opens it.
        QTest::newRow("16") << 16u << true;
        QTest::newRow("17") << 17u << true;
        QTest::newRow("31") << 31u << true;
        QTest::newRow("32") << 32u << false;
        QTest::newRow("15") << 15u << false;
    }
    void aboutCommandIgnoresTheLowFourBits() {
        QFETCH(unsigned, command);
        QFETCH(bool, opens);
        Page page;
        QCOMPARE(OpensAboutBox([&] { page.page.OnSysCommand(command); }), opens);
    }

    void windowMenuOpensTheAboutBoxOverAnUnchangedPage() {
        Page page;
        page.Add(QStringLiteral("kept.gif"));
        page.path->setText(QStringLiteral("typed"));
        // The About command is the window menu's last action.
        QAction* about = page.page.findChild<WindowMenu*>()->actions().constLast();
        QVERIFY(OpensAboutBox([&] { about->trigger(); }));
        QCOMPARE(page.Column(ImagePage::ColumnImage), QStringList{u"kept.gif"_s});
        QCOMPARE(page.path->text(), QStringLiteral("typed"));
    }

    // Alt+Space opens the window menu with Alt still down. With accessibility
    // on, Qt passes each key on only once the screen reader's bus answers, so
    // the press of that Alt can reach the open menu: it must not close it. An
    // Alt pressed after the release still does, as in any menu.
    void windowMenuOutlivesALatePressOfTheAltThatOpenedIt() {
        Page page;
        page.page.show();
        QTRY_VERIFY(IsActiveWindow(page.page));
        QWindow* window = page.page.windowHandle();
        // Alt+Space opens the page's window menu.
        QTest::keyPress(window, Qt::Key_Space, Qt::AltModifier);
        QMenu* menu = page.page.findChild<WindowMenu*>();
        QCOMPARE(QApplication::activePopupWidget(), menu);

        // Posted rather than sent, so it reaches the menu from the event loop, as a late Alt press
        // does.
        QCoreApplication::postEvent(window,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activePopupWidget(), menu);

        // Releasing Space with Alt still down leaves the menu open; a fresh Alt press and release
        // afterwards closes it.
        QTest::keyRelease(window, Qt::Key_Space, Qt::AltModifier);
        QCOMPARE(QApplication::activePopupWidget(), menu);
        QTest::keyClick(window, Qt::Key_Alt);
        QVERIFY(menu->isHidden());
    }

    // The window manager's close request while the list's menu is open ends the
    // page as its close box does, and the menu with it: the page's run
    // returns and none of the menu's commands can open a dialog for a page
    // that is gone.
    void closeRequestWithTheListMenuOpenEndsPageAndMenu_data() {
        QTest::addColumn<int>("rows");
        QTest::newRow("empty list") << 0;
        QTest::newRow("two rows") << 2;
    }
    void closeRequestWithTheListMenuOpenEndsPageAndMenu() {
        QFETCH(int, rows);
        Page page;
        for (int row = 0; row < rows; ++row)
            page.Add(QStringLiteral("%1.gif").arg(row));
        bool menuOpened = false;
        bool menuOutlivedPage = false;
        // Queued against the page, so it runs once exec() below has started. It queues the next
        // step and opens the list's menu, whose own loop then runs that step.
        QTimer::singleShot(0, &page.page, [&] {
            QTimer::singleShot(0, [&] {
                menuOpened = qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;
                // The same road as a window manager's close request.
                page.page.windowHandle()->close();
                if (QWidget* menu = QApplication::activePopupWidget()) {
                    menuOutlivedPage = true;
                    menu->close(); // or the run below never returns
                }
            });
            emit page.list->customContextMenuRequested(QPoint(5, 5));
        });
        // The page's exec returns rejected, with the rows as they were.
        QCOMPARE(page.page.exec(), int(QDialog::Rejected));
        QVERIFY(menuOpened);
        QVERIFY(!menuOutlivedPage);
        QVERIFY(page.page.isHidden());
        QCOMPARE(page.list->topLevelItemCount(), rows);
    }

    // A list destroyed with the focus in it loses the focus on its way out
    // (a closed page's list can hold it again once a menu over it closes):
    // nothing may handle that as an event of a live list. The sanitizers
    // report a call into a list half destroyed.
    void aListGoesWithTheFocusInIt() {
        Page page;
        page.page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page.page));
        page.list->setFocus();
        QTRY_VERIFY(page.list->hasFocus());
        // page.list is not used after this.
        delete page.list;
    }

    // A row shows a thumbnail of the picture it leads to; one that leads to no
    // picture that can be read keeps its look. Each case sits below a row
    // whose thumbnail comes first, so that a row without one is looked at
    // once the list has been served.
    void rowsShowThumbnailsOfTheirPictures_data() {
        QTest::addColumn<QString>("typed"); // empty: the file is added as a file
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("contents"); // empty: a magenta picture
        QTest::addColumn<QString>("looks");       // thumbnail, file icon, or none
        QTest::newRow("file") << ""
                              << "p.png" << QByteArray() << "thumbnail";
        QTest::newRow("typed relative") << "p.png"
                                        << "p.png" << QByteArray() << "thumbnail";
        // The typed URL carries "p%20q.png" encoded, while the file is written as "p q.png", so
        // the thumbnail shows only if the URL is decoded.
        QTest::newRow("typed file URL") << "file://%1"
                                        << "p%20q.png" << QByteArray() << "thumbnail";
        QTest::newRow("typed, no file") << "gone.png"
                                        << "" << QByteArray() << "none";
        QTest::newRow("typed, web") << "http://example.org/p.png"
                                    << "" << QByteArray() << "none";
        // Contents that no picture reader can read: the row shows an icon for the file, not the
        // picture.
        QTest::newRow("broken file") << ""
                                     << "b.png" << QByteArray("\x89PNG broken") << "file icon";
    }
    void rowsShowThumbnailsOfTheirPictures() {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        QFETCH(QByteArray, contents);
        QFETCH(QString, looks);
        const ScratchDirectory scratch;
        WritePicture(scratch.FilePath(u"first.png"_s), Qt::cyan);
        // The file's name with its percent escapes decoded: "p%20q.png" becomes "p q.png".
        const QString path = scratch.FilePath(QUrl::fromPercentEncoding(file.toUtf8()));
        if (!file.isEmpty() && contents.isEmpty())
            WritePicture(path, Qt::magenta);
        else if (!file.isEmpty())
            scratch.Write(file, contents);
        Page page;
        page.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.page));
        page.page.AddImageFiles({scratch.FilePath(u"first.png"_s)});
        // Empty typed text adds the file as a file. A "%1" in typed text becomes the file's path
        // in the scratch folder.
        if (typed.isEmpty())
            page.page.AddImageFiles({path});
        else
            page.Add(typed.contains(u"%1"_s) ? typed.arg(scratch.FilePath(file)) : typed);
        QTRY_COMPARE(DecorationColor(page.list->topLevelItem(0)), QColor(Qt::cyan));
        const ThumbnailCache cache;
        const QTreeWidgetItem* row = page.list->topLevelItem(1);
        if (looks == u"thumbnail"_s) {
            QTRY_COMPARE(DecorationColor(row), QColor(Qt::magenta));
            // The thumbnail made is kept in the cache at the Normal size.
            QVERIFY(QFileInfo::exists(cache.ThumbnailPath(path, ThumbnailCache::Size::Normal)));
            // Drawn small, in a row grown to show it.
            QCOMPARE(page.list->iconSize(), QSize(40, 40));
            QVERIFY(page.list->visualItemRect(row).height() >= 40);
        } else if (looks == u"file icon"_s) {
            // For the broken file the cache keeps a record of the failure, and the row then shows
            // an icon that is not the picture.
            QTRY_VERIFY(QFileInfo::exists(cache.FailurePath(path)));
            QCoreApplication::processEvents();
            QVERIFY(DecorationColor(row).isValid());
            QCOMPARE_NE(DecorationColor(row), QColor(Qt::magenta));
        } else {
            // No decoration at all.
            QCOMPARE(DecorationColor(row), QColor());
        }
    }

    // A thumbnail the cache already holds for the file is the one shown, at
    // once: its pixels differ from the picture's.
    void aCachedThumbnailShowsWithoutBeingMadeAgain() {
        const ScratchDirectory scratch;
        const QString path = scratch.FilePath(u"p.png"_s);
        WritePicture(path, Qt::magenta);
        const ThumbnailCache cache;
        // Made here through the cache before any page runs, then overwritten in yellow.
        QCOMPARE(cache.Thumbnail(path, ThumbnailCache::Size::Normal).status,
                 ThumbnailCache::Status::Ready);
        const QString kept = cache.ThumbnailPath(path, ThumbnailCache::Size::Normal);
        QImage thumbnail(kept);
        thumbnail.fill(Qt::yellow); // its keys stay
        QVERIFY(thumbnail.save(kept, "PNG"));
        // The cache still takes the yellow file as the picture's thumbnail.
        QCOMPARE(cache.Find(path, ThumbnailCache::Size::Normal).status,
                 ThumbnailCache::Status::Ready);
        Page page;
        page.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.page));
        page.page.AddImageFiles({path});
        // At once, as the rows in view are looked at: no worker made it.
        QCoreApplication::processEvents();
        // Yellow, not magenta: the kept thumbnail is shown, not one made anew from the picture.
        QCOMPARE(DecorationColor(page.list->topLevelItem(0)), QColor(Qt::yellow));
    }

    // Thumbnails are made for the rows in view: rows never scrolled to have none.
    void onlyRowsInViewGetThumbnails() {
        const ScratchDirectory scratch;
        QStringList files;
        // 60 small magenta pictures, more rows than the view shows.
        for (int file = 0; file < 60; ++file) {
            files.append(scratch.FilePath(u"p%1.png"_s.arg(file)));
            QImage image(16, 16, QImage::Format_RGB32);
            image.fill(Qt::magenta);
            QVERIFY(image.save(files.last(), "PNG"));
        }
        Page page;
        page.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.page));
        page.page.AddImageFiles(files);
        page.list->scrollToBottom();
        QTRY_COMPARE(DecorationColor(page.list->topLevelItem(59)), QColor(Qt::magenta));
        const ThumbnailCache cache;
        // Row 0 was never in view once the list went to the bottom, so it has no thumbnail file
        // and no magenta.
        QVERIFY(
            !QFileInfo::exists(cache.ThumbnailPath(files.first(), ThumbnailCache::Size::Normal)));
        QVERIFY(DecorationColor(page.list->topLevelItem(0)) != QColor(Qt::magenta));
        // Scrolled back, they come.
        page.list->scrollToTop();
        QTRY_COMPARE(DecorationColor(page.list->topLevelItem(0)), QColor(Qt::magenta));
    }

    // Typed rows grow as their thumbnails come: the current row stays in view.
    void theCurrentRowStaysInViewAsRowsGrow() {
        const ScratchDirectory scratch;
        Page page;
        page.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.page));
        // Twelve typed rows, each leading to a picture in the scratch folder.
        for (int file = 0; file < 12; ++file) {
            WritePicture(scratch.FilePath(u"p%1.png"_s.arg(file)), Qt::magenta);
            page.Add(u"p%1.png"_s.arg(file));
        }
        const QTreeWidgetItem* last = page.list->topLevelItem(11);
        page.list->setCurrentItem(page.list->topLevelItem(11));
        const QRect view = page.list->viewport()->rect();
        QVERIFY(view.contains(page.list->visualItemRect(last)));
        // Settled once every row touching the view shows its thumbnail; the last row must still
        // lie wholly in view.
        const auto settled = [&] {
            for (int row = 0; row < page.list->topLevelItemCount(); ++row) {
                const QTreeWidgetItem* item = page.list->topLevelItem(row);
                if (view.intersects(page.list->visualItemRect(item)) &&
                    DecorationColor(item) != QColor(Qt::magenta))
                    return false;
            }
            return true;
        };
        QTRY_VERIFY(settled());
        QVERIFY(view.contains(page.list->visualItemRect(last)));
    }

    // Shift+Space on the list shows the current row's picture at 256 pixels,
    // named for a screen reader; a row without a picture says so.
    void theKeyboardPreviewsTheCurrentRow_data() {
        QTest::addColumn<bool>("picture");
        QTest::newRow("picture") << true;
        QTest::newRow("no picture") << false;
    }
    void theKeyboardPreviewsTheCurrentRow() {
        QFETCH(bool, picture);
        const ScratchDirectory scratch;
        const QString path = scratch.FilePath(u"holiday.png"_s);
        WritePicture(path, Qt::magenta);
        Page page;
        page.page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page.page));
        if (picture)
            page.page.AddImageFiles({path});
        else
            page.Add(u"gone.png"_s);
        page.list->setFocus();
        QTRY_VERIFY(page.list->hasFocus());
        QTest::keyClick(page.list, Qt::Key_Space, Qt::ShiftModifier);
        QLabel* preview = nullptr;
        // The preview is a child of the page, found by its object name. It may appear only once
        // the event loop has run.
        QTRY_VERIFY((preview = page.page.findChild<QLabel*>(u"preview"_s)) && preview->isVisible());
        if (picture) {
            const QImage shown = preview->pixmap().toImage();
            // The longest side is 256 pixels.
            QCOMPARE(std::max(shown.width(), shown.height()), 256);
            QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::magenta));
            QVERIFY(preview->accessibleName().contains(u"holiday.png"_s));
        } else {
            QVERIFY(preview->pixmap().isNull());
            QCOMPARE(preview->text(), MessageText(Message::NoPreview));
        }
        // Closed here, so that no preview outlives the test.
        preview->close();
    }

    // The pointer's tooltip over a row with a picture shows it large.
    void theTooltipShowsTheLargePicture() {
        const ScratchDirectory scratch;
        const QString path = scratch.FilePath(u"p.png"_s);
        WritePicture(path, Qt::magenta);
        Page page;
        page.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.page));
        page.page.AddImageFiles({path});
        QWidget* viewport = page.list->viewport();
        const QPoint at = page.list->visualItemRect(page.list->topLevelItem(0)).center();
        // The Large thumbnail's path, which the tooltip's HTML names with HTML's escapes.
        const QString large = ThumbnailCache().ThumbnailPath(path, ThumbnailCache::Size::Large);
        // The first asks for the picture; once it is made, the tooltip holds it.
        const auto tooltip = [&] {
            QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
            QCoreApplication::sendEvent(viewport, &help);
            return QToolTip::text();
        };
        // The first tooltip asks for the large picture; asking again each time shows it once it is
        // made.
        QTRY_VERIFY(tooltip().contains(large.toHtmlEscaped()));
        QVERIFY(QToolTip::text().contains(u"p.png"_s));
        QToolTip::hideText();
    }

    void aboutBoxClosesOnEnter() {
        AboutDialog about;
        about.show();
        QTRY_VERIFY(IsActiveWindow(about));
        // Return accepts the box and hides it.
        QTest::keyClick(&about, Qt::Key_Return);
        QCOMPARE(about.result(), int(QDialog::Accepted));
        QVERIFY(about.isHidden());
    }
};

// A full QApplication, since pages, menus and tooltips need one.
QTEST_MAIN(ImagePageTest)
#include "tst_imagepage.moc"
