#pragma once

#include "SpeedPageIds.h"
#include "WizardPage.h"

class QComboBox;

// The first page of the custom look: the delay between two slides.
class SpeedPage : public WizardPage, public SpeedPageIds {
    Q_OBJECT

  public:
    SpeedPage();

    void OnNext();

  private:
    void OnInitDialog();

    QComboBox* m_speedList;
};
