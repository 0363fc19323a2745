#include "BorderPage.h"

#include "BorderPageRows.h"
#include "ColorDialog.h"
#include "ColorNamesPage.h"
#include "CustomStyle.h"
#include "DropDownList.h"
#include "Messages.h"
#include "PageOrder.h"
#include "Platform.h"
#include "RefusalText.h"
#include "WholeFile.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <type_traits>

namespace {

// What a screen reader says for a control: its group, its row and what it
// holds ("TD setting: border-left: color"); a row that names a colour itself
// ("background-color:") needs no third word.
QString AccessibleName(const char* group, const char* label, Message what) {
    const QString name =
        (TemplateText(BorderPage::IDD, group) + u' ' + TemplateText(BorderPage::IDD, label))
            .trimmed();
    if (what == Message::ColorBoxName && QLatin1String(label).endsWith(QLatin1String("color:")))
        return name.chopped(1);
    return name + u' ' + MessageText(what);
}

// The label with this text that names the control's row: left of it, level with it.
QLabel& RowLabel(const QWidget& control, const char* text) {
    QLabel* nearest = nullptr;
    for (QLabel* label : control.parentWidget()->findChildren<QLabel*>()) {
        const QRect place = label->geometry();
        if (label->text() != TemplateText(BorderPage::IDD, text) || place.right() > control.x() ||
            place.bottom() < control.y() || place.top() > control.geometry().bottom())
            continue;
        if (!nearest || place.right() > nearest->geometry().right())
            nearest = label;
    }
    Q_ASSERT(nearest); // the template gives every row its label
    return *nearest;
}

// How the page names a setting in a message: "border-left: (TABLE setting:)".
QString SettingName(const BorderPageRow& row) {
    QString label = TemplateText(BorderPage::IDD, row.label);
    if (*row.group == '\0')
        return label;
    return QStringLiteral("%1 (%2)").arg(label, TemplateText(BorderPage::IDD, row.group));
}

// The refusal whose box comes first in the page's tab order.
const SlideshowRefusal& FirstOnPage(const QList<SlideshowRefusal>& refusals) {
    for (const ControlTemplate& control : FindDialogTemplate(BorderPage::IDD)->controls) {
        for (const SlideshowRefusal& refusal : refusals) {
            if (kBorderPageRows.at(refusal.at).box == control.id)
                return refusal;
        }
    }
    return refusals.first();
}

} // namespace

BorderPage::BorderPage(PageKind page) : WizardPage(IDD, IDC_NEXT), m_page(page) {
    for (const BorderPageRow& row : kBorderPageRows) {
        if (row.picker == 0)
            continue;
        auto* colorBox = ControlAs<QLineEdit>(row.box);
        OnClicked(row.picker, [this, colorBox] { OnPickColor(*colorBox); });
    }
    OnClicked(IDC_BACK, [this] { RunNewPage<PageOrder<BorderPage>::Back>(m_page); });
    OnClicked(IDC_SAMPLE_COLORS, [this] { OnSampleColorNames(); });
    OnClicked(IDC_NEXT, [this] { OnNext(); });
    OnClicked(IDC_CANCEL, [this] { reject(); });
    OnInitDialog();
}

void BorderPage::OnInitDialog() {
    for (const BorderPageRow& row : kBorderPageRows) {
        if (row.picker != 0) {
            const QString colorName = AccessibleName(row.group, row.label, Message::ColorBoxName);
            Control(row.box)->setAccessibleName(colorName);
            Control(row.picker)
                ->setAccessibleName(MessageText(Message::PickColorButtonName).arg(colorName));
            continue;
        }
        auto* sizeList = ControlAs<QComboBox>(row.box);
        LabelDropDownList(*sizeList, RowLabel(*sizeList, row.label),
                          AccessibleName(row.group, row.label, Message::SizeListName));
        for (const char* size : kBorderSizes)
            sizeList->addItem(QString::fromLatin1(size));
        sizeList->setCurrentIndex(0);
    }
}

// Only a chosen name replaces the box's text; closing the picker keeps it.
void BorderPage::OnPickColor(QLineEdit& colorBox) {
    ColorDialog picker(this);
    if (picker.exec() == QDialog::Accepted)
        colorBox.setText(picker.ChosenColor());
}

void BorderPage::OnSampleColorNames() {
    const QString path = ColorNamesPagePath();
    if (const FileResult written = WriteWholeFile(path, ColorNamesPageHtml()); !written.ok()) {
        Platform::ShowFileFailure(this, MessageText(Message::ColorNamesNotWritten), written);
        return;
    }
    if (!Desktop::OpenInShell(path))
        Platform::ShowMessage(
            this,
            MessageText(Message::ColorNamesNotOpened).arg(QFileInfo(path).absoluteFilePath()));
}

QString BorderPage::ControlText(int id) const {
    if (const auto* colorBox = ControlAs<QLineEdit>(id))
        return colorBox->text();
    if (const auto* sizeList = ControlAs<QComboBox>(id))
        return sizeList->currentText();
    return {};
}

void BorderPage::OnNext() {
    Slideshow slideshow{{}, {}, StyleSettings()};
    for (int place = 0; place < kStyleSettingCount; ++place)
        (*slideshow.look)[place] = ControlText(kBorderPageRows.at(place).box).toUtf8();
    const QList<SlideshowRefusal> refusals = CheckLook(*slideshow.look);
    if (refusals.isEmpty()) {
        m_savePage.SetCustomLook(*slideshow.look);
        m_savePage.SetPageKind(m_page);
        static_assert(std::is_same_v<decltype(m_savePage), PageOrder<BorderPage>::Next>);
        RunNextPage(m_savePage);
        return;
    }
    // An empty box is told first; else the first refused box in tab order.
    const auto told = std::find_if(refusals.begin(), refusals.end(), [](const SlideshowRefusal& r) {
        return r.code == Refusal::FillAll;
    });
    const SlideshowRefusal& refusal = told != refusals.end() ? *told : FirstOnPage(refusals);
    const BorderPageRow& row = kBorderPageRows.at(refusal.at);
    Platform::ShowMessage(this, RefusalText(refusal, slideshow, SettingName(row)));
    if (refusal.code != Refusal::FillAll)
        Control(row.box)->setFocus();
}
