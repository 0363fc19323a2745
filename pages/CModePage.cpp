/*
 * Asks whether the slideshow gets the automatic look or the custom look. Each radio button clears
 * the other when clicked, so at most one is checked, and Automatic starts checked. On Next, the
 * Custom choice leads to the custom page; any other choice sets m_bCustom to 0 on the page that
 * follows and then runs it.
 */
#include "CModePage.h"

#include "PageOrder.h"

#include <QRadioButton>

CModePage::CModePage()
    : WizardPage(IDD, IDC_NEXT), m_btnCustom(ControlAs<QRadioButton>(IDC_CUSTOM)),
      m_btnAutomatic(ControlAs<QRadioButton>(IDC_AUTOMATIC)) {
    OnClicked(IDC_AUTOMATIC, [this] { m_btnCustom->setChecked(false); });
    OnClicked(IDC_CUSTOM, [this] { m_btnAutomatic->setChecked(false); });
    OnClicked(IDC_NEXT, [this] { OnNext(); });
    OnClicked(IDC_BACK, [this] { RunNewPage<PageOrder<CModePage>::Back>(); });
    OnClicked(IDC_CANCEL, [this] { reject(); });
    OnInitDialog();
}

void CModePage::OnInitDialog() {
    m_btnAutomatic->setChecked(true);
}

// Scans the ids from first to last in order, skips any id that is not a radio button, and returns
// the first id whose button is checked, or 0 when none is.
int CModePage::GetCheckedRadioButton(int first, int last) const {
    for (int id = first; id <= last; ++id) {
        if (const auto* radio = ControlAs<QRadioButton>(id); radio && radio->isChecked())
            return id;
    }
    return 0;
}

void CModePage::OnNext() {
    if (GetCheckedRadioButton(IDC_AUTOMATIC, IDC_CUSTOM) == IDC_CUSTOM) {
        RunNewPage<PageOrder<CModePage>::NextCustom>();
        return;
    }
    // Only this path sets up the next page before running it; the custom path runs its page as it
    // comes.
    PageOrder<CModePage>::NextAutomatic savePage;
    savePage.m_bCustom = 0;
    RunNextPage(savePage);
}
