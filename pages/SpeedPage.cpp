/*
 * Builds the wizard page that sets the delay between slides. The constructor wires Next, Back and
 * Cancel and fills the list at once. Next saves the chosen row's delay before moving on, and hands
 * the page kind given at construction to the following page.
 */
#include "SpeedPage.h"

#include "DropDownList.h"
#include "Messages.h"
#include "PageOrder.h"
#include "Platform.h"
#include "ScratchFiles.h"
#include "SlideSpeeds.h"
#include "SpeedPageRows.h"
#include "Strings.h"

#include <QComboBox>
#include <QLabel>

namespace {

// Selects the first entry after `after`, wrapping round, whose text starts with
// prefix regardless of case, as a list's own prefix search does.
void SelectByPrefix(QComboBox& combo, int after, const QString& prefix) {
    const int count = combo.count();
    for (int step = 1; step <= count; ++step) {
        // Visits every other entry once and the entry at after last: with count 4 and after 2 the
        // order is 3, 0, 1, 2. An empty list runs the loop no times, so the modulus never sees
        // zero.
        const int index = (after + step) % count;
        if (combo.itemText(index).startsWith(prefix, Qt::CaseInsensitive)) {
            combo.setCurrentIndex(index);
            return;
        }
    }
}

} // namespace

SpeedPage::SpeedPage(PageKind page)
    : WizardPage(IDD, IDC_NEXT), m_speedList(ControlAs<QComboBox>(IDC_SPEED)), m_page(page) {
    OnClicked(IDC_NEXT, [this] { OnNext(); });
    OnClicked(IDC_BACK, [this] { RunNewPage<PageOrder<SpeedPage>::Back>(); });
    OnClicked(IDC_CANCEL, [this] { reject(); });
    OnInitDialog();
}

void SpeedPage::OnInitDialog() {
    LabelDropDownList(*m_speedList, *ControlAs<QLabel>(IDC_PROMPT));
    // Rows are inserted by position, so a list index picks the same row in kSpeedPageRows and
    // kSlideSpeeds; OnNext depends on that match.
    for (int position = 0; position < int(kSlideSpeeds.size()); ++position)
        m_speedList->insertItem(position, TemplateText(IDD, kSpeedPageRows[position].label));
    SelectByPrefix(*m_speedList, kModerateSpeed,
                   TemplateText(IDD, kSpeedPageRows[kModerateSpeed].label));
}

void SpeedPage::OnNext() {
    const int position = m_speedList->currentIndex();
    // currentIndex is -1 when no row is selected.
    if (position < 0) {
        Platform::ShowMessage(this, IDS_CHOOSE_SPEED);
        return;
    }
    // The page moves on only once the delay is saved; a failed write keeps the user here with the
    // file error shown.
    if (const FileResult written = WriteSpeed(kSlideSpeeds[position].delay); !written.ok()) {
        Platform::ShowFileFailure(this, MessageText(Message::SpeedNotSaved), written);
        return;
    }
    RunNewPage<PageOrder<SpeedPage>::Next>(m_page);
}
