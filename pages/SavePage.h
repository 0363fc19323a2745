#pragma once

#include "Finish.h"
#include "ImageTexts.h"
#include "SavePageIds.h"
#include "WizardPage.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class WebCopies;

// The last page: the output path, whether picture files are shown through
// web-sized copies, and Finish, which writes the slideshow page and opens it.
// Its creator says which look and which kind of page to build before running it.
class SavePage : public WizardPage, public SavePageIds {
    Q_OBJECT

  public:
    SavePage();

    // Finish builds the custom look of these settings, their style block made
    // here, and the "speed" file; a page never given one builds the automatic look.
    void SetCustomLook(const StyleSettings& look);
    void SetPageKind(PageKind page) { m_request.page = page; }
    const PageRequest& Request() const { return m_request; }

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
    // Offers copies when picture files of the page are too heavy for their slide.
    void OfferCopiesOfHeavyPictures(const SlideshowRead& read, const ImageTexts& images,
                                    const QString& path);
    // Makes and commits the copies of read's picture files, showing the
    // progress, and points their rows at them; false when the page must not
    // be written, the user told why unless he cancelled.
    bool MakeCopies(WebCopies& copies, SlideshowRead& read);
    int LongestSide() const;

    // The longest sides offered for copies, in pixels.
    static constexpr int kOfferedLongestSides[] = {1024, 1280, 1600, 1920, 2560, 3840};

    QLineEdit* m_pathEdit;
    QCheckBox* m_webCopiesBox;
    QComboBox* m_longestSideList;
    PageRequest m_request;
};
