/*
 * Runs the wizard's save step. Finish checks the path, reads the slideshow, checks and confirms
 * its images, may offer and make web-sized copies, then writes the page and opens it; it stops at
 * the first step that fails or that the user turns down. m_request carries the look and page kind
 * the creator set and goes whole to WriteSlideshow. The copies box both enables the size list and
 * decides whether MakeCopies runs; the heavy-pictures question can tick it during Finish, so
 * copies are then made in the same run.
 */
#include "SavePage.h"

#include "DropDownList.h"
#include "Finish.h"
#include "HeavyPictures.h"
#include "ImageAddress.h"
#include "Messages.h"
#include "PageOrder.h"
#include "PictureCaption.h"
#include "Platform.h"
#include "Strings.h"
#include "WebCopies.h"
#include "WorkWithProgress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace {

// The picture files of the rows that came from files, as the page at path finds them.
QStringList FilesOfRows(const SlideshowRead& read, const QString& path) {
    // One file per entry of read.fileRows, in the same order and found relative to the page's
    // path, so files[i] belongs to read.fileRows[i].
    QStringList files;
    for (const qsizetype row : read.fileRows)
        files.append(
            QFile::decodeName(LocateImage(read.slideshow.images.at(row).toByteArray(), path).path));
    return files;
}

// The responsive page names each picture by its caption: a picture file the
// list gave none brings its own, files[index] for read.fileRows[index].
void AddCaptionsOfPictureFiles(SlideshowRead& read, const QStringList& files) {
    QByteArrayList captions(read.slideshow.captions);
    // Padded to one caption per image so every row index is in range: three images and one caption
    // gain two empty ones.
    captions.resize(read.slideshow.images.size());
    for (qsizetype index = 0; index < files.size(); ++index)
        if (QByteArray& caption = captions[read.fileRows.at(index)]; caption.isEmpty())
            caption = PictureCaption(files.at(index)).toUtf8();
    // Replaced only when some caption is non-empty; otherwise the read captions stay as they were.
    if (std::any_of(captions.cbegin(), captions.cend(),
                    [](const QByteArray& caption) { return !caption.isEmpty(); }))
        read.slideshow.captions = ImageTexts(captions);
}

} // namespace

SavePage::SavePage()
    : WizardPage(IDD, IDC_FINISH), m_pathEdit(ControlAs<QLineEdit>(IDC_PATH)),
      m_webCopiesBox(ControlAs<QCheckBox>(IDC_WEB_COPIES)),
      m_longestSideList(ControlAs<QComboBox>(IDC_LONGEST_SIDE)) {
    m_pathEdit->setAccessibleName(MessageText(Message::PathBoxName));
    Control(IDC_BROWSE)->setAccessibleName(MessageText(Message::BrowseButtonName));
    m_webCopiesBox->setAccessibleDescription(ControlAs<QLabel>(IDC_WEB_COPIES_NOTE)->text());
    auto* longestSideLabel = ControlAs<QLabel>(IDC_LONGEST_SIDE_LABEL);
    LabelDropDownList(*m_longestSideList, *longestSideLabel, MessageText(Message::LongestSideName));
    for (const int pixels : kOfferedLongestSides)
        m_longestSideList->addItem(MessageText(Message::LongestSideItem).arg(pixels), pixels);
    // findData gives -1 when the default side is not among those offered, which leaves the list
    // with no choice.
    m_longestSideList->setCurrentIndex(m_longestSideList->findData(WebCopySettings().longestSide));
    // Start disabled, then follow every toggle of the copies box, including a tick set by the
    // heavy-pictures question.
    for (QWidget* sizeControl :
         {static_cast<QWidget*>(longestSideLabel), static_cast<QWidget*>(m_longestSideList)}) {
        sizeControl->setEnabled(false);
        connect(m_webCopiesBox, &QCheckBox::toggled, sizeControl, &QWidget::setEnabled);
    }
    OnClicked(IDC_FINISH, [this] { OnFinish(); });
    OnClicked(IDC_BROWSE, [this] { OnBrowse(); });
    OnClicked(IDC_BACK, [this] { RunNewPage<PageOrder<SavePage>::Back>(); });
    OnClicked(IDC_CANCEL, [this] { reject(); });
}

void SavePage::SetCustomLook(const StyleSettings& look) {
    m_request.look = look;
    // The style block is built once here, not at Finish.
    m_request.styleBlock = BuildCustomStyle(look);
}

void SavePage::OnFinish() {
    const QString path = m_pathEdit->text();
    if (path.isEmpty()) {
        Platform::ShowMessage(this, IDS_NEED_PATH);
        return;
    }
    if (const FileResult checked = CheckOutputPath(path, m_request.look.has_value());
        !checked.ok()) {
        Platform::ShowFileFailure(this, MessageText(Message::PageNotWritten), checked);
        return;
    }
    SlideshowRead read = ReadSlideshow(m_request.look.has_value());
    const ImageTexts images = PageImages(read, path);
    // Needs the images, so it comes after PageImages.
    if (const FileResult checked = CheckOutputIsNoImage(path, images); !checked.ok()) {
        Platform::ShowFileFailure(this, MessageText(Message::PageNotWritten), checked);
        return;
    }
    if (!ConfirmImagesLeadingNowhere(images, path))
        return;
    // Asked only while the box is unticked; a yes ticks it, so the copies below are made in this
    // same Finish.
    if (!m_webCopiesBox->isChecked())
        OfferCopiesOfHeavyPictures(read, images, path);
    const QStringList files = FilesOfRows(read, path);
    if (m_request.page == PageKind::Responsive)
        AddCaptionsOfPictureFiles(read, files);
    std::optional<WebCopies> copies;
    // No copies without a good read and at least one picture-file row.
    if (m_webCopiesBox->isChecked() && read.result.ok() && !read.fileRows.isEmpty()) {
        WebCopySettings settings;
        settings.longestSide = LongestSide();
        copies.emplace(path, files, settings);
        // On false the user has been told, unless he cancelled, and nothing is written.
        if (!MakeCopies(*copies, read))
            return;
    }
    // When no page was written, the page stays with its path and the scratch
    // files stay too, so the user can try again, for example with another path;
    // copies made for it go again and the old ones come back.
    const SlideshowWritten written = WriteSlideshow(path, read, m_request);
    if (!written.pageWritten) {
        Platform::ShowFileFailure(this, MessageText(Message::PageNotWritten), written.result);
        // Undone only when copies were made in this run.
        if (copies)
            if (const FileResult undone = copies->Undo(); !undone.ok())
                Platform::ShowFileFailure(this, MessageText(Message::OldCopiesNotBack), undone);
        return;
    }
    // A scratch file left behind loses nothing: the page is written all the same.
    if (!written.result.ok()) {
        Platform::ShowFileFailure(
            this, MessageText(Message::ScratchFileLeft).arg(QFileInfo(path).absoluteFilePath()),
            written.result);
    }
    // A page that cannot be opened is still written, so the wizard closes either way.
    if (!Desktop::OpenInShell(path))
        Platform::ShowMessage(
            this, MessageText(Message::PageNotOpened).arg(QFileInfo(path).absoluteFilePath()));
    accept();
}

bool SavePage::ConfirmImagesLeadingNowhere(const ImageTexts& images, const QString& path) {
    const QList<MissingImage> missing = FindMissingImages(images, path);
    if (missing.isEmpty())
        return true;
    Platform::ListMessage question{MessageText(Message::ImagesLeadNowhere), {}, {}, 0, {}};
    // At most kImagesNamedAtMost are named, each shortened in one list and whole in the other.
    for (const MissingImage& image : missing.mid(0, kImagesNamedAtMost)) {
        question.named.append(DescribeMissingImage(image, kAddressesShownAtMost));
        question.whole.append(DescribeMissingImage(image));
    }
    // With 25 missing images, 10 are named and 15 counted by the AndMore text.
    question.unnamed = int(missing.size()) - int(question.named.size());
    question.countUnnamed = [](int count) { return MessageText(Message::AndMore).arg(count); };
    return Platform::AskYesNo(this, question);
}

void SavePage::OfferCopiesOfHeavyPictures(const SlideshowRead& read, const ImageTexts& images,
                                          const QString& path) {
    if (!read.result.ok())
        return;
    const QList<qsizetype> heavy = FindHeavyPictures(images, path, read.slideshow.delay);
    // Only picture files get copies; a typed address is the page's as typed.
    const bool copiesHelp = std::any_of(heavy.cbegin(), heavy.cend(), [&read](qsizetype row) {
        // binary_search needs read.fileRows sorted ascending.
        return std::binary_search(read.fileRows.cbegin(), read.fileRows.cend(), row);
    });
    // Asked only when some heavy row is a picture file, though the question counts every heavy
    // row.
    if (copiesHelp &&
        Platform::AskYesNo(
            this, HeavyPicturesText(Message::HeavyPictures, heavy.size(), read.slideshow.delay)))
        m_webCopiesBox->setChecked(true);
}

bool SavePage::MakeCopies(WebCopies& copies, SlideshowRead& read) {
    // Check, then Make under a progress dialog with a cancel flag, then Commit, each only after
    // the one before succeeded; the first failure ends the chain.
    FileResult made = copies.Check();
    if (made.ok())
        made = Platform::WorkWithProgress(
            this, MessageText(Message::MakingWebCopiesLabel),
            [&copies](const WebCopies::Progress& progress, const std::atomic_bool& cancel) {
                return copies.Make(progress, &cancel);
            });
    if (made.ok())
        made = copies.Commit();
    if (!made.ok()) {
        // A cancel is the user's own choice and gets no message.
        if (made.error != FileError::Cancelled)
            Platform::ShowFileFailure(this, MessageText(Message::CopiesNotMade), made);
        return false;
    }
    // Rows point at the copies only after a commit.
    read.slideshow.images = copies.PointRowsAtCopies(read.slideshow.images, read.fileRows);
    return true;
}

int SavePage::LongestSide() const {
    // Each item holds its side in pixels as its data.
    return m_longestSideList->currentData().toInt();
}

void SavePage::OnBrowse() {
    const Platform::SaveAsOptions options{
        {MessageText(Message::HtmFilesFilter), MessageText(Message::HtmlFilesFilter)},
        QStringLiteral("htm"),
        QStringLiteral("*.htm")};
    // A cancelled dialog leaves the path as it was.
    if (const std::optional<QString> chosen = Platform::AskSaveAsPath(this, options))
        m_pathEdit->setText(*chosen);
}
