#pragma once

#include "Slideshow.h"
#include "SpeedPageIds.h"
#include "WizardPage.h"

class QComboBox;

// The first page of the custom look: the delay between two slides.
class SpeedPage : public WizardPage, public SpeedPageIds {
    Q_OBJECT

  public:
    // page: the kind of page the mode page chose, handed on to Finish.
    explicit SpeedPage(PageKind page = PageKind::Classic);

    void OnNext();

  private:
    void OnInitDialog();

    QComboBox* m_speedList;
    PageKind m_page;
};
