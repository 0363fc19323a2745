/*
 * Makes Enter press each page's forward button and centres every page on the screen.
 */
#include "WizardPage.h"

WizardPage::WizardPage(int templateId, int forwardButtonId) : TemplateDialog(templateId) {
    SetEnterButton(forwardButtonId);
    CentreOnScreen();
}

void WizardPage::RunNextPage(QDialog& next) {
    // The page is ended before next runs, so it is hidden while next's nested exec runs and is
    // never shown again once that returns.
    accept();
    next.exec();
}
