#pragma once

#include "ImagePageIds.h"
#include "WizardPage.h"

#include <QIcon>

class QAction;
class QLineEdit;
class QTreeWidget;
class WindowMenu;

// The first page and the program's main window: the user types image
// addresses, adds them to an ordered list and goes on with at least two.
class ImagePage : public WizardPage, public ImagePageIds {
    Q_OBJECT

  public:
    enum Column { ColumnOrder, ColumnImage };
    // The About command of the window menu; the system keeps the low four bits.
    enum : unsigned { IDM_ABOUTBOX = 0x0010 };

    ImagePage();

    void OnSysCommand(unsigned commandId);

    void OnAdd();
    // The list's own menu and its shortcut: rows for image files chosen in a file dialog.
    void OnAddImageFiles();
    // Rows at the end of the list, in this order, as Add makes them. A row
    // shows its file's name, marked as a file with its path in a note; Next
    // hands on the file's absolute address, which Finish makes relative to
    // the page's folder.
    void AddImageFiles(const QStringList& filePaths);
    // The file a row came from; empty for a typed address.
    QString FileOfRow(int row) const;
    void OnUp();
    void OnDown();
    void OnRemove();
    void OnNext();

  protected:
    // Files dropped on the list become rows.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // One cell of the Image column: a typed text, or an image file.
    struct ImageCell {
        QString text;
        QString file;
    };

    // Longer items that a drop could not take are shortened in its message.
    static constexpr int kDroppedItemShownAtMost = 60;

    void OnInitDialog();
    void AppendRows(const QList<ImageCell>& cells);
    void DrawEmptyListHint();
    void ShowListMenu(const QPoint& at);
    void AddAboutCommand();
    int FirstSelectedRow() const;
    void SwapImageTexts(int row, int otherRow);

    QTreeWidget* m_imageList;
    // The list's viewport, kept: a list being destroyed cannot be asked for it.
    QWidget* m_listDropArea;
    QLineEdit* m_imageEdit;
    QIcon m_appIcon;
    QIcon m_fileIcon;
    WindowMenu* m_windowMenu;
    QAction* m_addImageFiles;
    QString m_emptyListHint;
};
