/*
 * Keeps the rows of a QTreeWidget as an ordered list of images with an undo history. Each edit is
 * a Change command whose children insert, remove or move rows. The Change also records the
 * selection before and after, so that undo and redo can restore it. Moving images rewrites the
 * image column of rows in place and leaves the order column alone, so the order texts stay where
 * they are. Rows are ImageRow items that remember whether an image came from a file and which
 * local file it leads to, which drives their icons, tooltips and thumbnails.
 */
#include "ImageList.h"

#include "ImageAddress.h"
#include "ListThumbnails.h"

#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QTreeWidget>
#include <algorithm>
#include <utility>

namespace {

// A row of the list. One that came from a file shows it as a file, with a note
// on where the page will find it. The file is no item data, so that moving an
// image changes the view once, as moving a text does.
class ImageRow : public QTreeWidgetItem {
  public:
    // Only the order column is set here; the image column comes from SetImage. No cell can be
    // edited in the view.
    ImageRow(const QString& order, QIcon fileIcon, QString fileNote,
             const ListThumbnails* thumbnails)
        : QTreeWidgetItem({order}), m_fileIcon(std::move(fileIcon)),
          m_fileNote(std::move(fileNote)), m_thumbnails(thumbnails) {
        setFlags(flags() & ~Qt::ItemIsEditable);
    }

    const QString& File() const { return m_file; }
    const QString& Picture() const { return m_picture; }
    // The picture is worked out again on every change, because a new text can lead to a different
    // local file.
    void SetImage(const QString& text, const QString& file) {
        m_file = file;
        m_picture = ImageList::PictureOf({text, file});
        // setText is used only when the text is new. With the same text, emitDataChanged still
        // tells the view that the icon and notes, which follow the file, may have changed.
        if (text == this->text(ImageListColumns::ColumnImage))
            emitDataChanged();
        else
            setText(ImageListColumns::ColumnImage, text);
    }

    // The decoration, tooltip and accessible description of the image column are built here rather
    // than stored. A thumbnail of the picture comes first for the decoration. Failing that, a row
    // from a file shows the file icon, or the note with the file put in for %1. A typed address
    // shows neither.
    QVariant data(int column, int role) const override {
        if (column == ImageListColumns::ColumnImage &&
            (role == Qt::DecorationRole || role == Qt::ToolTipRole ||
             role == Qt::AccessibleDescriptionRole)) {
            if (role == Qt::DecorationRole && m_thumbnails) {
                if (const QIcon thumbnail = m_thumbnails->Icon(m_picture); !thumbnail.isNull())
                    return thumbnail;
            }
            if (m_file.isEmpty())
                return {};
            return role == Qt::DecorationRole ? QVariant(m_fileIcon)
                                              : QVariant(m_fileNote.arg(m_file));
        }
        return QTreeWidgetItem::data(column, role);
    }
    // Its thumbnail came: the view measures the row again.
    void Refresh() { emitDataChanged(); }

  private:
    QIcon m_fileIcon;
    QString m_fileNote; // %1 the file
    const ListThumbnails* m_thumbnails;
    QString m_file;    // empty for a typed address
    QString m_picture; // the local file the row leads to, or empty
};

// Rows that are not ImageRows hold typed texts.
void SetImage(QTreeWidgetItem* item, const ImageList::Image& image) {
    if (auto* row = dynamic_cast<ImageRow*>(item))
        row->SetImage(image.text, image.file);
    else
        item->setText(ImageListColumns::ColumnImage, image.text);
}

// order[i] names the position whose image lands at i, and the inverse says where each position's
// image goes. For order [2, 0, 1] the inverse is [1, 2, 0]. order must hold each of 0 to n-1
// exactly once.
QList<int> Inverse(const QList<int>& order) {
    QList<int> inverse(order.size());
    for (qsizetype index = 0; index < order.size(); ++index)
        inverse[order[index]] = int(index);
    return inverse;
}

// Ranges of rows, sorted and joined where they touch.
QList<std::pair<int, int>> Joined(QList<std::pair<int, int>> ranges) {
    std::sort(ranges.begin(), ranges.end());
    QList<std::pair<int, int>> joined;
    for (const auto& range : ranges) {
        // Ranges that overlap or touch are merged. (2, 3) and (4, 6) become (2, 6), while (2, 3)
        // and (5, 6) stay apart.
        if (!joined.isEmpty() && joined.last().second + 1 >= range.first)
            joined.last().second = std::max(joined.last().second, range.second);
        else
            joined.append(range);
    }
    return joined;
}

// Each row becomes a one-row range, and Joined merges the neighbours. Rows 4, 2 and 3 give the
// single range (2, 4).
ImageList::Selection SelectionOf(const QList<int>& rows, int current) {
    QList<std::pair<int, int>> ranges;
    ranges.reserve(rows.size());
    for (const int row : rows)
        ranges.append({row, row});
    return {Joined(std::move(ranges)), current};
}

QList<int> RowsOf(const ImageList::Selection& selection) {
    QList<int> rows;
    for (const auto& [first, last] : selection.ranges) {
        for (int row = first; row <= last; ++row)
            rows.append(row);
    }
    return rows;
}

} // namespace

class ImageList::Change : public QUndoCommand {
  public:
    explicit Change(ImageList& list) : m_list(list), m_before(list.CurrentSelection()) {}
    void SetAfter(Selection after) { m_after = std::move(after); }
    const Selection& Before() const { return m_before; }

    // QUndoStack::push calls redo at once. That first time the children act, but the selection is
    // left for Push to set.
    void redo() override {
        QUndoCommand::redo();
        // The first time, the change has yet to decide where the selection goes.
        if (m_done)
            m_list.Select(m_after);
        m_done = true;
    }
    // QUndoCommand::undo undoes the children in reverse order, and only then is the old selection
    // put back.
    void undo() override {
        QUndoCommand::undo();
        m_list.Select(m_before);
    }

  private:
    ImageList& m_list;
    Selection m_before;
    Selection m_after;
    bool m_done = false;
};

class ImageList::RowsInserted : public QUndoCommand {
  public:
    RowsInserted(ImageList& list, int at, QList<Row> rows, QUndoCommand* change)
        : QUndoCommand(change), m_list(list), m_at(at), m_rows(std::move(rows)) {}
    void redo() override { m_list.InsertRows(m_at, m_rows); }
    void undo() override { m_list.TakeRows(m_at, int(m_rows.size())); }

  private:
    ImageList& m_list;
    int m_at;
    QList<Row> m_rows;
};

class ImageList::RowRemoved : public QUndoCommand {
  public:
    RowRemoved(ImageList& list, int row, QUndoCommand* change)
        : QUndoCommand(change), m_list(list), m_row(row) {}
    // The taken row is kept together with its order text, so that undo can put it back at the same
    // index.
    void redo() override { m_removed = m_list.TakeRows(m_row, 1); }
    void undo() override { m_list.InsertRows(m_row, m_removed); }

  private:
    ImageList& m_list;
    int m_row;
    QList<Row> m_removed;
};

// Only the order is kept, not the images: a sort of a long list costs an int a row.
class ImageList::ImagesMoved : public QUndoCommand {
  public:
    ImagesMoved(ImageList& list, int first, QList<int> order, QUndoCommand* change)
        : QUndoCommand(change), m_list(list), m_first(first), m_order(std::move(order)) {}
    void redo() override { m_list.MoveImages(m_first, m_order); }
    // Undo applies the inverse order to the same span, which puts every image back where it was.
    void undo() override { m_list.MoveImages(m_first, Inverse(m_order)); }

  private:
    ImageList& m_list;
    int m_first;
    QList<int> m_order;
};

ImageList::ImageList(QTreeWidget& view, QIcon fileIcon, QString fileNote)
    : m_view(view), m_fileIcon(std::move(fileIcon)), m_fileNote(std::move(fileNote)) {
    // Once there are more than 100 commands, the oldest are dropped from the history.
    m_history.setUndoLimit(100);
}

QString ImageList::PictureOf(const Image& image) {
    if (!image.file.isEmpty())
        return image.file;
    // The page's folder is not chosen yet: a typed address is read as from a
    // page in the start folder, where the save page puts a page named alone.
    const ImageLocation location =
        LocateImage(image.text.toUtf8(), QDir::current().filePath(QStringLiteral("page.htm")));
    // Any location that is not a local file gives an empty picture.
    return location.kind == ImageLocation::Kind::LocalFile ? QFile::decodeName(location.path)
                                                           : QString();
}

// Only rows made after this call get these thumbnails. Rows already in the list keep the pointer
// they were made with.
void ImageList::SetThumbnails(const ListThumbnails* thumbnails) {
    m_thumbnails = thumbnails;
}

QString ImageList::PictureAt(int row) const {
    // A row out of range, or one that is not an ImageRow, has no picture.
    const auto* imageRow = dynamic_cast<const ImageRow*>(Item(row));
    return imageRow ? imageRow->Picture() : QString();
}

void ImageList::Refresh(int row) {
    if (auto* imageRow = dynamic_cast<ImageRow*>(Item(row)))
        imageRow->Refresh();
}

int ImageList::Count() const {
    return m_view.topLevelItemCount();
}

QTreeWidgetItem* ImageList::Item(int row) const {
    return m_view.topLevelItem(row);
}

ImageList::Image ImageList::ImageAt(int row) const {
    const QTreeWidgetItem* item = Item(row);
    // A row out of range gives an empty image.
    if (!item)
        return {};
    const auto* imageRow = dynamic_cast<const ImageRow*>(item);
    return {item->text(ColumnImage), imageRow ? imageRow->File() : QString()};
}

QList<int> ImageList::SelectedRows() const {
    return RowsOf(CurrentSelection());
}

void ImageList::Insert(int at, const QList<Image>& images, Selected selected) {
    if (images.isEmpty())
        return;
    const int count = Count();
    const int added = int(images.size());
    // An out-of-range index is clamped: below 0 inserts first, and past the end appends.
    at = std::clamp(at, 0, count);
    QList<Row> rows;
    rows.reserve(added);
    for (const Image& image : images)
        rows.append({QString::number(count + rows.size()), image});
    auto* change = new Change(*this);
    new RowsInserted(*this, count, std::move(rows), change);
    // The new rows always go in at the end. For 2 images at 1 in a list of 3, rows 3 and 4 are
    // appended. ImagesMoved over rows 1 to 4 then uses order [2, 3, 0, 1]: the new images reach
    // rows 1 and 2, and the old images of rows 1 and 2 reach rows 3 and 4. The order column still
    // reads 0 to 4.
    if (at < count) {
        QList<int> order;
        order.reserve(count + added - at);
        for (int index = 0; index < added; ++index)
            order.append(count - at + index);
        for (int index = 0; index < count - at; ++index)
            order.append(index);
        new ImagesMoved(*this, at, std::move(order), change);
    }
    // Selected::Added selects the new rows and makes the first of them current. Otherwise the
    // selection stays as the view leaves it after the change.
    if (selected == Selected::Added)
        Push(change, Selection{{{at, at + added - 1}}, at});
    else
        Push(change, std::nullopt);
}

void ImageList::Remove(int row) {
    // A row out of range is ignored, and no command is pushed.
    if (row < 0 || row >= Count())
        return;
    auto* change = new Change(*this);
    new RowRemoved(*this, row, change);
    Push(change, std::nullopt);
}

void ImageList::Reorder(int first, const QList<int>& order, Selected selected) {
    bool moves = false;
    for (qsizetype index = 0; index < order.size() && !moves; ++index)
        moves = order[index] != index;
    // An order that moves nothing pushes no command, so the history gains no empty step.
    if (!moves)
        return;
    auto* change = new Change(*this);
    new ImagesMoved(*this, first, order, change);
    // Without Selected::WithImages, the selection stays on the same row indexes while the images
    // under it change.
    if (selected != Selected::WithImages) {
        Push(change, std::nullopt);
        return;
    }
    // Each selected row of the span goes where its image goes.
    const QList<int> to = Inverse(order);
    const auto moved = [&](int row) {
        // Rows outside the span keep their index. A row inside the span goes to first plus its
        // image's new offset. For first 2 and order [1, 0], row 2 goes to 3 and row 3 goes to 2.
        return row >= first && row < first + to.size() ? first + to[row - first] : row;
    };
    const Selection& before = change->Before();
    QList<int> rows = RowsOf(before);
    std::transform(rows.begin(), rows.end(), rows.begin(), moved);
    Push(change, SelectionOf(rows, before.current < 0 ? -1 : moved(before.current)));
}

// Pushing runs the change. The wanted selection is applied after that, and whatever selection
// results is stored as the change's after state, which later redos restore.
void ImageList::Push(Change* change, const std::optional<Selection>& after) {
    m_history.push(change);
    if (after)
        Select(*after);
    change->SetAfter(CurrentSelection());
}

QTreeWidgetItem* ImageList::NewRow(const Row& row) const {
    auto* item = new ImageRow(row.order, m_fileIcon, m_fileNote, m_thumbnails);
    item->SetImage(row.image.text, row.image.file);
    return item;
}

void ImageList::InsertRows(int at, const QList<Row>& rows) {
    // One insertion for all rows: the view lays itself out once.
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const Row& row : rows)
        items.append(NewRow(row));
    m_view.insertTopLevelItems(at, items);
}

QList<ImageList::Row> ImageList::TakeRows(int first, int count) {
    QList<Row> rows;
    rows.reserve(count);
    // The texts are read before the removal. Item(row) must exist, so first and count must lie
    // within the list.
    for (int row = first; row < first + count; ++row)
        rows.append({Item(row)->text(ColumnOrder), ImageAt(row)});
    // One removal for all rows, as for their insertion.
    m_view.model()->removeRows(first, count);
    return rows;
}

// Position index of the span receives the image that was at position order[index]. All images are
// read first, so a row overwritten early is still read as it was.
void ImageList::MoveImages(int first, const QList<int>& order) {
    QList<Image> images;
    images.reserve(order.size());
    for (qsizetype index = 0; index < order.size(); ++index)
        images.append(ImageAt(first + int(index)));
    for (qsizetype index = 0; index < order.size(); ++index) {
        // A row that keeps its image, or receives an equal one, is left untouched, so only rows
        // that actually change are updated.
        if (order[index] != index && images[order[index]] != images[index])
            SetImage(Item(first + int(index)), images[order[index]]);
    }
}

ImageList::Selection ImageList::CurrentSelection() const {
    // A range a column holds alone joins its row's other columns.
    QList<std::pair<int, int>> ranges;
    const QItemSelection selected = m_view.selectionModel()->selection();
    for (const QItemSelectionRange& range : selected)
        ranges.append({range.top(), range.bottom()});
    const QModelIndex current = m_view.selectionModel()->currentIndex();
    // The current row is -1 when there is no current index.
    return {Joined(std::move(ranges)), current.isValid() ? current.row() : -1};
}

void ImageList::Select(const Selection& selection) {
    QAbstractItemModel* model = m_view.model();
    QItemSelection items;
    for (const auto& [first, last] : selection.ranges)
        items.select(model->index(first, ColumnOrder), model->index(last, ColumnOrder));
    QItemSelectionModel* selectionModel = m_view.selectionModel();
    // Only the order column is named, and the Rows flag stretches each range over whole rows.
    // ClearAndSelect drops any earlier selection.
    selectionModel->select(items, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const QModelIndex current =
        selection.current < 0 ? QModelIndex() : model->index(selection.current, ColumnOrder);
    // NoUpdate moves the current row without touching the selection just made.
    selectionModel->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    if (current.isValid())
        m_view.scrollTo(current);
}
