#pragma once

#include "ImageList.h"
#include "ImagePageIds.h"
#include "WizardPage.h"

#include <QIcon>
#include <QList>
#include <QPoint>
#include <optional>

class ListThumbnails;
class QAction;
class QDragMoveEvent;
class QDropEvent;
class QLineEdit;
class QMouseEvent;
class QTimer;
class QTreeWidget;
class WindowMenu;

// The first page and the program's main window: the user types image
// addresses, adds them to an ordered list and goes on with at least two.
class ImagePage : public WizardPage, public ImagePageIds, public ImageListColumns {
    Q_OBJECT

  public:
    // The About command of the window menu; the system keeps the low four bits.
    enum : unsigned { IDM_ABOUTBOX = 0x0010 };

    ImagePage();

    void OnSysCommand(unsigned commandId);

    void OnAdd();
    // The list's own menu and its shortcut: rows for image files chosen in a file dialog.
    void OnAddImageFiles();
    // Rows at the end of the list, in this order, as Add makes them, and
    // selected. A row shows its file's name, marked as a file with its path
    // in a note; Next hands on the file's absolute address, which Finish
    // makes relative to the page's folder.
    void AddImageFiles(const QStringList& filePaths);
    // The file a row came from; empty for a typed address.
    QString FileOfRow(int row) const;
    void OnUp();
    void OnDown();
    void OnRemove();
    void OnNext();
    // The list's menu: the whole list in another order, selected rows staying
    // selected; each one step that Undo takes back.
    void OnSortByName();
    // By when each picture was taken, as its file tells (a typed address
    // leads to its file as from a page in the start folder); the rows that
    // lead to no file go last.
    void OnSortByDate();
    void OnReverse();

  protected:
    // Rows dragged within the list move there; files dropped on it become
    // rows where they land.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Longer items that a drop could not take are shortened in its message.
    static constexpr int kDroppedItemShownAtMost = 60;

    void OnInitDialog();
    void InsertImageFiles(int at, const QStringList& filePaths);
    void DrawEmptyListHint();
    void ShowListMenu(const QPoint& at);
    void AddAboutCommand();
    int FirstSelectedRow() const;
    // The images of this row and the next change places.
    void SwapImages(int row);

    bool OnListPress(const QMouseEvent& press);
    bool OnListMouseMove(const QMouseEvent& move);
    void DragSelectedRows(const QPoint& pressedAt);
    // What a drag over the list brings: this list's own rows, files, or nothing it takes.
    enum class DragKind { Nothing, OwnRows, Files };
    DragKind KindOf(const QDropEvent& drag) const;
    void OnDragOver(QDragMoveEvent& drag);
    void OnDrop(QDropEvent& drop);
    void EndDragOver();
    // The row a drop at `at` goes before; the list's length below its last row.
    int DropGap(const QPoint& at) const;
    void ShowDropMarker();
    void ScrollWhileDragging();
    // These rows (ascending) move together to the gap before row `gap`.
    void MoveRows(const QList<int>& rows, int gap);
    // The selected rows one row up (-1) or down (1), staying selected.
    void MoveSelectedRows(int step);

    QTreeWidget* m_imageList;
    // The list's viewport, kept: a list being destroyed cannot be asked for it.
    QWidget* m_listDropArea;
    QLineEdit* m_imageEdit;
    QIcon m_appIcon;
    QIcon m_fileIcon;
    WindowMenu* m_windowMenu;
    QAction* m_addImageFiles;
    QAction* m_undo;
    QAction* m_redo;
    QAction* m_sortByName;
    QAction* m_sortByDate;
    QAction* m_reverse;
    QAction* m_moveUp;
    QAction* m_moveDown;
    QAction* m_preview;
    QWidget* m_dropMarker;
    QTimer* m_dragScroll;
    QString m_emptyListHint;
    // Where a row was pressed, while pulling it can still drag it.
    std::optional<QPoint> m_pressedAt;
    bool m_dragEnded = false;
    // The rows this list's own drag carries, while it lasts.
    QList<int> m_draggedRows;
    DragKind m_dragKind = DragKind::Nothing;
    QPoint m_dragAt;
    ImageList m_list;
    ListThumbnails* m_thumbnails;
};
