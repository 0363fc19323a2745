#pragma once

#include <QProxyStyle>

// The user's style, held to the templates' geometry: a control's text gets the
// room its template rectangle leaves, however wide the style's own margins,
// and a dropped list is placed as a list, not as a menu over its box.
class TemplateControlStyle : public QProxyStyle {
  public:
    // Gives the control a style of its own, over the application's.
    static void Apply(QWidget& control);

    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};
