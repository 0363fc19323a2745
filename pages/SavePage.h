#pragma once

#include "ImageTexts.h"
#include "SavePageIds.h"
#include "WizardPage.h"

#include <QByteArray>
#include <optional>

class QLineEdit;

// The last page: the output path, and Finish, which writes the slideshow page
// and opens it. Its creator says which look to build before running it.
class SavePage : public WizardPage, public SavePageIds {
    Q_OBJECT

  public:
    SavePage();

    // Finish builds the custom look from this style block and the "speed"
    // file; a page never given one builds the automatic look.
    void SetCustomStyle(const QByteArray& style) { m_customStyle = style; }
    const std::optional<QByteArray>& CustomStyle() const { return m_customStyle; }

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

    QLineEdit* m_pathEdit;
    std::optional<QByteArray> m_customStyle;
};
