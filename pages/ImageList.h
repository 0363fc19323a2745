#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QUndoStack>
#include <optional>
#include <utility>

class ListThumbnails;
class QTreeWidget;
class QTreeWidgetItem;

// The columns of the image list.
struct ImageListColumns {
    enum Column { ColumnOrder, ColumnImage };
};

// The rows of the image list page's list and every change made to them, each
// one step that Undo takes back. A row's Order text stays at its place: moving
// rows moves their images, each a typed text or a file with its mark, from
// row to row, as Up and Down always have.
class ImageList : public ImageListColumns {
  public:
    struct Image {
        QString text;
        QString file; // empty for a typed address
        bool operator==(const Image& other) const {
            return text == other.text && file == other.file;
        }
        bool operator!=(const Image& other) const { return !(*this == other); }
    };
    struct Row {
        QString order;
        Image image;
    };
    // Ranges of selected rows, first and last, ascending; and the current row, or -1.
    struct Selection {
        QList<std::pair<int, int>> ranges;
        int current = -1;
    };
    // Whether a change leaves the selection on the rows it was on, or moves it
    // with the images; or selects the rows it adds.
    enum class Selected { InPlace, WithImages, Added };

    // fileNote: a row's note on its file, %1 the file.
    ImageList(QTreeWidget& view, QIcon fileIcon, QString fileNote);

    // The local file an image leads to: its own, or the one its typed address
    // names as from a page in the start folder; empty when there is none.
    static QString PictureOf(const Image& image);
    // Rows made from now on show their pictures' thumbnails once made.
    void SetThumbnails(const ListThumbnails* thumbnails);
    QString PictureAt(int row) const;
    // The row's thumbnail came.
    void Refresh(int row);

    int Count() const;
    Image ImageAt(int row) const;
    // The selected rows, ascending.
    QList<int> SelectedRows() const;

    // Rows for images at row `at`, numbered in their Order column from the
    // list's length on, as Add numbers them; rows inserted before the end take
    // the images there, and the rows below them the images they move down.
    void Insert(int at, const QList<Image>& images, Selected selected);
    void Remove(int row);
    // The images of rows first to first + order.size() - 1 move: row first + i
    // takes the image of row first + order[i]. Nothing changes for an order
    // that leaves every image where it is.
    void Reorder(int first, const QList<int>& order, Selected selected);

    // Where Undo and Redo are, and whether they can.
    QUndoStack& History() { return m_history; }

    Selection CurrentSelection() const;
    void Select(const Selection& selection);

  private:
    // One change as the user made it, made of the steps below, and the
    // selection before and after it.
    class Change;
    class RowsInserted;
    class RowRemoved;
    class ImagesMoved;

    QTreeWidgetItem* Item(int row) const;
    QTreeWidgetItem* NewRow(const Row& row) const;
    void InsertRows(int at, const QList<Row>& rows);
    QList<Row> TakeRows(int first, int count);
    void MoveImages(int first, const QList<int>& order);
    // Makes the change; the selection after it is `after`, or where the change left it.
    void Push(Change* change, const std::optional<Selection>& after);

    QTreeWidget& m_view;
    QIcon m_fileIcon;
    QString m_fileNote;
    const ListThumbnails* m_thumbnails = nullptr;
    QUndoStack m_history;
};
