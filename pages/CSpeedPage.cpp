/*
 * Offers the speeds of kSlideSpeeds in a drop-down list, with the moderate speed chosen at the
 * start. Next writes the chosen speed's delay to a scratch file and moves on only when that write
 * succeeds. The entries are inserted in table order, so a list index is also an index into
 * kSlideSpeeds.
 */
#include "CSpeedPage.h"

#include "DropDownList.h"
#include "Messages.h"
#include "PageOrder.h"
#include "Platform.h"
#include "ScratchFiles.h"
#include "SlideSpeeds.h"
#include "Strings.h"

#include <QComboBox>
#include <QLabel>

namespace {

// Selects the first entry after `after`, wrapping round, whose text starts with
// prefix regardless of case, as a list's own prefix search does.
void SelectByPrefix(QComboBox& combo, int after, const QString& prefix) {
    const int count = combo.count();
    // The search starts just past after and wraps round, so after itself is tried last. With 5
    // entries and after 2 the order is 3, 4, 0, 1, 2. With no entries the loop never runs and
    // nothing is selected.
    for (int step = 1; step <= count; ++step) {
        const int index = (after + step) % count;
        if (combo.itemText(index).startsWith(prefix, Qt::CaseInsensitive)) {
            combo.setCurrentIndex(index);
            return;
        }
    }
}

} // namespace

CSpeedPage::CSpeedPage()
    : WizardPage(IDD, IDC_NEXT), m_comboSpeed(ControlAs<QComboBox>(IDC_SPEED)) {
    OnClicked(IDC_NEXT, [this] { OnNext(); });
    OnClicked(IDC_BACK, [this] { RunNewPage<PageOrder<CSpeedPage>::Back>(); });
    OnClicked(IDC_CANCEL, [this] { reject(); });
    OnInitDialog();
}

void CSpeedPage::OnInitDialog() {
    LabelDropDownList(*m_comboSpeed, *ControlAs<QLabel>(IDC_PROMPT));
    for (int position = 0; position < int(kSlideSpeeds.size()); ++position)
        m_comboSpeed->insertItem(position, TemplateText(kSlideSpeeds[position].label));
    // Searching from the moderate entry with its own label ends on that entry when no other label
    // starts the same way.
    SelectByPrefix(*m_comboSpeed, kModerateSpeed, TemplateText(kSlideSpeeds[kModerateSpeed].label));
}

void CSpeedPage::OnNext() {
    const int position = m_comboSpeed->currentIndex();
    // The index is -1 when no entry is chosen, for example when the list is empty.
    if (position < 0) {
        Platform::ShowMessage(this, IDS_CHOOSE_SPEED);
        return;
    }
    // The page moves on only after the delay is saved, so the pages that follow always find a
    // speed written.
    if (const FileResult written = WriteSpeed(kSlideSpeeds[position].delay); !written) {
        Platform::ShowFileFailure(this, MessageText(Message::SpeedNotSaved), written);
        return;
    }
    RunNewPage<PageOrder<CSpeedPage>::Next>();
}
