#include "CSavePage.h"

#include "CModePage.h"
#include "Finish.h"
#include "ImageAddress.h"
#include "Messages.h"
#include "Platform.h"
#include "ScratchFiles.h"
#include "Strings.h"

#include <QFileInfo>
#include <QLineEdit>

CSavePage::CSavePage() : WizardPage(IDD, IDC_FINISH), m_editPath(ControlAs<QLineEdit>(IDC_PATH)) {
    m_editPath->setAccessibleName(MessageText(Message::PathBoxName));
    Control(IDC_BROWSE)->setAccessibleName(MessageText(Message::BrowseButtonName));
    OnClicked(IDC_FINISH, [this] { OnFinish(); });
    OnClicked(IDC_BROWSE, [this] { OnBrowse(); });
    OnClicked(IDC_BACK, [this] { RunNewPage<CModePage>(); });
    OnClicked(IDC_CANCEL, [this] { reject(); });
}

void CSavePage::OnFinish() {
    const QString path = m_editPath->text();
    if (path.isEmpty()) {
        Platform::ShowMessage(this, IDS_NEED_PATH);
        return;
    }
    if (const FileResult checked = CheckOutputPath(path, m_bCustom != 0); !checked) {
        Platform::ShowFileFailure(this, MessageText(Message::PageNotWritten), checked);
        return;
    }
    if (!ConfirmImagesLeadingNowhere(path))
        return;
    // When no page was written, the page stays with its path and the scratch
    // files stay too, so the user can try again, for example with another path.
    const SlideshowWritten written = WriteSlideshow(path, m_bCustom != 0, m_strStyle);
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
    if (!Platform::OpenInShell(path))
        Platform::ShowMessage(
            this, MessageText(Message::PageNotOpened).arg(QFileInfo(path).absoluteFilePath()));
    accept();
}

bool CSavePage::ConfirmImagesLeadingNowhere(const QString& path) {
    const ListItemsRead list = ReadListItems();
    if (!list.file)
        return true; // Finish reads the list again and says what is wrong with it
    const QList<MissingImage> missing = FindMissingImages(list.images, path);
    if (missing.isEmpty())
        return true;
    QStringList lines;
    for (const MissingImage& image : missing.mid(0, kImagesNamedAtMost))
        lines.append(DescribeMissingImage(image));
    if (missing.size() > kImagesNamedAtMost)
        lines.append(
            MessageText(Message::MoreImagesLeadNowhere).arg(missing.size() - kImagesNamedAtMost));
    return Platform::AskYesNo(this, MessageText(Message::ImagesLeadNowhere).arg(lines.join(u'\n')));
}

void CSavePage::OnBrowse() {
    const Platform::SaveAsOptions options{
        {QStringLiteral("HTML Files (*.htm)"), QStringLiteral(" HTML files (*.html)")},
        QStringLiteral("htm"),
        QStringLiteral("*.htm")};
    if (const std::optional<QString> chosen = Platform::AskSaveAsPath(this, options))
        m_editPath->setText(*chosen);
}
