/*
 * Finishes the wizard. OnFinish checks the typed path, reads the slideshow, asks about images that
 * lead to no file, writes the page and opens it, and it calls accept only once the page is
 * written. Each failed step shows a message and returns, which leaves this page open with its
 * path. OnBrowse only fills the path box from a save dialog. ConfirmImagesLeadingNowhere builds
 * the question from the images that are missing.
 */
#include "CSavePage.h"

#include "Finish.h"
#include "ImageAddress.h"
#include "Messages.h"
#include "PageOrder.h"
#include "Platform.h"
#include "Strings.h"

#include <QFileInfo>
#include <QLineEdit>

CSavePage::CSavePage() : WizardPage(IDD, IDC_FINISH), m_editPath(ControlAs<QLineEdit>(IDC_PATH)) {
    m_editPath->setAccessibleName(MessageText(Message::PathBoxName));
    Control(IDC_BROWSE)->setAccessibleName(MessageText(Message::BrowseButtonName));
    OnClicked(IDC_FINISH, [this] { OnFinish(); });
    OnClicked(IDC_BROWSE, [this] { OnBrowse(); });
    OnClicked(IDC_BACK, [this] { RunNewPage<PageOrder<CSavePage>::Back>(); });
    OnClicked(IDC_CANCEL, [this] { reject(); });
}

void CSavePage::OnFinish() {
    const QString path = m_editPath->text();
    if (path.isEmpty()) {
        Platform::ShowMessage(this, IDS_NEED_PATH);
        return;
    }
    // The output path is checked before anything is read, so an unusable path stops Finish before
    // any question about missing images is asked.
    if (const FileResult checked = CheckOutputPath(path, m_bCustom != 0); !checked) {
        Platform::ShowFileFailure(this, MessageText(Message::PageNotWritten), checked);
        return;
    }
    const SlideshowRead read = ReadSlideshow(m_bCustom != 0);
    // Answering No stops here, before anything is written.
    if (!ConfirmImagesLeadingNowhere(PageImages(read, path), path))
        return;
    // When no page was written, the page stays with its path and the scratch
    // files stay too, so the user can try again, for example with another path.
    const SlideshowWritten written = WriteSlideshow(path, read, m_strStyle);
    if (!written.pageWritten) {
        Platform::ShowFileFailure(this, MessageText(Message::PageNotWritten), written.failure);
        return;
    }
    // A scratch file left behind loses nothing: the page is written all the same.
    if (!written.failure) {
        Platform::ShowFileFailure(
            this, MessageText(Message::ScratchFileLeft).arg(QFileInfo(path).absoluteFilePath()),
            written.failure);
    }
    // The wizard ends even when the page cannot be opened: the page is already written, and the
    // message gives its absolute path.
    if (!Platform::OpenInShell(path))
        Platform::ShowMessage(
            this, MessageText(Message::PageNotOpened).arg(QFileInfo(path).absoluteFilePath()));
    accept();
}

bool CSavePage::ConfirmImagesLeadingNowhere(const ImageTexts& images, const QString& path) {
    const QList<MissingImage> missing = FindMissingImages(images, path);
    if (missing.isEmpty())
        return true;
    // The question names at most kImagesNamedAtMost images and only counts the rest. For 13
    // missing images, 10 are named, unnamed is 3, and countUnnamed turns 3 into the message about
    // more images.
    Platform::ListQuestion question{MessageText(Message::ImagesLeadNowhere), {}, {}, 0, {}};
    for (const MissingImage& image : missing.mid(0, kImagesNamedAtMost)) {
        // named gets each image described with the kAddressesShownAtMost limit, and whole gets the
        // same image without a limit.
        question.named.append(DescribeMissingImage(image, kAddressesShownAtMost));
        question.whole.append(DescribeMissingImage(image));
    }
    question.unnamed = int(missing.size()) - int(question.named.size());
    question.countUnnamed = [](int count) {
        return MessageText(Message::MoreImagesLeadNowhere).arg(count);
    };
    return Platform::AskYesNo(this, question);
}

void CSavePage::OnBrowse() {
    const Platform::SaveAsOptions options{
        {MessageText(Message::HtmFilesFilter), MessageText(Message::HtmlFilesFilter)},
        QStringLiteral("htm"),
        QStringLiteral("*.htm")};
    // When no path comes back, the box keeps its text.
    if (const std::optional<QString> chosen = Platform::AskSaveAsPath(this, options))
        m_editPath->setText(*chosen);
}
