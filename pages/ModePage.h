#pragma once

#include "ModePageIds.h"
#include "WizardPage.h"

class QCheckBox;
class QRadioButton;

// Automatic or custom look, and the kind of page. The choices live only in
// the two radio buttons, which the page keeps exclusive itself, and the check
// box, and are read once, by Next, which hands the kind of page on.
class ModePage : public WizardPage, public ModePageIds {
    Q_OBJECT

  public:
    ModePage();

    void OnNext();

  private:
    void OnInitDialog();
    // The id of the first checked radio button from first to last, or 0.
    int GetCheckedRadioButton(int first, int last) const;

    QRadioButton* m_customButton;
    QRadioButton* m_automaticButton;
    QCheckBox* m_responsiveBox;
};
