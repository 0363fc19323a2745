/*
 * Checks, with Qt Test, that each dialog page built from its template keeps the template's layout
 * without overlaps under several widget styles, shows every text without clipping, gives all text
 * labels one font size, and gets pictures chosen and drawn for the screen's device pixel ratio.
 * kPages pairs each page with its template id and a factory, so test rows can refer to a page by
 * its index. UseStyle switches the application style before a page is built. ClippedText then
 * picks a fit check for each kind of control. Rows whose style is not installed are skipped rather
 * than failed.
 */
#include "AboutDialog.h"
#include "BorderPage.h"
#include "ColorDialog.h"
#include "DialogBuilder.h"
#include "DialogUnits.h"
#include "ImagePage.h"
#include "Images.h"
#include "ModePage.h"
#include "SavePage.h"
#include "SpeedPage.h"
#include "Translations.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using PageFactory = std::function<std::unique_ptr<TemplateDialog>()>;

// Returns a factory that builds a new Page on each call, so every test row gets its own dialog and
// no state carries over between rows.
template <typename Page> PageFactory Make() {
    return [] { return std::make_unique<Page>(); };
}

// The pages the layout tests cover, each with a name used in row titles, the id looked up with
// FindDialogTemplate, and its factory; data rows store an index into this array.
const struct {
    const char* name;
    int templateId;
    PageFactory make;
} kPages[] = {
    {"about", AboutDialog::IDD_ABOUTBOX, Make<AboutDialog>()},
    {"image", ImagePage::IDD, Make<ImagePage>()},
    {"mode", ModePage::IDD, Make<ModePage>()},
    {"speed", SpeedPage::IDD, Make<SpeedPage>()},
    {"border", BorderPage::IDD, Make<BorderPage>()},
    {"save", SavePage::IDD, Make<SavePage>()},
    {"color", ColorDialog::IDD, Make<ColorDialog>()},
};

// Closed, a drop-down list stands as tall as the edit boxes beside it; the rest
// of its template height is for the dropped list.
constexpr int kClosedListHeight = 13;

// The area a control takes up in template units. A combo box's height is cut to kClosedListHeight
// so that the part of its height kept for the dropped list does not count as an overlap with
// controls below it. For example, a combo at y=20 with cy=80 covers rows 20 to 32, not 20 to 99.
QRect TemplateRect(const ControlTemplate& control) {
    const int height =
        control.controlClass == ControlClass::ComboBox ? kClosedListHeight : control.cy;
    return {control.x, control.y, control.cx, height};
}

// The styles each layout test runs under; a style missing from QStyleFactory skips its rows.
const char* const kStyles[] = {"Fusion", "Windows", "Adwaita", "Adwaita-Dark"};

// Installs the named style if QStyleFactory knows it, matching without regard to case, and returns
// true. Otherwise it leaves the current style in place and returns false, so the caller can skip.
bool UseStyle(const QString& style) {
    if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
        return false;
    QApplication::setStyle(QStyleFactory::create(style));
    return true;
}

// Direct-child labels that show text; labels holding a pixmap, such as the border diagram, are
// dropped because they have no text to fit.
QList<QLabel*> TextLabels(const QWidget& dialog) {
    QList<QLabel*> labels = dialog.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    labels.removeIf([](const QLabel* label) { return !label->pixmap().isNull(); });
    return labels;
}

// Lays the text out word-wrapped at the label's width with no height limit, then requires that box
// to fit the label both ways; a word too long to wrap pushes the needed width past the label's.
bool LabelFits(const QLabel& label, const QFont& font) {
    const QRect needed =
        QFontMetrics(font).boundingRect(QRect(0, 0, label.width(), QWIDGETSIZE_MAX),
                                        Qt::AlignLeft | Qt::TextWordWrap, label.text());
    return needed.width() <= label.width() && needed.height() <= label.height();
}

// The box around the pixels where two paintings differ, in device pixels.
QRect ChangedBox(const QImage& first, const QImage& second) {
    // An empty QRect joined with each differing 1x1 pixel grows into their bounding box, and it
    // stays empty (0x0) when the images match. The loop walks the first image's size, so callers
    // pass two images of the same size.
    QRect box;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            if (first.pixel(x, y) != second.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// What the button really draws of its text: it painted with and without it.
QSize DrawnTextSize(QPushButton& button) {
    // The text is put back before returning. The two grabs differ only where text was painted, so
    // their changed box is the size the text was actually drawn at, in device pixels.
    const QString text = button.text();
    const QImage with = button.grab().toImage();
    button.setText({});
    const QImage without = button.grab().toImage();
    button.setText(text);
    return ChangedBox(with, without).size();
}

// The whole text painted in the button's font with room to spare.
QSize WholeTextSize(const QPushButton& button) {
    // The 400x100 logical room is scaled by the device pixel ratio so the result is in device
    // pixels, like DrawnTextSize's; at ratio 1.5 the image is 600x150.
    const qreal ratio = button.devicePixelRatioF();
    const QRect room(0, 0, 400, 100);
    QImage blank((room.size() * ratio), QImage::Format_ARGB32_Premultiplied);
    blank.setDevicePixelRatio(ratio);
    blank.fill(Qt::white);
    // painted starts as a copy of the white blank, so ChangedBox measures only the text.
    QImage painted = blank;
    QPainter painter(&painted);
    painter.setFont(button.font());
    // TextHideMnemonic drops the '&' marker as the button does, so both sizes measure the same
    // visible text.
    painter.drawText(room, Qt::AlignCenter | Qt::TextHideMnemonic, button.text());
    painter.end();
    return ChangedBox(painted, blank).size();
}

// Removes every '&' so widths are measured on the text as displayed, without mnemonic markers.
QString Shown(const QString& text) {
    QString shown = text;
    return shown.remove(u'&');
}

// Where a control's text has no room, in words; empty when all of it shows.
QString ClippedText(QWidget& control) {
    QStyle* style = control.style();
    const QFontMetrics metrics(control.font());
    // A one-line fit: the displayed width must be within the room's width, and the font's full
    // line height within its height.
    const auto fits = [&](const QRect& room, const QString& text) {
        return metrics.horizontalAdvance(Shown(text)) <= room.width() &&
               metrics.height() <= room.height();
    };
    // Only labels with text, combo boxes, line edits, radio buttons and push buttons are checked;
    // any other widget returns an empty string.
    if (auto* label = qobject_cast<QLabel*>(&control); label && label->pixmap().isNull()) {
        if (!LabelFits(*label, label->font()))
            return u"label "_s + label->text();
    } else if (auto* list = qobject_cast<QComboBox*>(&control)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.rect = list->rect();
        // The edit-field rectangle leaves out the arrow and frame. Every item must fit there, not
        // just the current one, because any of them can be selected.
        const QRect room =
            style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        for (int row = 0; row < list->count(); ++row)
            if (!fits(room, list->itemText(row)))
                return u"list item "_s + list->itemText(row);
    } else if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        // lineWidth comes from the style's frame width so that SE_LineEditContents takes the frame
        // off as the edit draws it. Only the height is checked.
        option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        const QRect room = style->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        if (metrics.height() > room.height())
            return u"edit box line"_s;
    } else if (auto* radio = qobject_cast<QRadioButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.rect = radio->rect();
        if (!fits(style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio),
                  radio->text()))
            return u"radio button "_s + radio->text();
    } else if (auto* button = qobject_cast<QPushButton*>(&control)) {
        // Some styles draw a button's label their own way, so what is drawn is
        // what counts; a pixel either way is the painter's rounding.
        const QSize drawn = DrawnTextSize(*button);
        const QSize whole = WholeTextSize(*button);
        // One pixel of slack each way: drawn 52x11 against whole 53x12 passes, but 51x12 fails on
        // width.
        if (drawn.width() < whole.width() - 1 || drawn.height() < whole.height() - 1)
            return QStringLiteral("push button %1 draws %2x%3 of %4x%5")
                .arg(button->text())
                .arg(drawn.width())
                .arg(drawn.height())
                .arg(whole.width())
                .arg(whole.height());
    }
    // Empty means nothing is clipped; the test asserts exactly that with isEmpty.
    return {};
}

} // namespace

// Run once per device pixel ratio (QT_SCALE_FACTOR) and language (LANGUAGE):
// what a page shows must not depend on the screen it is shown on, and every
// translation must fit the templates.
class LayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // Test mode points QStandardPaths at test locations, and the translations are installed
        // before any page is built, so every check measures translated text.
        QStandardPaths::setTestModeEnabled(true);
        InstallTranslations(*qApp);
    }

    // The diagram label stays 282x194 logical pixels while its pixmap carries the screen's ratio
    // and that many more device pixels; at ratio 2 the pixmap is 564x388.
    void theBorderDiagramIsDrawnForTheScreensPixelRatio() {
        const qreal ratio = qApp->devicePixelRatio();
        BorderPage page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const auto* diagram = page.ControlAs<QLabel>(BorderPage::IDC_DIAGRAM);
        const QPixmap shown = diagram->pixmap();
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QCOMPARE(shown.size(), (QSizeF(282, 194) * ratio).toSize());
        QCOMPARE(diagram->size(), QSize(282, 194));
    }

    // One row per style and page, 4 styles times 7 pages, named like "Fusion about"; each row
    // carries the page as its index into kPages.
    void controlsKeepTheirTemplateLayoutUnderEveryStyle_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("page");
        for (const char* style : kStyles)
            for (int page = 0; page < int(std::size(kPages)); ++page)
                QTest::addRow("%s %s", style, kPages[page].name) << style << page;
    }
    void controlsKeepTheirTemplateLayoutUnderEveryStyle() {
        QFETCH(QString, style);
        QFETCH(int, page);
        if (!UseStyle(style))
            QSKIP("style not installed");
        // The dialog is built after UseStyle, so it is created under the chosen style.
        const std::unique_ptr<TemplateDialog> dialog = kPages[page].make();
        const DialogTemplate& dialogTemplate = *FindDialogTemplate(kPages[page].templateId);
        // The i-th template control is paired with the i-th direct child widget, so a page must
        // create its controls in template order, before any extra children.
        const QList<QWidget*> children = dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QVERIFY(children.size() >= int(dialogTemplate.controls.size()));
        for (std::size_t i = 0; i < dialogTemplate.controls.size(); ++i) {
            const ControlTemplate& first = dialogTemplate.controls[i];
            QWidget* control = children.at(int(i));
            // IDC_STATIC is shared by many controls, so only controls with their own id are
            // checked against the lookup by id.
            if (first.id != IDC_STATIC)
                QCOMPARE(control, dialog->Control(first.id));
            const QString clipped = ClippedText(*control);
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
            // Only pairs that are apart in the template must be apart on screen; controls the
            // template itself overlaps may still overlap.
            for (std::size_t j = i + 1; j < dialogTemplate.controls.size(); ++j) {
                const ControlTemplate& second = dialogTemplate.controls[j];
                if (TemplateRect(first).intersects(TemplateRect(second)))
                    continue;
                QVERIFY2(!control->geometry().intersects(children.at(int(j))->geometry()),
                         qPrintable(QStringLiteral("controls %1 and %2 (%3, %4)")
                                        .arg(i)
                                        .arg(j)
                                        .arg(QString::fromUtf8(first.text))
                                        .arg(QString::fromUtf8(second.text))));
            }
        }
    }

    // One size for the labels of every page, the largest that clips none of
    // them: a step up would clip one, unless it is already the templates' own.
    void everyLabelOfEveryPageHasOneSizeThatFitsThemAll_data() {
        QTest::addColumn<QString>("style");
        for (const char* style : kStyles)
            QTest::newRow(style) << style;
    }
    void everyLabelOfEveryPageHasOneSizeThatFitsThemAll() {
        QFETCH(QString, style);
        if (!UseStyle(style))
            QSKIP("style not installed");
        // Every page stays alive until the end, because labels holds pointers to their children.
        std::vector<std::unique_ptr<TemplateDialog>> dialogs;
        QList<QLabel*> labels;
        for (const auto& page : kPages) {
            dialogs.push_back(page.make());
            labels += TextLabels(*dialogs.back());
        }
        // A lower bound, so that a collection finding almost no labels cannot pass by accident.
        QVERIFY(labels.size() > 20);
        const QFont shared = labels.front()->font();
        QVERIFY(shared.pointSizeF() <= 8);
        // At exactly 8 points, the templates' own size, nothing larger is asked for. Below 8, some
        // label must stop fitting at half a point more, which shows the size is the largest that
        // fits. For example, 7.5 passes only if a label clips at 8.
        bool largerClipsOne = shared.pointSizeF() == 8;
        QFont larger = shared;
        larger.setPointSizeF(shared.pointSizeF() + 0.5);
        for (QLabel* label : labels) {
            QCOMPARE(label->font().family(), shared.family());
            QVERIFY2(label->font().pointSizeF() == shared.pointSizeF(), qPrintable(label->text()));
            QVERIFY2(LabelFits(*label, shared), qPrintable(label->text()));
            largerClipsOne = largerClipsOne || !LabelFits(*label, larger);
        }
        QVERIFY(largerClipsOne);
    }

    // Each screen ratio maps to the smallest drawing at or above it, and to 2, the finest, when
    // none is above: 1.25 takes 1.5, and 3 takes 2.
    void theNearestFinerDrawingIsPicked_data() {
        QTest::addColumn<qreal>("screen");
        QTest::addColumn<qreal>("drawing");
        QTest::newRow("1x") << 1.0 << 1.0;
        QTest::newRow("1.25x") << 1.25 << 1.5;
        QTest::newRow("1.5x") << 1.5 << 1.5;
        QTest::newRow("1.75x") << 1.75 << 2.0;
        QTest::newRow("2x") << 2.0 << 2.0;
        QTest::newRow("3x: the finest there is") << 3.0 << 2.0;
    }
    void theNearestFinerDrawingIsPicked() {
        QFETCH(qreal, screen);
        QFETCH(qreal, drawing);
        const QPixmap picture = LoadPicture(IDB_BORDER_SAMPLE, screen);
        QCOMPARE(picture.devicePixelRatio(), drawing);
        // At drawing ratio 1.5 the picture is 423x291 device pixels.
        QCOMPARE(picture.size(), (QSizeF(282, 194) * drawing).toSize());
        // A picture drawn once serves every ratio as it is.
        const QPixmap icon = LoadPicture(IDI_MAINFRAME, screen);
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.devicePixelRatio(), 1.0);
    }
};

// QTEST_MAIN creates the application and runs each private slot. The moc include is needed because
// LayoutTest is declared with Q_OBJECT in this .cpp file.
QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
