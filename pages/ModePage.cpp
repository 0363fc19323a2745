/*
 * Binds the page's two radio buttons and check box, wires a handler to each button, then sets the
 * starting state with automatic checked. Next reads the choices and either runs the custom
 * branch's first page with the page kind or fills a save page with it for the automatic look.
 */
#include "ModePage.h"

#include "PageOrder.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

ModePage::ModePage()
    : WizardPage(IDD, IDC_NEXT), m_customButton(ControlAs<QRadioButton>(IDC_CUSTOM)),
      m_automaticButton(ControlAs<QRadioButton>(IDC_AUTOMATIC)),
      m_responsiveBox(ControlAs<QCheckBox>(IDC_RESPONSIVE)) {
    OnClicked(IDC_AUTOMATIC, [this] { m_customButton->setChecked(false); });
    OnClicked(IDC_CUSTOM, [this] { m_automaticButton->setChecked(false); });
    OnClicked(IDC_NEXT, [this] { OnNext(); });
    OnClicked(IDC_BACK, [this] { RunNewPage<PageOrder<ModePage>::Back>(); });
    OnClicked(IDC_CANCEL, [this] { reject(); });
    OnInitDialog();
}

void ModePage::OnInitDialog() {
    m_automaticButton->setChecked(true);
    m_responsiveBox->setAccessibleDescription(ControlAs<QLabel>(IDC_RESPONSIVE_NOTE)->text());
}

int ModePage::GetCheckedRadioButton(int first, int last) const {
    for (int id = first; id <= last; ++id) {
        if (const auto* radio = ControlAs<QRadioButton>(id); radio && radio->isChecked())
            return id;
    }
    // 0 when none in the range is checked; ids are walked upward, so the lowest checked one wins.
    return 0;
}

void ModePage::OnNext() {
    const PageKind page = m_responsiveBox->isChecked() ? PageKind::Responsive : PageKind::Classic;
    // Anything but custom, 0 included, takes the automatic look.
    if (GetCheckedRadioButton(IDC_AUTOMATIC, IDC_CUSTOM) == IDC_CUSTOM) {
        RunNewPage<PageOrder<ModePage>::NextCustom>(page);
        return;
    }
    // A local object, handed whole to RunNextPage with the kind set first.
    PageOrder<ModePage>::NextAutomatic savePage; // the automatic look
    savePage.SetPageKind(page);
    RunNextPage(savePage);
}
