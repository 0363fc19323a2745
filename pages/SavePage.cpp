#include "SavePage.h"

#include "Finish.h"
#include "ImageAddress.h"
#include "Messages.h"
#include "PageOrder.h"
#include "Platform.h"
#include "Strings.h"

#include <QFileInfo>
#include <QLineEdit>

SavePage::SavePage() : WizardPage(IDD, IDC_FINISH), m_pathEdit(ControlAs<QLineEdit>(IDC_PATH)) {
    m_pathEdit->setAccessibleName(MessageText(Message::PathBoxName));
    Control(IDC_BROWSE)->setAccessibleName(MessageText(Message::BrowseButtonName));
    OnClicked(IDC_FINISH, [this] { OnFinish(); });
    OnClicked(IDC_BROWSE, [this] { OnBrowse(); });
    OnClicked(IDC_BACK, [this] { RunNewPage<PageOrder<SavePage>::Back>(); });
    OnClicked(IDC_CANCEL, [this] { reject(); });
}

void SavePage::SetCustomLook(const StyleSettings& look) {
    m_request.look = look;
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
    const SlideshowRead read = ReadSlideshow(m_request.look.has_value());
    const ImageTexts images = PageImages(read, path);
    if (const FileResult checked = CheckOutputIsNoImage(path, images); !checked.ok()) {
        Platform::ShowFileFailure(this, MessageText(Message::PageNotWritten), checked);
        return;
    }
    if (!ConfirmImagesLeadingNowhere(images, path))
        return;
    // When no page was written, the page stays with its path and the scratch
    // files stay too, so the user can try again, for example with another path.
    const SlideshowWritten written = WriteSlideshow(path, read, m_request);
    if (!written.pageWritten) {
        Platform::ShowFileFailure(this, MessageText(Message::PageNotWritten), written.result);
        return;
    }
    // A scratch file left behind loses nothing: the page is written all the same.
    if (!written.result.ok()) {
        Platform::ShowFileFailure(
            this, MessageText(Message::ScratchFileLeft).arg(QFileInfo(path).absoluteFilePath()),
            written.result);
    }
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
    for (const MissingImage& image : missing.mid(0, kImagesNamedAtMost)) {
        question.named.append(DescribeMissingImage(image, kAddressesShownAtMost));
        question.whole.append(DescribeMissingImage(image));
    }
    question.unnamed = int(missing.size()) - int(question.named.size());
    question.countUnnamed = [](int count) { return MessageText(Message::AndMore).arg(count); };
    return Platform::AskYesNo(this, question);
}

void SavePage::OnBrowse() {
    const Platform::SaveAsOptions options{
        {MessageText(Message::HtmFilesFilter), MessageText(Message::HtmlFilesFilter)},
        QStringLiteral("htm"),
        QStringLiteral("*.htm")};
    if (const std::optional<QString> chosen = Platform::AskSaveAsPath(this, options))
        m_pathEdit->setText(*chosen);
}
