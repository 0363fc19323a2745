#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

// Draws a report list's rows as a list view with no extended styles does: a
// selected row is highlighted in its first column only, and only while the
// list has the keyboard focus. A cell too narrow for its text shows the whole
// text as a tooltip, unless the cell has a tooltip of its own.
class ReportRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    explicit ReportRowDelegate(QAbstractItemView& view);

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

  private:
    QAbstractItemView& m_view;
};
