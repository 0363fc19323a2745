/*
 * Turns the scratch files into a page in two steps. ReadSlideshow reads them once into a
 * SlideshowRead that records each file's identity. WriteSlideshow re-checks the output path
 * against those files and against the page's own images, writes the page, and removes the scratch
 * files only after the write succeeded. Failures travel as FileResult values that name the file at
 * fault.
 */
#include "Finish.h"

#include "ImageAddress.h"
#include "PageTexts.h"
#include "SlideSpeeds.h"
#include "SlideshowPage.h"
#include "WholeFile.h"

namespace {

SlideshowWritten NotWritten(FileResult failure) {
    return {false, std::move(failure)};
}

// The code Finish gives a refusal of what the scratch files hold. A list of one
// image, which only a hand can leave between Next and Finish, still makes a page.
FileError FileErrorOf(Refusal refusal) {
    switch (refusal) {
    case Refusal::TooManyImages:
        return FileError::TooManyImages;
    case Refusal::DelayNotDigits:
        return FileError::NoDelay;
    // Any other refusal maps to None, and ReadSlideshow then lets the list through.
    default:
        return FileError::None;
    }
}

} // namespace

FileResult CheckOutputPath(const QString& outputPath, bool custom, const QString& scratchDir) {
    // Only files that Finish reads count; the speed file is read, and so checked, for the custom
    // look alone.
    QStringList readFiles = {ScratchFilePath(scratchDir, kListItemsFile),
                             ScratchFilePath(scratchDir, kListFilesFile),
                             ScratchFilePath(scratchDir, kListCaptionsFile)};
    if (custom)
        readFiles.append(ScratchFilePath(scratchDir, kSpeedFile));
    if (OutputIsASource(outputPath, readFiles))
        return FileResult::Failure(outputPath, FileError::SameFileAsScratchFile);
    return FileResult::Success();
}

FileResult CheckOutputIsNoImage(const QString& outputPath, const ImageTexts& pageImages) {
    if (PageIsOneOfItsImages(pageImages, outputPath))
        return FileResult::Failure(outputPath, FileError::SameFileAsInput);
    return FileResult::Success();
}

SlideshowRead ReadSlideshow(bool custom, const QString& scratchDir) {
    SlideshowRead read;
    read.custom = custom;
    read.scratchDir = scratchDir;
    // The automatic delay holds unless the custom look reads its own speed below.
    read.slideshow.delay = kAutomaticDelay;

    ListItemsRead list = ReadListItems(scratchDir);
    const QString listPath = ScratchFilePath(scratchDir, kListItemsFile);
    // Identities and images are taken from list before its result is tested, so every failure
    // return below still carries them.
    read.list = list.identity;
    read.files = list.filesIdentity;
    read.fileRows = std::move(list.fileRows);
    read.captions = list.captionsIdentity;
    if (!list.captions.isEmpty())
        read.slideshow.captions = ImageTexts(list.captions);
    read.slideshow.images = std::move(list.images);
    if (!list.file.ok()) {
        read.result = list.file;
        return read;
    }
    // A list that was read but holds no image names the list file as the failure.
    if (read.slideshow.images.isEmpty()) {
        read.result = FileResult::Failure(listPath, FileError::EmptyList);
        return read;
    }
    if (const auto refused = CheckImages(read.slideshow.images)) {
        if (const FileError error = FileErrorOf(refused->code); error != FileError::None) {
            read.result = FileResult::Failure(listPath, error);
            return read;
        }
    }

    if (custom) {
        SpeedRead speed = ReadSpeed(scratchDir);
        read.speed = speed.identity;
        // The delay is kept before its file's result is tested, as the images are.
        read.slideshow.delay = std::move(speed.delay);
        if (!speed.file.ok()) {
            read.result = speed.file;
            return read;
        }
        if (const auto refused = CheckDelay(read.slideshow.delay)) {
            read.result = FileResult::Failure(ScratchFilePath(scratchDir, kSpeedFile),
                                              FileErrorOf(refused->code));
            return read;
        }
    }
    return read;
}

ImageTexts PageImages(const SlideshowRead& read, const QString& outputPath) {
    return PageImageTexts(read.slideshow.images, read.fileRows, outputPath);
}

SlideshowWritten WriteSlideshow(const QString& outputPath, const SlideshowRead& read,
                                const PageRequest& request) {
    // The path is checked before read.result, so an output path over a scratch file is reported
    // even when the read itself failed.
    if (FileResult checked = CheckOutputPath(outputPath, read.custom, read.scratchDir);
        !checked.ok())
        return NotWritten(checked);
    if (!read.result.ok())
        return NotWritten(read.result);
    // File rows become relative to the output's folder, so the image check sees the texts the page
    // will really hold.
    const ImageTexts images = PageImages(read, outputPath);
    if (FileResult checked = CheckOutputIsNoImage(outputPath, images); !checked.ok())
        return NotWritten(checked);

    // The automatic look takes the built-in style and passes no look settings to BuildPage.
    const QByteArray style =
        read.custom ? request.styleBlock : LoadPageText(IDS_HTML_STYLE_DEFAULT);
    if (FileResult written =
            WriteWholeFile(outputPath, BuildPage(request.page, images, read.slideshow.delay,
                                                 read.custom ? request.look : std::nullopt, style,
                                                 read.slideshow.captions));
        !written.ok())
        return NotWritten(written);

    // The page is durable on disk: only now may the list's last copy go.
    FileResult removed = RemoveScratchFile(kListItemsFile, read.list, read.scratchDir);
    // listfiles and listcaptions are removed only when their identity differs from a default
    // FileIdentity. Each removal runs only while the ones before it succeeded, so removed names
    // the first that failed.
    if (removed.ok() && !(read.files == FileIdentity{}))
        removed = RemoveScratchFile(kListFilesFile, read.files, read.scratchDir);
    if (removed.ok() && !(read.captions == FileIdentity{}))
        removed = RemoveScratchFile(kListCaptionsFile, read.captions, read.scratchDir);
    if (removed.ok() && read.custom)
        removed = RemoveScratchFile(kSpeedFile, read.speed, read.scratchDir);
    // pageWritten is true from here even when a removal failed.
    return {true, removed};
}
