/*
 * Runs the wizard by showing one image list page until it closes.
 */
#include "WizardApp.h"

#include "ImagePage.h"

void WizardApp::Run() {
    ImagePage page;
    page.exec();
}
