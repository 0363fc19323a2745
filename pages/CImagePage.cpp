#include "CImagePage.h"

#include "CAboutDlg.h"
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
        if (text == this->text(CImagePage::ColumnImage))
            emitDataChanged();
        else
            setText(CImagePage::ColumnImage, text);
    }

    QVariant data(int column, int role) const override {
        if (column == CImagePage::ColumnImage &&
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
        item->setText(CImagePage::ColumnImage, text);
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

CImagePage::CImagePage()
    : WizardPage(IDD, IDC_NEXT), m_listImages(ControlAs<QTreeWidget>(IDC_LIST)),
      m_listDropArea(m_listImages->viewport()), m_editImage(ControlAs<QLineEdit>(IDC_IMAGE)),
      m_hAppIcon(ImageResourcePath(IDI_MAINFRAME)),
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

void CImagePage::OnInitDialog() {
    AddAboutCommand();
    setWindowIcon(m_hAppIcon);
    m_listImages->setHeaderLabels(
        {MessageText(Message::OrderColumn), MessageText(Message::ImageColumn)});
    m_listImages->setColumnWidth(ColumnOrder, 100);
    m_listImages->setColumnWidth(ColumnImage, 100);
    m_editImage->setAccessibleName(MessageText(Message::ImageBoxName));
    m_listImages->setAccessibleName(MessageText(Message::ImageListName));
    m_listDropArea->setAcceptDrops(true);
    m_listDropArea->installEventFilter(this);
    m_listImages->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_listImages, &QWidget::customContextMenuRequested, this, &CImagePage::ShowListMenu);

    m_addImageFiles->setShortcut(QKeySequence::Open);
    connect(m_addImageFiles, &QAction::triggered, this, &CImagePage::OnAddImageFiles);
    addAction(m_addImageFiles);

    // As file managers and mail programs do, the empty list says what it takes.
    m_emptyListHint = MessageText(Message::EmptyListHint)
                          .arg(m_addImageFiles->shortcut().toString(QKeySequence::NativeText));
    // The view repaints only the rows that change; the hint spans the whole
    // list. A screen reader reads it as the list's description.
    const auto showHint = [this] {
        m_listImages->viewport()->update();
        m_listImages->setAccessibleDescription(
            m_listImages->topLevelItemCount() == 0 ? m_emptyListHint : QString());
    };
    connect(m_listImages->model(), &QAbstractItemModel::rowsInserted, this, showHint);
    connect(m_listImages->model(), &QAbstractItemModel::rowsRemoved, this, showHint);
    showHint();
}

void CImagePage::DrawEmptyListHint() {
    QWidget* viewport = m_listImages->viewport();
    QPainter painter(viewport);
    painter.setPen(viewport->palette().color(QPalette::PlaceholderText));
    const int margin = fontMetrics().averageCharWidth() * 2;
    painter.drawText(viewport->rect().adjusted(margin, margin, -margin, -margin),
                     Qt::AlignCenter | Qt::TextWordWrap, m_emptyListHint);
}

void CImagePage::ShowListMenu(const QPoint& at) {
    QMenu menu(this);
    menu.addAction(m_addImageFiles);
    menu.exec(m_listImages->viewport()->mapToGlobal(at));
}

void CImagePage::OnAddImageFiles() {
    AddImageFiles(Platform::AskImageFilePaths(this));
}

void CImagePage::AddImageFiles(const QStringList& filePaths) {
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

QString CImagePage::FileOfRow(int row) const {
    return FileOf(m_listImages->topLevelItem(row));
}

bool CImagePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_listDropArea)
        return WizardPage::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint:
        // An empty list has no rows to paint: the hint takes their place.
        if (m_listImages->topLevelItemCount() > 0)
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
        if (!notFiles.isEmpty())
            Platform::ShowMessage(this,
                                  MessageText(Message::DroppedNotFiles).arg(notFiles.join(u'\n')));
        return true;
    }
    default:
        return false;
    }
}

void CImagePage::AddAboutCommand() {
    const QString aboutText = LoadString(IDS_ABOUTBOX);
    if (aboutText.isEmpty())
        return;
    m_windowMenu->AppendSeparator();
    m_windowMenu->AppendCommand(IDM_ABOUTBOX, aboutText);
}

void CImagePage::OnSysCommand(unsigned nID, qintptr /*lParam*/) {
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.exec();
    } else if ((nID & 0xFFF0) == WindowMenu::SC_CLOSE) {
        close();
    }
}

void CImagePage::OnAdd() {
    const QString image = m_editImage->text();
    if (const std::optional<Refusal> refused = CheckImageText(image.toUtf8())) {
        Platform::ShowMessage(this, RefusalText({*refused}, {}));
        return;
    }
    AppendRows({{image, {}}});
}

void CImagePage::AppendRows(const QList<ImageCell>& cells) {
    // One insertion for all rows: the view lays itself out once.
    const int count = m_listImages->topLevelItemCount();
    const QString fileNote = MessageText(Message::ImageFileRow);
    QList<QTreeWidgetItem*> rows;
    rows.reserve(cells.size());
    for (const ImageCell& cell : cells) {
        auto* row = new ImageRow(QString::number(count + rows.size()), m_fileIcon, fileNote);
        row->SetImage(cell.text, cell.file);
        rows.append(row);
    }
    m_listImages->insertTopLevelItems(count, rows);
}

int CImagePage::FirstSelectedRow() const {
    // The selection model keeps ranges of rows: the lowest top among them, so
    // a list of any length is not walked row by row.
    int first = -1;
    const QItemSelection selection = m_listImages->selectionModel()->selection();
    for (const QItemSelectionRange& range : selection) {
        if (range.left() == ColumnOrder && (first < 0 || range.top() < first))
            first = range.top();
    }
    return first;
}

void CImagePage::SwapImageTexts(int row, int otherRow) {
    QTreeWidgetItem* first = m_listImages->topLevelItem(row);
    QTreeWidgetItem* second = m_listImages->topLevelItem(otherRow);
    const QString text = first->text(ColumnImage);
    const QString file = FileOf(first);
    SetImage(first, second->text(ColumnImage), FileOf(second));
    SetImage(second, text, file);
    m_listImages->setFocus();
}

void CImagePage::OnUp() {
    const int row = FirstSelectedRow();
    if (row > 0)
        SwapImageTexts(row - 1, row);
}

void CImagePage::OnDown() {
    const int row = FirstSelectedRow();
    if (row >= 0 && row + 1 < m_listImages->topLevelItemCount())
        SwapImageTexts(row, row + 1);
}

void CImagePage::OnRemove() {
    const int row = FirstSelectedRow();
    if (row >= 0)
        delete m_listImages->takeTopLevelItem(row);
}

void CImagePage::OnNext() {
    const int count = m_listImages->topLevelItemCount();
    QByteArrayList images;
    images.reserve(count);
    QList<qsizetype> fileRows;
    for (int row = 0; row < count; ++row) {
        // The page's folder is not known yet: Finish makes the address relative.
        if (const QString file = FileOfRow(row); !file.isEmpty()) {
            images.append(AddressOfFile(file).toUtf8());
            fileRows.append(row);
        } else {
            images.append(m_listImages->topLevelItem(row)->text(ColumnImage).toUtf8());
        }
    }
    const Slideshow slideshow{ImageTexts(images), {}, {}};
    if (const std::optional<SlideshowRefusal> refused = CheckImages(slideshow.images)) {
        Platform::ShowMessage(this, RefusalText(*refused, slideshow));
        return;
    }
    if (const FileResult written = WriteListItems(slideshow.images, {}, fileRows); !written) {
        Platform::ShowFileFailure(this, MessageText(Message::ListNotSaved), written);
        return;
    }
    RunNewPage<PageOrder<CImagePage>::Next>();
}
