#include "ModePage.h"

#include "PageOrder.h"

#include <QRadioButton>

ModePage::ModePage()
    : WizardPage(IDD, IDC_NEXT), m_customButton(ControlAs<QRadioButton>(IDC_CUSTOM)),
      m_automaticButton(ControlAs<QRadioButton>(IDC_AUTOMATIC)) {
    OnClicked(IDC_AUTOMATIC, [this] { m_customButton->setChecked(false); });
    OnClicked(IDC_CUSTOM, [this] { m_automaticButton->setChecked(false); });
    OnClicked(IDC_NEXT, [this] { OnNext(); });
    OnClicked(IDC_BACK, [this] { RunNewPage<PageOrder<ModePage>::Back>(); });
    OnClicked(IDC_CANCEL, [this] { reject(); });
    OnInitDialog();
}

void ModePage::OnInitDialog() {
    m_automaticButton->setChecked(true);
}

int ModePage::GetCheckedRadioButton(int first, int last) const {
    for (int id = first; id <= last; ++id) {
        if (const auto* radio = ControlAs<QRadioButton>(id); radio && radio->isChecked())
            return id;
    }
    return 0;
}

void ModePage::OnNext() {
    if (GetCheckedRadioButton(IDC_AUTOMATIC, IDC_CUSTOM) == IDC_CUSTOM) {
        RunNewPage<PageOrder<ModePage>::NextCustom>();
        return;
    }
    PageOrder<ModePage>::NextAutomatic savePage; // the automatic look
    RunNextPage(savePage);
}
