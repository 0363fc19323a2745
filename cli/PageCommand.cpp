/*
 * Carries out kinetara-page once its arguments are read. RunPageCommand answers help, version and
 * usage errors itself; otherwise it hands the arguments to a PageCommand. Run gathers the images
 * into a Slideshow, applies any custom look, then checks the slideshow, the output path and the
 * image addresses before anything is written. With --web-copies it first makes resized copies and
 * points the image rows at them. Then it builds the page, commits the copies and writes the page,
 * undoing the copies if that write fails. Each failing step returns a Stop, whose status becomes
 * the exit status and whose line is printed after the program's name.
 */
#include "PageCommand.h"

#include "CustomStyle.h"
#include "FileResult.h"
#include "HeavyPictures.h"
#include "ImageAddress.h"
#include "Messages.h"
#include "PageArguments.h"
#include "PictureCaption.h"
#include "ProgramName.h"
#include "RefusalText.h"
#include "ScratchFiles.h"
#include "SlideSpeeds.h"
#include "Slideshow.h"
#include "SlideshowPage.h"
#include "WebCopies.h"
#include "WholeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A failure that ends the command: its status and its one line.
struct Stop {
    int status;
    QString line;
};

// QFile::decodeName turns the shell's bytes into a QString path, which encodeName turns back into
// bytes for opening.
QString PathText(const QByteArray& path) {
    return QFile::decodeName(path);
}

// Every file failure ends with kPageNotWritten. The message is given the failing path and the
// reason from FailureReason.
Stop FileFailure(Message what, const FileResult& failure) {
    return {kPageNotWritten, MessageText(what).arg(failure.path, FailureReason(failure))};
}

// The whole content of a file: a pipe or a process substitution is read to its end.
FileResult ReadWholeFile(const QString& path, QByteArray& content) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return FileResult::FromErrno(path, errno);
    char buffer[65536];
    // Reads in 64 KiB chunks until read returns 0, so a source with no size known in advance is
    // still read to its end. A read interrupted by a signal is retried.
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // errno is saved before close, which may change it.
            const int error = errno;
            ::close(fd);
            return FileResult::FromErrno(path, error);
        }
        if (got == 0)
            break;
        content.append(buffer, got);
    }
    ::close(fd);
    return FileResult::Success();
}

class PageCommand {
  public:
    // Keeps references to the arguments and the io, so both must outlive the command;
    // RunPageCommand makes it and runs it in one expression.
    PageCommand(const PageArguments& arguments, const PageCommandIo& io)
        : m_arguments(arguments), m_io(io), m_outputPath(PathText(arguments.outputPath)) {}

    // Images must be gathered before captions and checks can use them. Every check runs before any
    // copy or page is made, so a refused run writes nothing.
    std::optional<Stop> Run() {
        if (auto stop = GatherImages())
            return stop;
        // Without a custom look the delay is automatic. A custom look takes the given delay, or
        // the moderate speed's delay if none was given.
        m_slideshow.delay = kAutomaticDelay;
        m_slideshow.page = m_arguments.page;
        // Captions are attached only when at least one image has a non-empty caption.
        if (std::any_of(m_captions.cbegin(), m_captions.cend(),
                        [](const QByteArray& caption) { return !caption.isEmpty(); }))
            m_slideshow.captions = ImageTexts(m_captions);
        if (m_arguments.custom()) {
            if (auto stop = ReadStyleSources())
                return stop;
            m_slideshow.delay = m_arguments.delay.value_or(kSlideSpeeds[kModerateSpeed].delay);
        }
        if (auto stop = CheckDescription())
            return stop;
        if (auto stop = CheckOutput())
            return stop;
        if (auto stop = CheckAddresses())
            return stop;
        // Heavy pictures are warned of only when no web copies will be made.
        if (!m_arguments.webCopies)
            WarnOfHeavyPictures();
        std::optional<WebCopies> copies;
        // Only image files are copied, so when every image is an address no WebCopies is made at
        // all.
        if (m_arguments.webCopies && !m_fileRows.isEmpty()) {
            WebCopySettings settings;
            settings.longestSide = *m_arguments.webCopies;
            copies.emplace(m_outputPath, m_filePaths, settings);
            if (auto stop = MakeCopies(*copies))
                return stop;
        }
        const QByteArray page =
            BuildPage(m_slideshow.page, m_slideshow.images, m_slideshow.delay, m_slideshow.look,
                      SlideshowStyle(m_slideshow), m_slideshow.captions);
        // Copies are committed before the page is written. If the page write then fails they are
        // undone; a failed undo is only warned of, because the page failure is the one reported.
        if (copies)
            if (const FileResult committed = copies->Commit(); !committed.ok())
                return FileFailure(Message::CannotWrite, committed);
        if (const FileResult written = WriteWholeFile(m_outputPath, page); !written.ok()) {
            if (copies)
                if (const FileResult undone = copies->Undo(); !undone.ok())
                    Warn(MessageText(Message::CannotWrite).arg(undone.path, FailureReason(undone)));
            return FileFailure(Message::CannotWrite, written);
        }
        // A browser that could not be opened is only a warning, since the page was already
        // written.
        if (m_arguments.open)
            if (const QString notOpened = m_io.openPage(m_outputPath); !notOpened.isEmpty())
                Warn(notOpened);
        return std::nullopt;
    }

  private:
    // Walks the image sources in command-line order, adding one slideshow row and one m_captions
    // entry per image. The path of every file read goes into m_readFiles for the output check.
    // Image files must exist and be regular files. Their row numbers and paths go into m_fileRows
    // and m_filePaths, index for index, for the web copies. Files are addressed relative to the
    // page's folder.
    std::optional<Stop> GatherImages() {
        const QString pageFolder = QFileInfo(m_outputPath).absolutePath();
        for (const PageArguments::ImageSource& source : m_arguments.images) {
            switch (source.kind) {
            case PageArguments::ImageSource::Kind::Address:
                AddImage(source.text, source.caption.value_or(QByteArray()));
                break;
            case PageArguments::ImageSource::Kind::File: {
                const QString path = PathText(source.text);
                struct stat info {};
                if (::stat(source.text.constData(), &info) != 0)
                    return FileFailure(Message::CannotRead, FileResult::FromErrno(path, errno));
                if (!S_ISREG(info.st_mode))
                    return FileFailure(Message::CannotRead,
                                       FileResult::Failure(path, FileError::NotARegularFile));
                m_readFiles.append(path);
                m_fileRows.append(m_slideshow.images.size());
                m_filePaths.append(path);
                // A --caption wins. Otherwise a responsive page takes a caption made from the
                // file's path, and a classic page gets none.
                AddImage(AddressOfFile(path, pageFolder).toUtf8(),
                         source.caption    ? *source.caption
                         : ShowsCaptions() ? PictureCaption(path).toUtf8()
                                           : QByteArray());
                break;
            }
            case PageArguments::ImageSource::Kind::List: {
                QByteArray content;
                if (source.text == "-") {
                    // Standard input comes through the io, not from a path, so nothing is added to
                    // m_readFiles.
                    content = m_io.readStandardInput();
                } else {
                    const QString path = PathText(source.text);
                    if (const FileResult read = ReadWholeFile(path, content); !read.ok())
                        return FileFailure(Message::CannotRead, read);
                    m_readFiles.append(path);
                }
                AddListLines(ListLines(content));
                break;
            }
            }
        }
        return std::nullopt;
    }

    // Applies one NAME=VALUE setting, or says what is wrong with it.
    std::optional<QString> ApplySetting(const QByteArray& line) {
        // The name must be non-empty, so "=red" and a line with no '=' are both refused. The value
        // may be empty: "name=" sets an empty value.
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            return MessageText(Message::NotASetting).arg(QString::fromUtf8(line));
        const QByteArray name = line.left(equals);
        const int place = StyleSettingPlace(std::string_view(name.constData(), name.size()));
        if (place < 0)
            return MessageText(Message::UnknownSetting).arg(QString::fromUtf8(name));
        // ReadStyleSources has already emplaced the look, so value() holds one; the setting's
        // place in kStyleSettings indexes into it.
        m_slideshow.look.value()[place] = line.mid(equals + 1);
        return std::nullopt;
    }

    // --set and --style-file in the order given, so a later one wins.
    std::optional<Stop> ReadStyleSources() {
        // A custom run starts from a default-made look, and later settings overwrite earlier ones
        // at the same place.
        m_slideshow.look.emplace();
        for (const PageArguments::StyleSource& source : m_arguments.style) {
            if (source.kind == PageArguments::StyleSource::Kind::Setting) {
                if (const auto error = ApplySetting(source.text))
                    return Stop{kUsageError, *error};
                continue;
            }
            const QString path = PathText(source.text);
            QByteArray content;
            if (const FileResult read = ReadWholeFile(path, content); !read.ok())
                return FileFailure(Message::CannotRead, read);
            m_readFiles.append(path);
            // A trailing '\r' is dropped, so CRLF files read alike. A bad line stops the run with
            // the file's path and the line's 1-based number: the third line gives 3.
            const QByteArrayList lines = content.split('\n');
            for (qsizetype number = 0; number < lines.size(); ++number) {
                QByteArray line = lines.at(number);
                if (line.endsWith('\r'))
                    line.chop(1);
                if (line.trimmed().isEmpty() || line.startsWith('#'))
                    continue; // blank lines and comments
                if (ApplySetting(line))
                    return Stop{kUsageError,
                                MessageText(Message::StyleFileLine).arg(path).arg(number + 1)};
            }
        }
        return std::nullopt;
    }

    // The slideshow's faults, told as the border page and the image list page
    // would, except that the missing settings are named together once the
    // look has no other fault.
    std::optional<Stop> CheckDescription() const {
        // FillAll refusals only gather setting names. The first refusal of any other kind ends the
        // check with its own text. The exception is a refusal not about a setting when names are
        // already gathered; then the missing names are reported instead. A size that is not
        // offered counts as a usage error; every other refusal counts as page not written.
        QStringList missing;
        for (const SlideshowRefusal& refusal : CheckSlideshow(m_slideshow)) {
            const bool ofASetting = RefusesASetting(refusal.code);
            const QString name =
                ofASetting ? QString::fromLatin1(kStyleSettings.at(refusal.at).name) : QString();
            if (refusal.code == Refusal::FillAll) {
                missing.append(name);
                continue;
            }
            if (!ofASetting && !missing.isEmpty())
                break;
            return Stop{refusal.code == Refusal::SizeNotOffered ? kUsageError : kPageNotWritten,
                        RefusalText(refusal, m_slideshow, name)};
        }
        if (!missing.isEmpty())
            return Stop{kUsageError,
                        MessageText(Message::MissingSettings).arg(missing.join(u", "))};
        return std::nullopt;
    }

    // The page must not replace a file it is made from.
    std::optional<Stop> CheckOutput() const {
        if (OutputIsASource(m_outputPath, m_readFiles) ||
            PageIsOneOfItsImages(m_slideshow.images, m_outputPath))
            return FileFailure(Message::CannotWrite,
                               FileResult::Failure(m_outputPath, FileError::SameFileAsInput));
        return std::nullopt;
    }

    std::optional<Stop> CheckAddresses() const {
        // Every missing image is warned of; with --strict, any missing image stops the run with
        // their count.
        const QList<MissingImage> missing = FindMissingImages(m_slideshow.images, m_outputPath);
        for (const MissingImage& image : missing)
            Warn(DescribeMissingImage(image));
        if (m_arguments.strict && !missing.isEmpty())
            return Stop{kPageNotWritten, MessageText(Message::StrictMissing).arg(missing.size())};
        return std::nullopt;
    }

    void WarnOfHeavyPictures() const {
        const QList<qsizetype> heavy =
            FindHeavyPictures(m_slideshow.images, m_outputPath, m_slideshow.delay);
        if (!heavy.isEmpty())
            Warn(HeavyPicturesText(Message::HeavyPicturesWarning, heavy.size(), m_slideshow.delay));
    }

    // Makes the image files' copies and points their rows at them; the
    // typed addresses stay as they are.
    std::optional<Stop> MakeCopies(WebCopies& copies) {
        if (const FileResult checked = copies.Check(); !checked.ok())
            return FileFailure(Message::CannotWrite, checked);
        // The interrupt handler is installed only here, so an interrupt before copying begins
        // still ends the program the default way.
        const std::atomic_bool* cancel = m_io.catchInterrupt ? m_io.catchInterrupt() : nullptr;
        WebCopies::Progress progress;
        // The progress callback captures this, and it is set only when the io can show progress.
        // The line is cleared after making, whether or not making failed.
        if (m_io.showProgress)
            progress = [this](int done, int total) {
                m_io.showProgress(MessageText(Message::MakingWebCopies).arg(done).arg(total));
            };
        const FileResult made = copies.Make(progress, cancel);
        if (m_io.showProgress)
            m_io.showProgress({});
        if (!made.ok())
            return FileFailure(
                m_filePaths.contains(made.path) ? Message::CannotCopy : Message::CannotWrite, made);
        // Only the rows listed in m_fileRows change.
        m_slideshow.images = copies.PointRowsAtCopies(m_slideshow.images, m_fileRows,
                                                      QFileInfo(m_outputPath).absolutePath());
        return std::nullopt;
    }

    bool ShowsCaptions() const { return m_arguments.page == PageKind::Responsive; }

    // Keeps m_captions at exactly one entry per slideshow row.
    void AddImage(const QByteArray& text, const QByteArray& caption) {
        ImageTexts image(text);
        image.Append(text);
        m_slideshow.images.Append(image);
        m_captions.append(caption);
    }

    // On a page that shows captions, a line's caption follows its address after a tab.
    void AddListLines(const ImageTexts& lines) {
        // Without captions the list's lines are added as they are, tabs included, and m_captions
        // is padded with empty captions so it stays row for row.
        if (!ShowsCaptions()) {
            m_slideshow.images.Append(lines);
            m_captions.resize(m_slideshow.images.size());
            return;
        }
        for (const QByteArrayView line : lines) {
            // For example, "a.jpg\tBeach" gives the address "a.jpg" and the caption "Beach"; a
            // line without a tab has an empty caption.
            const qsizetype tab = line.indexOf('\t');
            AddImage(line.first(tab < 0 ? line.size() : tab).toByteArray(),
                     tab < 0 ? QByteArray() : line.sliced(tab + 1).toByteArray());
        }
    }

    // A warning line is the program's name, ": ", then the Warning message around the text.
    void Warn(const QString& text) const {
        m_io.printError(QStringLiteral("%1: %2").arg(Desktop::ProgramName(),
                                                     MessageText(Message::Warning).arg(text)));
    }

    const PageArguments& m_arguments;
    const PageCommandIo& m_io;
    const QString m_outputPath;
    Slideshow m_slideshow;
    QStringList m_readFiles;     // what the page is made from
    QList<qsizetype> m_fileRows; // the rows of image files, and their paths
    QStringList m_filePaths;
    QByteArrayList m_captions; // of every image, empty for none
};

} // namespace

void SetPageProgramIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("kinetara-page"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KINETARA_VERSION));
}

// Help is checked before version, and both before the usage error. Help and version print to
// standard output and return kPageWritten.
int RunPageCommand(const QByteArrayList& arguments, const PageCommandIo& io) {
    const QString program = Desktop::ProgramName();
    const PageArgumentsRead read = ReadPageArguments(arguments);
    if (read.arguments.help) {
        io.printOutput(PageHelpText());
        return kPageWritten;
    }
    if (read.arguments.version) {
        io.printOutput(
            QStringLiteral("%1 %2\n").arg(program, QCoreApplication::applicationVersion()));
        return kPageWritten;
    }
    if (!read.usageError.isEmpty()) {
        io.printError(QStringLiteral("%1: %2").arg(program, read.usageError) +
                      MessageText(Message::SeeHelp).arg(program));
        return kUsageError;
    }
    if (const std::optional<Stop> stop = PageCommand(read.arguments, io).Run()) {
        io.printError(QStringLiteral("%1: %2").arg(program, stop->line));
        return stop->status;
    }
    return kPageWritten;
}
