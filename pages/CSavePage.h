#pragma once

#include "ImageTexts.h"
#include "SavePageIds.h"
#include "WizardPage.h"

#include <QByteArray>

class QLineEdit;

// The last page: the output path, and Finish, which writes the slideshow page
// and opens it. Its creator says which look to build before running it.
class CSavePage : public WizardPage, public SavePageIds {
    Q_OBJECT

  public:
    CSavePage();

    int m_bCustom = 0;     // not 0: the custom look from m_strStyle and the "speed" file
    QByteArray m_strStyle; // the custom style block

    void OnFinish();
    void OnBrowse();

  private:
    // The question asked when images lead to no file names this many of them.
    static constexpr int kImagesNamedAtMost = 10;
    // Longer addresses are shortened in the question, whole in its details.
    static constexpr int kAddressesShownAtMost = 60;
    // Whether to go on: true when every image leads to a file, or when the
    // user wants the page all the same.
    bool ConfirmImagesLeadingNowhere(const ImageTexts& images, const QString& path);

    QLineEdit* m_editPath;
};
