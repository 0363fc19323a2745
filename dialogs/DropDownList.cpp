#include "DropDownList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QProxyStyle>

namespace {

// The application's style, except that a dropped list is placed as a list, not
// as a menu over the box.
class BelowTheBoxStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

DropDownList::DropDownList(int droppedHeight, QWidget* parent)
    : QComboBox(parent), m_droppedHeight(droppedHeight) {
    auto* style = new BelowTheBoxStyle(QApplication::style()->name());
    style->setParent(this);
    setStyle(style);
}

void DropDownList::showPopup() {
    const int rowHeight = qMax(1, view()->sizeHintForRow(0));
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    setMaxVisibleItems(qMax(1, (m_droppedHeight - height() - frame) / rowHeight));
    QComboBox::showPopup();
}
