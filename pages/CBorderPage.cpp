#include "CBorderPage.h"

#include "CColorDlg.h"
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
    const QString name = (TemplateText(group) + u' ' + TemplateText(label)).trimmed();
    if (what == Message::ColorBoxName && QLatin1String(label).endsWith(QLatin1String("color:")))
        return name.chopped(1);
    return name + u' ' + MessageText(what);
}

// The label with this text that names the control's row: left of it, level with it.
QLabel& RowLabel(const QWidget& control, const char* text) {
    QLabel* nearest = nullptr;
    for (QLabel* label : control.parentWidget()->findChildren<QLabel*>()) {
        const QRect place = label->geometry();
        if (label->text() != TemplateText(text) || place.right() > control.x() ||
            place.bottom() < control.y() || place.top() > control.geometry().bottom())
            continue;
        if (!nearest || place.right() > nearest->geometry().right())
            nearest = label;
    }
    Q_ASSERT(nearest); // the template gives every row its label
    return *nearest;
}

// How the page names a setting in a message: "border-left: (TABLE setting:)".
QString SettingName(const StyleSettingRow& setting) {
    QString label = TemplateText(setting.label);
    if (*setting.group == '\0')
        return label;
    return QStringLiteral("%1 (%2)").arg(label, TemplateText(setting.group));
}

// The refusal whose box comes first in the page's tab order.
const SlideshowRefusal& FirstOnPage(const QList<SlideshowRefusal>& refusals) {
    for (const ControlTemplate& control : FindDialogTemplate(CBorderPage::IDD)->controls) {
        for (const SlideshowRefusal& refusal : refusals) {
            if (kStyleSettings.at(refusal.at).box == control.id)
                return refusal;
        }
    }
    return refusals.first();
}

} // namespace

CBorderPage::CBorderPage() : WizardPage(IDD, IDC_NEXT) {
    for (const StyleSettingRow& setting : kStyleSettings) {
        if (setting.kind != SettingKind::Color)
            continue;
        auto* colorBox = ControlAs<QLineEdit>(setting.box);
        OnClicked(setting.picker, [this, colorBox] { OnPickColor(*colorBox); });
    }
    OnClicked(IDC_BACK, [this] { RunNewPage<PageOrder<CBorderPage>::Back>(); });
    OnClicked(IDC_SAMPLE_COLORS, [this] { OnSampleColorNames(); });
    OnClicked(IDC_NEXT, [this] { OnNext(); });
    OnClicked(IDC_CANCEL, [this] { reject(); });
    OnInitDialog();
}

void CBorderPage::OnInitDialog() {
    for (const StyleSettingRow& setting : kStyleSettings) {
        if (setting.kind == SettingKind::Color) {
            const QString colorName =
                AccessibleName(setting.group, setting.label, Message::ColorBoxName);
            Control(setting.box)->setAccessibleName(colorName);
            Control(setting.picker)
                ->setAccessibleName(MessageText(Message::PickColorButtonName).arg(colorName));
            continue;
        }
        auto* sizeList = ControlAs<QComboBox>(setting.box);
        LabelDropDownList(*sizeList, RowLabel(*sizeList, setting.label),
                          AccessibleName(setting.group, setting.label, Message::SizeListName));
        for (const char* size : kBorderSizes)
            sizeList->addItem(QString::fromLatin1(size));
        sizeList->setCurrentIndex(0);
    }
}

// Only a chosen name replaces the box's text; closing the picker keeps it.
void CBorderPage::OnPickColor(QLineEdit& colorBox) {
    CColorDlg picker(this);
    if (picker.exec() == QDialog::Accepted)
        colorBox.setText(picker.m_strColor);
}

void CBorderPage::OnSampleColorNames() {
    const QString path = ColorNamesPagePath();
    if (const FileResult written = WriteWholeFile(path, ColorNamesPageHtml()); !written) {
        Platform::ShowFileFailure(this, MessageText(Message::ColorNamesNotWritten), written);
        return;
    }
    if (!Platform::OpenInShell(path))
        Platform::ShowMessage(
            this,
            MessageText(Message::ColorNamesNotOpened).arg(QFileInfo(path).absoluteFilePath()));
}

QString CBorderPage::ControlText(int id) const {
    if (const auto* colorBox = ControlAs<QLineEdit>(id))
        return colorBox->text();
    if (const auto* sizeList = ControlAs<QComboBox>(id))
        return sizeList->currentText();
    return {};
}

void CBorderPage::OnNext() {
    Slideshow slideshow{{}, {}, StyleSettings()};
    for (int place = 0; place < kStyleSettingCount; ++place)
        (*slideshow.look)[place] = ControlText(kStyleSettings.at(place).box).toUtf8();
    const QList<SlideshowRefusal> refusals = CheckLook(*slideshow.look);
    if (refusals.isEmpty()) {
        m_savePage.m_strStyle = BuildCustomStyle(*slideshow.look);
        m_savePage.m_bCustom = 1;
        static_assert(std::is_same_v<decltype(m_savePage), PageOrder<CBorderPage>::Next>);
        RunNextPage(m_savePage);
        return;
    }
    // An empty box is told first; else the first refused box in tab order.
    const auto told = std::find_if(refusals.begin(), refusals.end(), [](const SlideshowRefusal& r) {
        return r.code == Refusal::FillAll;
    });
    const SlideshowRefusal& refusal = told != refusals.end() ? *told : FirstOnPage(refusals);
    const StyleSettingRow& setting = kStyleSettings.at(refusal.at);
    Platform::ShowMessage(this, RefusalText(refusal, slideshow, SettingName(setting)));
    if (refusal.code != Refusal::FillAll)
        Control(setting.box)->setFocus();
}
