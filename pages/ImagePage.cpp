#include "ImagePage.h"

#include "AboutDialog.h"
#include "DatesTaken.h"
#include "ImageAddress.h"
#include "Images.h"
#include "ListThumbnails.h"
#include "Messages.h"
#include "PageOrder.h"
#include "Platform.h"
#include "RefusalText.h"
#include "ScratchFiles.h"
#include "Strings.h"
#include "WindowMenu.h"

#include <QAction>
#include <QApplication>
#include <QCollator>
#include <QDir>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace {

// What this list's own drag carries: the rows themselves stay with the page,
// which alone takes them, and only while its drag lasts.
constexpr char kRowsFormat[] = "application/x-kinetara-image-rows";

// The local files among dropped URLs, in their order; the rest go to notFiles.
QStringList LocalFiles(const QList<QUrl>& urls, QStringList* notFiles = nullptr) {
    QStringList files;
    for (const QUrl& url : urls) {
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
            files.append(url.toLocalFile());
        else if (notFiles)
            notFiles->append(url.isLocalFile() ? url.toLocalFile()
                                               : url.toDisplayString(QUrl::PreferLocalFile));
    }
    return files;
}

// The rows in the order `less` puts them; rows it holds equal keep theirs.
template <typename Less> QList<int> StableOrder(int count, Less less) {
    QList<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), less);
    return order;
}

} // namespace

ImagePage::ImagePage()
    : WizardPage(IDD, IDC_NEXT), m_imageList(ControlAs<QTreeWidget>(IDC_LIST)),
      m_listDropArea(m_imageList->viewport()), m_imageEdit(ControlAs<QLineEdit>(IDC_IMAGE)),
      m_appIcon(ImageResourcePath(IDI_MAINFRAME)),
      m_fileIcon(QIcon::fromTheme(QStringLiteral("image-x-generic"),
                                  style()->standardIcon(QStyle::SP_FileIcon))),
      m_windowMenu(new WindowMenu(this)),
      m_addImageFiles(new QAction(MessageText(Message::AddImageFilesCommand), this)),
      m_undo(new QAction(MessageText(Message::UndoCommand), this)),
      m_redo(new QAction(MessageText(Message::RedoCommand), this)),
      m_sortByName(new QAction(MessageText(Message::SortByNameCommand), this)),
      m_sortByDate(new QAction(MessageText(Message::SortByDateCommand), this)),
      m_reverse(new QAction(MessageText(Message::ReverseCommand), this)),
      m_moveUp(new QAction(MessageText(Message::MoveUpCommand), this)),
      m_moveDown(new QAction(MessageText(Message::MoveDownCommand), this)),
      m_preview(new QAction(MessageText(Message::PreviewCommand), this)),
      m_dropMarker(new QWidget(m_listDropArea)), m_dragScroll(new QTimer(this)),
      m_list(*m_imageList, m_fileIcon, MessageText(Message::ImageFileRow)),
      m_thumbnails(new ListThumbnails(
          *m_imageList, [this](int row) { return m_list.PictureAt(row); },
          [this](int row) { m_list.Refresh(row); }, this)) {
    m_list.SetThumbnails(m_thumbnails);
    connect(m_windowMenu, &WindowMenu::CommandChosen, this,
            [this](unsigned id) { OnSysCommand(id); });
    OnClicked(IDC_ADD, [this] { OnAdd(); });
    OnClicked(IDC_UP, [this] { OnUp(); });
    OnClicked(IDC_DOWN, [this] { OnDown(); });
    OnClicked(IDC_REMOVE, [this] { OnRemove(); });
    OnClicked(IDC_NEXT, [this] { OnNext(); });
    OnInitDialog();
}

void ImagePage::OnInitDialog() {
    AddAboutCommand();
    setWindowIcon(m_appIcon);
    m_imageList->setHeaderLabels(
        {MessageText(Message::OrderColumn), MessageText(Message::ImageColumn)});
    m_imageList->setColumnWidth(ColumnOrder, 100);
    m_imageList->setColumnWidth(ColumnImage, 100);
    m_imageEdit->setAccessibleName(MessageText(Message::ImageBoxName));
    m_imageList->setAccessibleName(MessageText(Message::ImageListName));
    m_listDropArea->setAcceptDrops(true);
    m_listDropArea->installEventFilter(this);
    m_imageList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_imageList, &QWidget::customContextMenuRequested, this, &ImagePage::ShowListMenu);
    // The Menu key comes as a request for the menu; Shift+F10 is ours to
    // answer. Either opens it at the current row.
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), m_imageList, nullptr, nullptr,
                          Qt::WidgetShortcut),
            &QShortcut::activated, this, [this] {
                ShowListMenu(m_imageList->visualRect(m_imageList->currentIndex()).center());
            });
    connect(m_sortByName, &QAction::triggered, this, &ImagePage::OnSortByName);
    connect(m_sortByDate, &QAction::triggered, this, &ImagePage::OnSortByDate);
    connect(m_reverse, &QAction::triggered, this, &ImagePage::OnReverse);

    m_addImageFiles->setShortcut(QKeySequence::Open);
    connect(m_addImageFiles, &QAction::triggered, this, &ImagePage::OnAddImageFiles);
    addAction(m_addImageFiles);

    // The page's keys, but the image box keeps its own: it takes them first
    // while it has the focus, for the text typed in it.
    QUndoStack& history = m_list.History();
    m_undo->setShortcuts(QKeySequence::Undo);
    m_undo->setEnabled(false);
    connect(m_undo, &QAction::triggered, &history, &QUndoStack::undo);
    connect(&history, &QUndoStack::canUndoChanged, m_undo, &QAction::setEnabled);
    m_redo->setShortcuts(QKeySequence::Redo);
    m_redo->setEnabled(false);
    connect(m_redo, &QAction::triggered, &history, &QUndoStack::redo);
    connect(&history, &QUndoStack::canRedoChanged, m_redo, &QAction::setEnabled);
    addActions({m_undo, m_redo});

    // What dragging does, from the keyboard: while the list has the focus,
    // the selected rows move and stay selected.
    m_moveUp->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
    m_moveDown->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Down));
    for (QAction* move : {m_moveUp, m_moveDown})
        move->setShortcutContext(Qt::WidgetShortcut);
    connect(m_moveUp, &QAction::triggered, this, [this] { MoveSelectedRows(-1); });
    connect(m_moveDown, &QAction::triggered, this, [this] { MoveSelectedRows(1); });
    m_imageList->addActions({m_moveUp, m_moveDown});

    // The pointer's tooltip, from the keyboard: a larger picture of the current row.
    m_preview->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Space));
    m_preview->setShortcutContext(Qt::WidgetShortcut);
    connect(m_preview, &QAction::triggered, this,
            [this] { m_thumbnails->Preview(m_imageList->currentIndex().row()); });
    m_imageList->addAction(m_preview);

    // A line across the list where a drop lands.
    m_dropMarker->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dropMarker->setAutoFillBackground(true);
    m_dropMarker->setBackgroundRole(QPalette::Highlight);
    m_dropMarker->hide();
    // Near its top or bottom edge a drag scrolls the list, to reach any row.
    m_dragScroll->setInterval(50);
    connect(m_dragScroll, &QTimer::timeout, this, &ImagePage::ScrollWhileDragging);

    // As file managers and mail programs do, the empty list says what it takes.
    m_emptyListHint = MessageText(Message::EmptyListHint)
                          .arg(m_addImageFiles->shortcut().toString(QKeySequence::NativeText));
    // The view repaints only the rows that change; the hint spans the whole
    // list. A screen reader reads it as the list's description.
    const auto showHint = [this] {
        m_imageList->viewport()->update();
        m_imageList->setAccessibleDescription(
            m_imageList->topLevelItemCount() == 0 ? m_emptyListHint : QString());
    };
    connect(m_imageList->model(), &QAbstractItemModel::rowsInserted, this, showHint);
    connect(m_imageList->model(), &QAbstractItemModel::rowsRemoved, this, showHint);
    showHint();
}

void ImagePage::DrawEmptyListHint() {
    QWidget* viewport = m_imageList->viewport();
    QPainter painter(viewport);
    painter.setPen(viewport->palette().color(QPalette::PlaceholderText));
    const int margin = fontMetrics().averageCharWidth() * 2;
    painter.drawText(viewport->rect().adjusted(margin, margin, -margin, -margin),
                     Qt::AlignCenter | Qt::TextWordWrap, m_emptyListHint);
}

void ImagePage::ShowListMenu(const QPoint& at) {
    QMenu menu(this);
    menu.addAction(m_addImageFiles);
    menu.addSeparator();
    const int count = m_list.Count();
    for (QAction* sort : {m_sortByName, m_sortByDate, m_reverse})
        sort->setEnabled(count > 1);
    menu.addActions({m_sortByName, m_sortByDate, m_reverse});
    menu.addSeparator();
    const ImageList::Selection selected = m_list.CurrentSelection();
    const bool any = !selected.ranges.isEmpty();
    m_moveUp->setEnabled(any && selected.ranges.first().first > 0);
    m_moveDown->setEnabled(any && selected.ranges.last().second + 1 < count);
    menu.addActions({m_moveUp, m_moveDown});
    menu.addSeparator();
    // A typed address may name a file that is not there (yet).
    m_preview->setEnabled(selected.current >= 0 &&
                          QFileInfo(m_list.PictureAt(selected.current)).isFile());
    menu.addAction(m_preview);
    menu.addSeparator();
    menu.addActions({m_undo, m_redo});
    menu.exec(m_imageList->viewport()->mapToGlobal(at));
    // Off only in the menu: Alt+Up and Alt+Down look at the rows when pressed.
    for (QAction* action : {m_sortByName, m_sortByDate, m_reverse, m_moveUp, m_moveDown, m_preview})
        action->setEnabled(true);
}

void ImagePage::OnAddImageFiles() {
    AddImageFiles(Platform::AskImageFilePaths(this));
}

void ImagePage::AddImageFiles(const QStringList& filePaths) {
    InsertImageFiles(m_list.Count(), filePaths);
}

void ImagePage::InsertImageFiles(int at, const QStringList& filePaths) {
    QList<ImageList::Image> images;
    images.reserve(filePaths.size());
    for (const QString& path : filePaths) {
        // A drop may bring ten thousand files, each path already absolute.
        const QString file =
            QDir::cleanPath(path.startsWith(u'/') ? path : QFileInfo(path).absoluteFilePath());
        // The name is what a page beside the file holds; the note on the row
        // says that any other page holds the way there from its folder.
        images.append({file.mid(file.lastIndexOf(u'/') + 1), file});
    }
    // Selected, so that they can be moved on together.
    m_list.Insert(at, images, ImageList::Selected::Added);
}

QString ImagePage::FileOfRow(int row) const {
    return m_list.ImageAt(row).file;
}

bool ImagePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_listDropArea)
        return WizardPage::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint:
        // An empty list has no rows to paint: the hint takes their place.
        if (m_imageList->topLevelItemCount() > 0)
            return false;
        DrawEmptyListHint();
        return true;
    case QEvent::MouseButtonPress:
        return OnListPress(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        return OnListMouseMove(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        // Qt hands the release that ended a drag on once the drag is over; the
        // list would take it for a click on the row pressed first.
        return std::exchange(m_dragEnded, false);
    case QEvent::DragEnter:
    case QEvent::DragMove:
        OnDragOver(*static_cast<QDragMoveEvent*>(event));
        return true;
    case QEvent::DragLeave:
        EndDragOver();
        return true;
    case QEvent::Drop:
        OnDrop(*static_cast<QDropEvent*>(event));
        return true;
    default:
        return false;
    }
}

bool ImagePage::OnListPress(const QMouseEvent& press) {
    m_pressedAt.reset();
    m_dragEnded = false;
    // The list selects as ever; a press on a selected row keeps all the
    // selected rows until the release, so that they can be dragged together.
    if (press.button() == Qt::LeftButton &&
        !(press.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) &&
        m_imageList->indexAt(press.position().toPoint()).isValid())
        m_pressedAt = press.position().toPoint();
    return false;
}

bool ImagePage::OnListMouseMove(const QMouseEvent& move) {
    if (!m_pressedAt)
        return false;
    if (!(move.buttons() & Qt::LeftButton)) {
        m_pressedAt.reset();
        return false;
    }
    // A row pressed and pulled is dragged: no band of selection starts on a row.
    if ((move.position().toPoint() - *m_pressedAt).manhattanLength() >=
        QApplication::startDragDistance())
        DragSelectedRows(*std::exchange(m_pressedAt, std::nullopt));
    return true;
}

void ImagePage::DragSelectedRows(const QPoint& pressedAt) {
    m_draggedRows = m_list.SelectedRows();
    if (m_draggedRows.isEmpty())
        return;
    auto* drag = new QDrag(m_imageList);
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kRowsFormat), {});
    drag->setMimeData(data);
    // The row pressed goes with the pointer.
    const QRect pressedRow = m_imageList->visualItemRect(m_imageList->itemAt(pressedAt));
    drag->setPixmap(m_listDropArea->grab(pressedRow));
    drag->setHotSpot(pressedAt - pressedRow.topLeft());
    Platform::RunDrag(drag, Qt::MoveAction, Qt::MoveAction);
    m_draggedRows.clear();
    m_dragEnded = true;
    EndDragOver();
}

ImagePage::DragKind ImagePage::KindOf(const QDropEvent& drag) const {
    if (drag.mimeData()->hasFormat(QString::fromLatin1(kRowsFormat)))
        return m_draggedRows.isEmpty() ? DragKind::Nothing : DragKind::OwnRows;
    return LocalFiles(drag.mimeData()->urls()).isEmpty() ? DragKind::Nothing : DragKind::Files;
}

void ImagePage::OnDragOver(QDragMoveEvent& drag) {
    // What the drag brings is asked once: it may bring thousands of files.
    if (drag.type() == QEvent::DragEnter)
        m_dragKind = KindOf(drag);
    switch (m_dragKind) {
    case DragKind::Nothing:
        drag.ignore();
        return;
    case DragKind::OwnRows:
        drag.setDropAction(Qt::MoveAction);
        drag.accept();
        break;
    case DragKind::Files:
        drag.acceptProposedAction();
        break;
    }
    m_dragAt = drag.position().toPoint();
    ShowDropMarker();
    // Within a row's height of the top or the bottom, the list scrolls.
    const int edge = std::max(m_imageList->sizeHintForRow(0), fontMetrics().height());
    const bool nearEdge = m_dragAt.y() < edge || m_dragAt.y() >= m_listDropArea->height() - edge;
    if (!nearEdge)
        m_dragScroll->stop();
    else if (!m_dragScroll->isActive())
        m_dragScroll->start();
}

void ImagePage::ScrollWhileDragging() {
    QScrollBar* scrollBar = m_imageList->verticalScrollBar();
    scrollBar->triggerAction(m_dragAt.y() < m_listDropArea->height() / 2
                                 ? QAbstractSlider::SliderSingleStepSub
                                 : QAbstractSlider::SliderSingleStepAdd);
    ShowDropMarker();
}

int ImagePage::DropGap(const QPoint& at) const {
    // The row across the whole width, wherever its columns end.
    const int x = std::clamp(m_imageList->header()->sectionViewportPosition(ColumnOrder) + 1, 0,
                             std::max(0, m_listDropArea->width() - 1));
    const QModelIndex row = m_imageList->indexAt(QPoint(x, at.y()));
    if (!row.isValid())
        return at.y() < 0 ? 0 : m_list.Count();
    const QRect rect = m_imageList->visualRect(row);
    return row.row() + (at.y() >= rect.top() + rect.height() / 2 ? 1 : 0);
}

void ImagePage::ShowDropMarker() {
    const int gap = DropGap(m_dragAt);
    const int count = m_list.Count();
    int y = 0;
    if (gap < count)
        y = m_imageList->visualItemRect(m_imageList->topLevelItem(gap)).top();
    else if (count > 0)
        y = m_imageList->visualItemRect(m_imageList->topLevelItem(count - 1)).bottom() + 1;
    m_dropMarker->setGeometry(0, std::max(0, y - 1), m_listDropArea->width(), 2);
    m_dropMarker->show();
}

void ImagePage::EndDragOver() {
    m_dropMarker->hide();
    m_dragScroll->stop();
}

void ImagePage::OnDrop(QDropEvent& drop) {
    EndDragOver();
    const int gap = DropGap(drop.position().toPoint());
    m_imageList->setFocus(Qt::OtherFocusReason);
    if (drop.mimeData()->hasFormat(QString::fromLatin1(kRowsFormat))) {
        if (m_draggedRows.isEmpty()) {
            drop.ignore();
            return;
        }
        MoveRows(m_draggedRows, gap);
        drop.setDropAction(Qt::MoveAction);
        drop.accept();
        return;
    }
    QStringList notFiles;
    InsertImageFiles(gap, LocalFiles(drop.mimeData()->urls(), &notFiles));
    drop.acceptProposedAction();
    if (notFiles.isEmpty())
        return;
    Platform::ListMessage message{
        MessageText(Message::DroppedNotFiles), {}, notFiles, 0, [](int count) {
            return MessageText(Message::AndMore).arg(count);
        }};
    for (const QString& item : notFiles)
        message.named.append(ShortenedInTheMiddle(item, kDroppedItemShownAtMost));
    Platform::ShowMessage(this, message);
}

void ImagePage::MoveRows(const QList<int>& rows, int gap) {
    // The rows go together to the gap, in their order, past the rows between.
    const int first = std::min(rows.first(), gap);
    const int end = std::max(rows.last() + 1, gap);
    QList<bool> moving(end - first, false);
    for (const int row : rows)
        moving[row - first] = true;
    QList<int> order;
    order.reserve(end - first);
    for (int row = first; row < gap; ++row) {
        if (!moving[row - first])
            order.append(row - first);
    }
    for (const int row : rows)
        order.append(row - first);
    for (int row = gap; row < end; ++row) {
        if (!moving[row - first])
            order.append(row - first);
    }
    m_list.Reorder(first, order, ImageList::Selected::WithImages);
}

void ImagePage::MoveSelectedRows(int step) {
    const QList<int> rows = m_list.SelectedRows();
    if (rows.isEmpty() || (step < 0 ? rows.first() == 0 : rows.last() + 1 == m_list.Count()))
        return;
    // Each run of selected rows trades places with the row beyond it.
    const int first = step < 0 ? rows.first() - 1 : rows.first();
    const int end = step < 0 ? rows.last() + 1 : rows.last() + 2;
    QList<int> order(end - first);
    QList<bool> selected(end - first, false);
    for (int index = 0; index < end - first; ++index)
        order[index] = index;
    for (const int row : rows)
        selected[row - first] = true;
    const auto trade = [&](int index, int beyond) {
        if (selected[index] && !selected[beyond]) {
            std::swap(order[index], order[beyond]);
            std::swap(selected[index], selected[beyond]);
        }
    };
    if (step < 0) {
        for (int index = 1; index < end - first; ++index)
            trade(index, index - 1);
    } else {
        for (int index = end - first - 2; index >= 0; --index)
            trade(index, index + 1);
    }
    m_list.Reorder(first, order, ImageList::Selected::WithImages);
}

void ImagePage::AddAboutCommand() {
    const QString aboutText = LoadString(IDS_ABOUTBOX);
    if (aboutText.isEmpty())
        return;
    m_windowMenu->AppendSeparator();
    m_windowMenu->AppendCommand(IDM_ABOUTBOX, aboutText);
}

void ImagePage::OnSysCommand(unsigned commandId) {
    if ((commandId & 0xFFF0) == IDM_ABOUTBOX) {
        AboutDialog about;
        about.exec();
    } else if ((commandId & 0xFFF0) == WindowMenu::SC_CLOSE) {
        close();
    }
}

void ImagePage::OnAdd() {
    const QString image = m_imageEdit->text();
    if (const std::optional<Refusal> refused = CheckImageText(image.toUtf8())) {
        Platform::ShowMessage(this, RefusalText({*refused}, {}));
        return;
    }
    m_list.Insert(m_list.Count(), {{image, {}}}, ImageList::Selected::InPlace);
}

int ImagePage::FirstSelectedRow() const {
    const ImageList::Selection selection = m_list.CurrentSelection();
    return selection.ranges.isEmpty() ? -1 : selection.ranges.first().first;
}

void ImagePage::SwapImages(int row) {
    // The selection stays on its row, as it always has with Up and Down.
    m_list.Reorder(row, {1, 0}, ImageList::Selected::InPlace);
    m_imageList->setFocus();
}

void ImagePage::OnUp() {
    const int row = FirstSelectedRow();
    if (row > 0)
        SwapImages(row - 1);
}

void ImagePage::OnDown() {
    const int row = FirstSelectedRow();
    if (row >= 0 && row + 1 < m_list.Count())
        SwapImages(row);
}

void ImagePage::OnRemove() {
    m_list.Remove(FirstSelectedRow());
}

void ImagePage::OnSortByName() {
    // The names as the rows show them, a file's name for a file; in the order
    // file managers show them: img2 before img10, whatever the letter case.
    // The C locale's collator compares code points, which knows neither:
    // there, names sort as in English.
    QCollator collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const int count = m_list.Count();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(count);
    for (int row = 0; row < count; ++row)
        keys.push_back(collator.sortKey(m_list.ImageAt(row).text));
    m_list.Reorder(
        0,
        StableOrder(count, [&](int row, int other) { return keys[row].compare(keys[other]) < 0; }),
        ImageList::Selected::WithImages);
}

void ImagePage::OnSortByDate() {
    const int count = m_list.Count();
    QStringList files;
    files.reserve(count);
    for (int row = 0; row < count; ++row)
        files.append(m_list.PictureAt(row));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QList<QDateTime> taken = DatesTaken(files);
    QApplication::restoreOverrideCursor();
    // As moments, once: a camera's local time would otherwise be converted at each comparison.
    std::vector<std::optional<qint64>> moments;
    moments.reserve(count);
    for (const QDateTime& moment : taken)
        moments.push_back(moment.isValid() ? std::optional(moment.toMSecsSinceEpoch())
                                           : std::nullopt);
    // A row that leads to no file goes last, in its order among those.
    m_list.Reorder(0,
                   StableOrder(count,
                               [&](int row, int other) {
                                   if (!moments[row] || !moments[other])
                                       return moments[row] && !moments[other];
                                   return *moments[row] < *moments[other];
                               }),
                   ImageList::Selected::WithImages);
}

void ImagePage::OnReverse() {
    const int count = m_list.Count();
    QList<int> order(count);
    for (int row = 0; row < count; ++row)
        order[row] = count - 1 - row;
    m_list.Reorder(0, order, ImageList::Selected::WithImages);
}

void ImagePage::OnNext() {
    const int count = m_list.Count();
    QByteArrayList images;
    images.reserve(count);
    QList<qsizetype> fileRows;
    for (int row = 0; row < count; ++row) {
        // The page's folder is not known yet: Finish makes the address relative.
        if (const ImageList::Image image = m_list.ImageAt(row); !image.file.isEmpty()) {
            images.append(AddressOfFile(image.file).toUtf8());
            fileRows.append(row);
        } else {
            images.append(image.text.toUtf8());
        }
    }
    const Slideshow slideshow{ImageTexts(images), {}, {}};
    if (const std::optional<SlideshowRefusal> refused = CheckImages(slideshow.images)) {
        Platform::ShowMessage(this, RefusalText(*refused, slideshow));
        return;
    }
    if (const FileResult written = WriteListItems(slideshow.images, {}, fileRows); !written.ok()) {
        Platform::ShowFileFailure(this, MessageText(Message::ListNotSaved), written);
        return;
    }
    RunNewPage<PageOrder<ImagePage>::Next>();
}
