#include "DropDownList.h"

#include "TemplateControlStyle.h"

#include <QAbstractItemView>

DropDownList::DropDownList(int droppedHeight, QWidget* parent)
    : QComboBox(parent), m_droppedHeight(droppedHeight) {
    TemplateControlStyle::Apply(*this);
}

void DropDownList::showPopup() {
    const int rowHeight = qMax(1, view()->sizeHintForRow(0));
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    setMaxVisibleItems(qMax(1, (m_droppedHeight - height() - frame) / rowHeight));
    QComboBox::showPopup();
}
