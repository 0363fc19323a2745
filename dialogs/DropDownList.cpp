/*
 * Builds a combo box that sizes its dropped list from a height fixed at construction. It also
 * names a box and its list for screen readers from a label.
 */
#include "DropDownList.h"

#include "TemplateControlStyle.h"

#include <QAbstractItemView>
#include <QLabel>

DropDownList::DropDownList(int droppedHeight, QWidget* parent)
    : QComboBox(parent), m_droppedHeight(droppedHeight) {
    TemplateControlStyle::Apply(*this);
}

void DropDownList::showPopup() {
    const int rowHeight = qMax(1, view()->sizeHintForRow(0));
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    // For example, a dropped height of 200, a box 24 tall, a frame of 2 and rows of 20 give
    // (200-24-2)/20 = 8 rows. The qMax guards keep the row height and the row count at one or
    // more.
    setMaxVisibleItems(qMax(1, (m_droppedHeight - height() - frame) / rowHeight));
    QComboBox::showPopup();
}

void LabelDropDownList(QComboBox& box, QLabel& label, const QString& name) {
    label.setBuddy(&box);
    if (!name.isEmpty())
        label.setAccessibleName(name);
    const QString spoken = name.isEmpty() ? label.text() : name;
    box.setAccessibleName(spoken); // what other platforms announce
    box.view()->setAccessibleName(spoken);
}
