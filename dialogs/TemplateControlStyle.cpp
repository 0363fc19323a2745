#include "TemplateControlStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace {

// What the templates' own controls leave between their edge and their text.
constexpr int kTextInset = 2;
// A closed list's text sits inside the focus frame that some styles draw just
// within the box's edge, as the templates' own lists keep it.
constexpr int kListTextInset = 4;

} // namespace

void TemplateControlStyle::Apply(QWidget& control) {
    // A style instance of its own: a proxy takes over the style it wraps.
    auto* style = new TemplateControlStyle(QApplication::style()->name());
    style->setParent(&control);
    control.setStyle(style);
}

int TemplateControlStyle::styleHint(StyleHint hint, const QStyleOption* option,
                                    const QWidget* widget, QStyleHintReturn* returnData) const {
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QRect TemplateControlStyle::subElementRect(SubElement element, const QStyleOption* option,
                                           const QWidget* widget) const {
    switch (element) {
    case SE_PushButtonContents:
    case SE_LineEditContents:
        return option->rect.adjusted(kTextInset, 1, -kTextInset, -1);
    default:
        return QProxyStyle::subElementRect(element, option, widget);
    }
}

QRect TemplateControlStyle::subControlRect(ComplexControl control,
                                           const QStyleOptionComplex* option, SubControl subControl,
                                           const QWidget* widget) const {
    if (control != CC_ComboBox ||
        (subControl != SC_ComboBoxEditField && subControl != SC_ComboBoxArrow))
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    // The arrow as wide as the closed box is tall would leave a narrow list
    // too little; the templates' arrow is a scroll bar's width.
    const QRect box = option->rect;
    const int arrowWidth = qMin(box.height(), pixelMetric(PM_ScrollBarExtent, option, widget));
    if (subControl == SC_ComboBoxArrow)
        return QStyle::visualRect(
            option->direction, box,
            QRect(box.right() - arrowWidth + 1, box.top(), arrowWidth, box.height()));
    return QStyle::visualRect(option->direction, box,
                              QRect(box.left() + kListTextInset, box.top() + 1,
                                    box.width() - arrowWidth - kListTextInset - kTextInset,
                                    box.height() - 2));
}

void TemplateControlStyle::drawControl(ControlElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const {
    // Some styles draw a whole button, label and all, their own way; the
    // label is drawn here so that it gets the room given above.
    if (element == CE_PushButton) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            proxy()->drawControl(CE_PushButtonBevel, button, painter, widget);
            drawControl(CE_PushButtonLabel, button, painter, widget);
            if (button->state & State_HasFocus) {
                QStyleOptionFocusRect focus;
                focus.QStyleOption::operator=(*button);
                focus.rect = QProxyStyle::subElementRect(SE_PushButtonFocusRect, button, widget);
                proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
            }
            return;
        }
    }
    // Given the whole button, as drawn above.
    if (element == CE_PushButtonLabel) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            const QRect room = subElementRect(SE_PushButtonContents, option, widget);
            drawItemText(painter, room, Qt::AlignCenter | Qt::TextShowMnemonic, button->palette,
                         button->state & State_Enabled, button->text, QPalette::ButtonText);
            return;
        }
    }
    if (element == CE_ComboBoxLabel) {
        if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            const QRect room = subControlRect(CC_ComboBox, box, SC_ComboBoxEditField, widget);
            drawItemText(painter, room, Qt::AlignLeft | Qt::AlignVCenter, box->palette,
                         box->state & State_Enabled, box->currentText, QPalette::ButtonText);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}
