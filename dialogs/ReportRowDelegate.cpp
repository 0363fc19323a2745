#include "ReportRowDelegate.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>

ReportRowDelegate::ReportRowDelegate(QAbstractItemView& view)
    : QStyledItemDelegate(&view), m_view(view) {
    view.installEventFilter(this);
}

void ReportRowDelegate::initStyleOption(QStyleOptionViewItem* option,
                                        const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() != 0 || !m_view.hasFocus())
        option->state &= ~QStyle::State_Selected;
}

// The view repaints little on a change of focus, but every selected row
// changes. The view is no editor: the base class's editor keys stay out of it.
bool ReportRowDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_view)
        return QStyledItemDelegate::eventFilter(watched, event);
    // A view being destroyed is a view no more (it loses the focus on its way
    // out), and its viewport may be gone.
    auto* view = qobject_cast<QAbstractItemView*>(watched);
    if (view && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        view->viewport()->update();
    return false;
}

bool ReportRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                  const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // A cell with a tooltip of its own always shows it.
    if (const QString tip = index.data(Qt::ToolTipRole).toString(); !tip.isEmpty()) {
        QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
        return true;
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QStyle* style = view->style();
    const QRect textRoom = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view);
    // The style keeps a margin on each side of the text inside that room.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    if (cell.fontMetrics.horizontalAdvance(cell.text) + 2 * margin > textRoom.width())
        QToolTip::showText(event->globalPos(), cell.text, view->viewport(), option.rect);
    else
        QToolTip::hideText();
    return true;
}
