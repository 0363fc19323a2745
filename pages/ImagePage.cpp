#include "ImagePage.h"

#include "AboutDialog.h"
#include "ImageAddress.h"
#include "Images.h"
#include "Messages.h"
#include "PageOrder.h"
#include "Platform.h"
#include "RefusalText.h"
#include "ScratchFiles.h"
#include "Strings.h"
#include "WindowMenu.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTreeWidget>
#include <QUrl>

namespace {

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
      m_list(*m_imageList, m_fileIcon, MessageText(Message::ImageFileRow)) {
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
    menu.addActions({m_undo, m_redo});
    menu.exec(m_imageList->viewport()->mapToGlobal(at));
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
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (!LocalFiles(drag->mimeData()->urls()).isEmpty())
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        QStringList notFiles;
        AddImageFiles(LocalFiles(drop->mimeData()->urls(), &notFiles));
        drop->acceptProposedAction();
        if (!notFiles.isEmpty()) {
            Platform::ListMessage message{
                MessageText(Message::DroppedNotFiles), {}, notFiles, 0, [](int count) {
                    return MessageText(Message::AndMore).arg(count);
                }};
            for (const QString& item : notFiles)
                message.named.append(ShortenedInTheMiddle(item, kDroppedItemShownAtMost));
            Platform::ShowMessage(this, message);
        }
        return true;
    }
    default:
        return false;
    }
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
