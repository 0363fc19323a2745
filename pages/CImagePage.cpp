#include "CImagePage.h"

#include "CAboutDlg.h"
#include "CModePage.h"
#include "ImageAddress.h"
#include "ImageLimit.h"
#include "Images.h"
#include "Messages.h"
#include "Platform.h"
#include "ScratchFiles.h"
#include "Strings.h"
#include "WindowMenu.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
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

CImagePage::CImagePage()
    : WizardPage(IDD, IDC_NEXT), m_listImages(ControlAs<QTreeWidget>(IDC_LIST)),
      m_editImage(ControlAs<QLineEdit>(IDC_IMAGE)), m_hAppIcon(ImageResourcePath(IDI_MAINFRAME)),
      m_windowMenu(new WindowMenu(this)) {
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
    m_listImages->viewport()->setAcceptDrops(true);
    m_listImages->viewport()->installEventFilter(this);
    m_listImages->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_listImages, &QWidget::customContextMenuRequested, this, &CImagePage::ShowListMenu);
}

void CImagePage::ShowListMenu(const QPoint& at) {
    QMenu menu(this);
    menu.addAction(MessageText(Message::AddImageFilesCommand), this, &CImagePage::OnAddImageFiles);
    menu.exec(m_listImages->viewport()->mapToGlobal(at));
}

void CImagePage::OnAddImageFiles() {
    AddImageFiles(Platform::AskImageFilePaths(this));
}

void CImagePage::AddImageFiles(const QStringList& filePaths) {
    QStringList images;
    images.reserve(filePaths.size());
    for (const QString& path : filePaths)
        images.append(AddressOfFile(path));
    AppendRows(images);
}

bool CImagePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_listImages->viewport())
        return WizardPage::eventFilter(watched, event);
    switch (event->type()) {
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
    if (image.isEmpty()) {
        Platform::ShowMessage(this, IDS_NEED_IMAGE);
        return;
    }
    // A line break would split the image into two records of the list file.
    if (image.contains(u'\n') || image.contains(u'\r')) {
        Platform::ShowMessage(this, MessageText(Message::ImageHoldsLineBreak));
        return;
    }
    AppendRows({image});
}

void CImagePage::AppendRows(const QStringList& images) {
    // One insertion for all rows: the view lays itself out once.
    const int count = m_listImages->topLevelItemCount();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(images.size());
    for (const QString& image : images) {
        auto* row = new QTreeWidgetItem({QString::number(count + rows.size()), image});
        row->setFlags(row->flags() & ~Qt::ItemIsEditable);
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
    first->setText(ColumnImage, second->text(ColumnImage));
    second->setText(ColumnImage, text);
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
    if (count < 2) {
        Platform::ShowMessage(this, IDS_NEED_TWO);
        return;
    }
    if (count > kMaxImages) {
        Platform::ShowMessage(this, MessageText(Message::TooManyImages).arg(kMaxImages).arg(count));
        return;
    }
    QByteArrayList images;
    images.reserve(count);
    for (int row = 0; row < count; ++row)
        images.append(m_listImages->topLevelItem(row)->text(ColumnImage).toUtf8());
    if (const FileResult written = WriteListItems(images); !written) {
        Platform::ShowFileFailure(this, MessageText(Message::ListNotSaved), written);
        return;
    }
    RunNewPage<CModePage>();
}
