#include "DialogBuilder.h"

#include "DialogTemplate.h"
#include "DialogUnits.h"
#include "DropDownList.h"
#include "Images.h"
#include "Messages.h"
#include "ReportRowDelegate.h"
#include "TemplateControlStyle.h"
#include "WholeRectButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <limits>

QPixmap LoadPicture(int image, qreal devicePixelRatio) {
    const QString path = ImageResourcePath(image);
    if (path.isEmpty())
        return {};
    // Drawn for each ratio a screen is likely to have, so no ratio is served by
    // scaling a picture up; the smallest drawing at least as fine as the screen wins.
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        if (ratio < devicePixelRatio && ratio < 2.0)
            continue;
        QString variant = path;
        if (ratio > 1.0)
            variant.insert(path.lastIndexOf(u'.'), QStringLiteral("@%1x").arg(ratio));
        QPixmap picture(variant);
        if (picture.isNull())
            continue;
        picture.setDevicePixelRatio(ratio);
        return picture;
    }
    return {path};
}

namespace {

constexpr int kClosedListHeight = 13; // dialog units

QWidget* MakePicture(const ControlTemplate& control, QWidget* parent) {
    auto* label = new QLabel(parent);
    const QPixmap picture = LoadPicture(control.image, parent->devicePixelRatioF());
    // An icon the program does not have shows the application's own.
    label->setPixmap(picture.isNull() && (control.style & SS_TYPEMASK) == SS_ICON
                         ? QPixmap(ImageResourcePath(IDI_MAINFRAME))
                         : picture);
    return label;
}

QWidget* MakeStatic(const ControlTemplate& control, const QString& text, QWidget* parent) {
    const std::uint32_t type = control.style & SS_TYPEMASK;
    if (type == SS_ICON || type == SS_BITMAP)
        return MakePicture(control, parent);
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QWidget* MakeButton(const ControlTemplate& control, const QString& text, QWidget* parent) {
    const std::uint32_t type = control.style & BS_TYPEMASK;
    if (type == BS_AUTORADIOBUTTON) {
        // Each radio button is a group of its own; the page keeps them exclusive.
        // A group of one that is not exclusive does that and leaves the button
        // auto-exclusive, which is what makes screen readers call it a radio
        // button, not a check box. A click always checks an auto radio button,
        // even a checked one.
        auto* radio = new WholeRectButton<QRadioButton>(text, parent);
        (new QButtonGroup(radio))->addButton(radio);
        radio->group()->setExclusive(false);
        QObject::connect(radio, &QRadioButton::clicked, radio,
                         [radio] { radio->setChecked(true); });
        return radio;
    }
    if (type == BS_AUTOCHECKBOX)
        return new WholeRectButton<QCheckBox>(text, parent);
    auto* button = new WholeRectButton<QPushButton>(text, parent);
    TemplateControlStyle::Apply(*button);
    button->setAutoDefault(false);
    button->setDefault(type == BS_DEFPUSHBUTTON);
    return button;
}

// A report list's header runs the whole width of the list: past the last
// column it draws an empty section rather than leave the row blank.
class FullWidthHeader : public QHeaderView {
  public:
    // Column titles on the left, as a tree view's own header has them.
    explicit FullWidthHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
        setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QHeaderView::paintEvent(event);
        const int end = length() - offset();
        if (end >= viewport()->width())
            return;
        QPainter painter(viewport());
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = QRect(end, 0, viewport()->width() - end, viewport()->height());
        option.position = QStyleOptionHeader::End;
        style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, this);
    }
};

QWidget* MakeListView(QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setHeader(new FullWidthHeader(list));
    list->setColumnCount(0);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setSortingEnabled(false);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setSectionsMovable(false);
    list->header()->setStretchLastSection(false);
    list->setItemDelegate(new ReportRowDelegate(*list));
    return list;
}

// text: the control's text in the user's language.
QWidget* MakeControl(const ControlTemplate& control, const QString& text, const DialogUnits& units,
                     QWidget* parent) {
    switch (control.controlClass) {
    case ControlClass::Static:
        return MakeStatic(control, text, parent);
    case ControlClass::Button:
        return MakeButton(control, text, parent);
    case ControlClass::Edit: {
        // Kinetara sets no limit of its own on a text; Qt's default is 32767.
        auto* edit = new QLineEdit(parent);
        TemplateControlStyle::Apply(*edit);
        edit->setMaxLength(std::numeric_limits<int>::max());
        return edit;
    }
    case ControlClass::ComboBox:
        return new DropDownList(units.ToPixelsY(control.cy), parent);
    case ControlClass::ListBox:
        return new QListWidget(parent);
    case ControlClass::ListView:
        return MakeListView(parent);
    }
    return nullptr;
}

// A combo box's template height includes its dropped-down list; closed, it is
// as tall as the edit boxes it lines up with, whatever height the style asks
// for. A picture takes its own size.
QRect PlaceControl(const ControlTemplate& control, const DialogUnits& units, QWidget* widget) {
    QRect rect = units.ToPixels(control.x, control.y, control.cx, control.cy);
    if (control.controlClass == ControlClass::ComboBox)
        rect.setHeight(units.ToPixelsY(kClosedListHeight));
    if (auto* label = qobject_cast<QLabel*>(widget); label && !label->pixmap().isNull()) {
        if ((control.style & SS_TYPEMASK) == SS_BITMAP)
            rect.setSize(label->pixmap().deviceIndependentSize().toSize());
        else
            label->setAlignment(Qt::AlignCenter);
    }
    return rect;
}

// The templates were drawn for a narrow Windows font; where it is missing, a
// font of like width keeps their labels on the lines they were drawn for.
QString DialogFontFamily(const DialogTemplate& dialogTemplate) {
    QString family = QString::fromUtf8(dialogTemplate.fontName);
    if (QFontDatabase::hasFamily(family))
        return family;
    for (const char* alike : {"Liberation Sans", "Arimo", "Arial"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(alike)))
            return QString::fromLatin1(alike);
    }
    return family;
}

QFont DialogFont(const DialogTemplate& dialogTemplate) {
    QFont font(DialogFontFamily(dialogTemplate), dialogTemplate.pointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

bool IsText(const ControlTemplate& control) {
    const std::uint32_t type = control.style & SS_TYPEMASK;
    return control.controlClass == ControlClass::Static && type != SS_ICON && type != SS_BITMAP;
}

bool TextFits(const QFontMetrics& metrics, const QRect& rect, const QString& text) {
    const QRect needed = metrics.boundingRect(QRect(0, 0, rect.width(), QWIDGETSIZE_MAX),
                                              Qt::AlignLeft | Qt::TextWordWrap, text);
    return needed.width() <= rect.width() && needed.height() <= rect.height();
}

// The texts were fitted to the templates' own font; the font at hand may run
// wider. All labels take one size, the largest up to the templates' own at
// which every label of every template keeps its whole text, so no page mixes
// sizes and no page differs from the next.
QFont LabelFont() {
    static const QFont shared = [] {
        constexpr qreal kSmallestPointSize = 6.0;
        const std::vector<const DialogTemplate*>& all = AllDialogTemplates();
        int largest = std::numeric_limits<int>::max();
        for (const DialogTemplate* dialogTemplate : all)
            largest = std::min(largest, dialogTemplate->pointSize);
        QFont font = DialogFont(*all.front());
        font.setPointSize(largest);
        const auto allFit = [&] {
            const QFontMetrics metrics(font);
            for (const DialogTemplate* dialogTemplate : all) {
                const DialogUnits units(DialogFont(*dialogTemplate));
                for (const ControlTemplate& control : dialogTemplate->controls)
                    if (IsText(control) &&
                        !TextFits(metrics,
                                  units.ToPixels(control.x, control.y, control.cx, control.cy),
                                  TemplateText(dialogTemplate->id, control.text)))
                        return false;
            }
            return true;
        };
        while (!allFit() && font.pointSizeF() > kSmallestPointSize)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        return font;
    }();
    return shared;
}

} // namespace

QHash<int, QWidget*> BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate) {
    dialog.setFont(DialogFont(dialogTemplate));
    dialog.setWindowTitle(TemplateText(dialogTemplate.id, dialogTemplate.caption));
    // A template for the taskbar is an ordinary top-level window: window
    // managers list it. The others are dialogs, transient for the program.
    const Qt::WindowType kind = dialogTemplate.exStyle & WS_EX_APPWINDOW ? Qt::Window : Qt::Dialog;
    dialog.setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    const DialogUnits units(dialog.font());
    dialog.setFixedSize(units.ToPixelsX(dialogTemplate.cx), units.ToPixelsY(dialogTemplate.cy));

    QHash<int, QWidget*> controls;
    QWidget* previous = nullptr;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        QWidget* widget =
            MakeControl(control, TemplateText(dialogTemplate.id, control.text), units, &dialog);
        widget->setGeometry(PlaceControl(control, units, widget));
        if (IsText(control))
            widget->setFont(LabelFont());
        widget->setProperty("controlId", control.id);
        const bool tabStop = control.style & WS_TABSTOP;
        widget->setFocusPolicy(
            tabStop ? Qt::StrongFocus
                    : (qobject_cast<QRadioButton*>(widget) ? Qt::ClickFocus : Qt::NoFocus));
        if (previous && tabStop)
            QWidget::setTabOrder(previous, widget);
        if (tabStop)
            previous = widget;
        if (control.id != -1)
            controls.insert(control.id, widget);
    }
    return controls;
}
