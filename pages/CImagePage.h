#pragma once

#include "ImagePageIds.h"
#include "WizardPage.h"

#include <QIcon>

class QLineEdit;
class QTreeWidget;
class WindowMenu;

// The first page and the program's main window: the user types image
// addresses, adds them to an ordered list and goes on with at least two.
class CImagePage : public WizardPage, public ImagePageIds {
    Q_OBJECT

  public:
    enum Column { ColumnOrder, ColumnImage };
    // The About command of the window menu; the system keeps the low four bits.
    enum : unsigned { IDM_ABOUTBOX = 0x0010 };

    CImagePage();

    WindowMenu& SystemMenu() const { return *m_windowMenu; }
    void OnSysCommand(unsigned nID, qintptr lParam = 0);

    void OnAdd();
    // The list's own menu: rows for image files chosen in a file dialog.
    void OnAddImageFiles();
    // Rows at the end of the list, in this order, as Add makes them; each
    // file's address is its absolute path.
    void AddImageFiles(const QStringList& filePaths);
    void OnUp();
    void OnDown();
    void OnRemove();
    void OnNext();

  protected:
    // Files dropped on the list become rows.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void OnInitDialog();
    void AppendRows(const QStringList& images);
    void ShowListMenu(const QPoint& at);
    void AddAboutCommand();
    int FirstSelectedRow() const;
    void SwapImageTexts(int row, int otherRow);

    QTreeWidget* m_listImages;
    // The list's viewport, kept: a list being destroyed cannot be asked for it.
    QWidget* m_listDropArea;
    QLineEdit* m_editImage;
    QIcon m_hAppIcon;
    WindowMenu* m_windowMenu;
};
