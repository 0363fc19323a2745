#pragma once

#include "BorderPageIds.h"
#include "SavePage.h"
#include "WizardPage.h"

class QLineEdit;

// The last page of the custom look: twelve colours, typed or picked, and eight
// border widths, which Next turns into the style block of the save page it owns.
class BorderPage : public WizardPage, public BorderPageIds {
    Q_OBJECT

  public:
    // page: the kind of page the mode page chose, handed on to Finish.
    explicit BorderPage(PageKind page = PageKind::Classic);

  private:
    void OnInitDialog();
    void OnPickColor(QLineEdit& colorBox);
    void OnSampleColorNames();
    void OnNext();
    // The text of a colour box or the selected text of a size list.
    QString ControlText(int id) const;

    SavePage m_savePage; // the page after this one (PageOrder.h)
    PageKind m_page;
};
