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
#include <utility>

namespace {

// A row of the list. One that came from a file shows it as a file, with a note
// on where the page will find it. The file is no item data, so that moving a
// row changes the view once, as moving a text does.
class ImageRow : public QTreeWidgetItem {
  public:
    ImageRow(const QString& order, QIcon fileIcon, QString fileNote)
        : QTreeWidgetItem({order}), m_fileIcon(std::move(fileIcon)),
          m_fileNote(std::move(fileNote)) {
        setFlags(flags() & ~Qt::ItemIsEditable);
    }

    const QString& File() const { return m_file; }
    void SetImage(const QString& text, const QString& file) {
        m_file = file;
        if (text == this->text(ImagePage::ColumnImage))
            emitDataChanged();
        else
            setText(ImagePage::ColumnImage, text);
    }

    QVariant data(int column, int role) const override {
        if (column == ImagePage::ColumnImage &&
            (role == Qt::DecorationRole || role == Qt::ToolTipRole ||
             role == Qt::AccessibleDescriptionRole)) {
            if (m_file.isEmpty())
                return {};
            return role == Qt::DecorationRole ? QVariant(m_fileIcon)
                                              : QVariant(m_fileNote.arg(m_file));
        }
        return QTreeWidgetItem::data(column, role);
    }

  private:
    QIcon m_fileIcon;
    QString m_fileNote; // %1 the file
    QString m_file;     // empty for a typed address
};

// The file a row of the list came from; rows are ImageRows, and anything else
// is treated as typed.
QString FileOf(const QTreeWidgetItem* item) {
    const auto* row = dynamic_cast<const ImageRow*>(item);
    return row ? row->File() : QString();
}

void SetImage(QTreeWidgetItem* item, const QString& text, const QString& file) {
    if (auto* row = dynamic_cast<ImageRow*>(item))
        row->SetImage(text, file);
    else
        item->setText(ImagePage::ColumnImage, text);
}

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
      m_addImageFiles(new QAction(MessageText(Message::AddImageFilesCommand), this)) {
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
    menu.exec(m_imageList->viewport()->mapToGlobal(at));
}

void ImagePage::OnAddImageFiles() {
    AddImageFiles(Platform::AskImageFilePaths(this));
}

void ImagePage::AddImageFiles(const QStringList& filePaths) {
    QList<ImageCell> cells;
    cells.reserve(filePaths.size());
    for (const QString& path : filePaths) {
        // A drop may bring ten thousand files, each path already absolute.
        const QString file =
            QDir::cleanPath(path.startsWith(u'/') ? path : QFileInfo(path).absoluteFilePath());
        // The name is what a page beside the file holds; the note on the row
        // says that any other page holds the way there from its folder.
        cells.append({file.mid(file.lastIndexOf(u'/') + 1), file});
    }
    AppendRows(cells);
}

QString ImagePage::FileOfRow(int row) const {
    return FileOf(m_imageList->topLevelItem(row));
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
    AppendRows({{image, {}}});
}

void ImagePage::AppendRows(const QList<ImageCell>& cells) {
    // One insertion for all rows: the view lays itself out once.
    const int count = m_imageList->topLevelItemCount();
    const QString fileNote = MessageText(Message::ImageFileRow);
    QList<QTreeWidgetItem*> rows;
    rows.reserve(cells.size());
    for (const ImageCell& cell : cells) {
        auto* row = new ImageRow(QString::number(count + rows.size()), m_fileIcon, fileNote);
        row->SetImage(cell.text, cell.file);
        rows.append(row);
    }
    m_imageList->insertTopLevelItems(count, rows);
}

int ImagePage::FirstSelectedRow() const {
    // The selection model keeps ranges of rows: the lowest top among them, so
    // a list of any length is not walked row by row.
    int first = -1;
    const QItemSelection selection = m_imageList->selectionModel()->selection();
    for (const QItemSelectionRange& range : selection) {
        if (range.left() == ColumnOrder && (first < 0 || range.top() < first))
            first = range.top();
    }
    return first;
}

void ImagePage::SwapImageTexts(int row, int otherRow) {
    QTreeWidgetItem* first = m_imageList->topLevelItem(row);
    QTreeWidgetItem* second = m_imageList->topLevelItem(otherRow);
    const QString text = first->text(ColumnImage);
    const QString file = FileOf(first);
    SetImage(first, second->text(ColumnImage), FileOf(second));
    SetImage(second, text, file);
    m_imageList->setFocus();
}

void ImagePage::OnUp() {
    const int row = FirstSelectedRow();
    if (row > 0)
        SwapImageTexts(row - 1, row);
}

void ImagePage::OnDown() {
    const int row = FirstSelectedRow();
    if (row >= 0 && row + 1 < m_imageList->topLevelItemCount())
        SwapImageTexts(row, row + 1);
}

void ImagePage::OnRemove() {
    const int row = FirstSelectedRow();
    if (row >= 0)
        delete m_imageList->takeTopLevelItem(row);
}

void ImagePage::OnNext() {
    const int count = m_imageList->topLevelItemCount();
    QByteArrayList images;
    images.reserve(count);
    QList<qsizetype> fileRows;
    for (int row = 0; row < count; ++row) {
        // The page's folder is not known yet: Finish makes the address relative.
        if (const QString file = FileOfRow(row); !file.isEmpty()) {
            images.append(AddressOfFile(file).toUtf8());
            fileRows.append(row);
        } else {
            images.append(m_imageList->topLevelItem(row)->text(ColumnImage).toUtf8());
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
