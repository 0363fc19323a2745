#include "Finish.h"

#include "ImageAddress.h"
#include "ImageLimit.h"
#include "PageTexts.h"
#include "ScratchFiles.h"
#include "SlideSpeeds.h"
#include "SlideshowPage.h"
#include "WholeFile.h"

namespace {

SlideshowWritten NotWritten(FileResult failure) {
    return {false, std::move(failure)};
}

} // namespace

FileResult CheckOutputPath(const QString& outputPath, bool custom, const QString& scratchDir) {
    QList<const char*> readFiles = {kListItemsFile, kListFilesFile};
    if (custom)
        readFiles.append(kSpeedFile);
    for (const char* name : readFiles) {
        if (IsSameFile(outputPath, ScratchFilePath(scratchDir, name)))
            return FileResult::Failure(outputPath, FileError::SameFileAsScratchFile);
    }
    return FileResult::Success();
}

SlideshowWritten WriteSlideshow(const QString& outputPath, bool custom,
                                const QByteArray& styleBlock, const QString& scratchDir) {
    if (FileResult checked = CheckOutputPath(outputPath, custom, scratchDir); !checked)
        return NotWritten(checked);

    const ListItemsRead list = ReadListItems(scratchDir);
    const QString listPath = ScratchFilePath(scratchDir, kListItemsFile);
    if (!list.file)
        return NotWritten(list.file);
    if (list.images.isEmpty())
        return NotWritten(FileResult::Failure(listPath, FileError::EmptyList));
    if (list.images.size() > kMaxImages)
        return NotWritten(FileResult::Failure(listPath, FileError::TooManyImages));

    QByteArray delay = kAutomaticDelay;
    SpeedRead speed;
    if (custom) {
        speed = ReadSpeed(scratchDir);
        if (!speed.file)
            return NotWritten(speed.file);
        if (!IsDelayText(speed.delay))
            return NotWritten(
                FileResult::Failure(ScratchFilePath(scratchDir, kSpeedFile), FileError::NoDelay));
        delay = speed.delay;
    }

    const QByteArray style = custom ? styleBlock : LoadPageText(IDS_HTML_STYLE_DEFAULT);
    const ImageTexts images = PageImageTexts(list.images, list.fileRows, outputPath);
    if (FileResult written = WriteWholeFile(outputPath, BuildSlideshowPage(images, delay, style));
        !written)
        return NotWritten(written);

    // The page is durable on disk: only now may the list's last copy go.
    FileResult removed = RemoveScratchFile(kListItemsFile, list.identity, scratchDir);
    if (removed && !(list.filesIdentity == FileIdentity{}))
        removed = RemoveScratchFile(kListFilesFile, list.filesIdentity, scratchDir);
    if (removed && custom)
        removed = RemoveScratchFile(kSpeedFile, speed.identity, scratchDir);
    return {true, removed};
}
