#include "PageCommand.h"

#include "CustomStyle.h"
#include "FileResult.h"
#include "ImageAddress.h"
#include "ImageLimit.h"
#include "Messages.h"
#include "PageArguments.h"
#include "PageTexts.h"
#include "ScratchFiles.h"
#include "SlideSpeeds.h"
#include "SlideshowPage.h"
#include "Strings.h"
#include "WholeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <array>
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

QString PathText(const QByteArray& path) {
    return QFile::decodeName(path);
}

Stop FileFailure(Message what, const FileResult& failure) {
    return {kPageNotWritten, MessageText(what).arg(failure.path, failure.reason)};
}

// The whole content of a file: a pipe or a process substitution is read to its end.
FileResult ReadWholeFile(const QString& path, QByteArray& content) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return FileResult::FromErrno(path, errno);
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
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
    PageCommand(const PageArguments& arguments, const PageCommandIo& io)
        : m_arguments(arguments), m_io(io), m_outputPath(PathText(arguments.outputPath)) {}

    std::optional<Stop> Run() {
        if (auto stop = GatherImages())
            return stop;
        QByteArray style = LoadPageText(IDS_HTML_STYLE_DEFAULT);
        QByteArray delay = kAutomaticDelay;
        if (m_arguments.custom()) {
            if (auto stop = ComposeStyle(style))
                return stop;
            delay = m_arguments.delay.value_or(kSlideSpeeds[kModerateSpeed].delay);
        }
        if (auto stop = CheckImages())
            return stop;
        if (auto stop = CheckOutput())
            return stop;
        if (auto stop = CheckAddresses())
            return stop;
        if (const FileResult written =
                WriteWholeFile(m_outputPath, BuildSlideshowPage(m_images, delay, style));
            !written)
            return FileFailure(Message::CannotWrite, written);
        if (m_arguments.open)
            if (const QString notOpened = m_io.openPage(m_outputPath); !notOpened.isEmpty())
                Warn(notOpened);
        return std::nullopt;
    }

  private:
    std::optional<Stop> GatherImages() {
        const QString pageFolder = QFileInfo(m_outputPath).absolutePath();
        for (const PageArguments::ImageSource& source : m_arguments.images) {
            switch (source.kind) {
            case PageArguments::ImageSource::Kind::Address:
                m_images.append(source.text);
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
                m_images.append(AddressOfFile(path, pageFolder).toUtf8());
                break;
            }
            case PageArguments::ImageSource::Kind::List: {
                QByteArray content;
                if (source.text == "-") {
                    content = m_io.readStandardInput();
                } else {
                    const QString path = PathText(source.text);
                    if (const FileResult read = ReadWholeFile(path, content); !read)
                        return FileFailure(Message::CannotRead, read);
                    m_readFiles.append(path);
                }
                m_images.append(QByteArrayList(ListLines(content)));
                break;
            }
            }
        }
        return std::nullopt;
    }

    // Applies one NAME=VALUE setting, or says what is wrong with it.
    std::optional<QString> ApplySetting(const QByteArray& line) {
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            return MessageText(Message::NotASetting).arg(QString::fromUtf8(line));
        const QByteArray name = line.left(equals);
        for (int index = 0; index < kStyleSettingCount; ++index) {
            if (name == kStyleSettingNames.at(index)) {
                m_styleValues.at(index) = line.mid(equals + 1);
                return std::nullopt;
            }
        }
        return MessageText(Message::UnknownSetting).arg(QString::fromUtf8(name));
    }

    // --set and --style-file in the order given, so a later one wins.
    std::optional<Stop> ReadStyleSources() {
        for (const PageArguments::StyleSource& source : m_arguments.style) {
            if (source.kind == PageArguments::StyleSource::Kind::Setting) {
                if (const auto error = ApplySetting(source.text))
                    return Stop{kUsageError, *error};
                continue;
            }
            const QString path = PathText(source.text);
            QByteArray content;
            if (const FileResult read = ReadWholeFile(path, content); !read)
                return FileFailure(Message::CannotRead, read);
            m_readFiles.append(path);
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

    // The custom style block, with the border page's checks: every setting
    // given, sizes from its lists, no colour that breaks out of the style.
    std::optional<Stop> ComposeStyle(QByteArray& style) {
        if (auto stop = ReadStyleSources())
            return stop;
        StyleSettings settings;
        QStringList missing;
        for (int index = 0; index < kStyleSettingCount; ++index) {
            const auto setting = static_cast<StyleSetting>(index);
            const QString name = QString::fromLatin1(kStyleSettingNames.at(index));
            const QByteArray value = m_styleValues.at(index).value_or(QByteArray());
            if (value.isEmpty()) {
                missing.append(name);
                continue;
            }
            if (IsSizeSetting(setting) && !IsBorderSize(value))
                return Stop{kUsageError, MessageText(Message::SizeNotOffered)
                                             .arg(name, QString::fromUtf8(value),
                                                  QString::fromLatin1(BorderSizesText()))};
            if (!IsSizeSetting(setting) && ColorBreaksOutOfStyle(value))
                return Stop{kPageNotWritten, MessageText(Message::ColorBreaksStyle).arg(name)};
            settings[setting] = value;
        }
        if (!missing.isEmpty())
            return Stop{kUsageError,
                        MessageText(Message::MissingSettings).arg(missing.join(u", "))};
        style = BuildCustomStyle(settings);
        return std::nullopt;
    }

    std::optional<Stop> CheckImages() const {
        if (m_images.size() < 2)
            return Stop{kPageNotWritten, LoadString(IDS_NEED_TWO)};
        for (const QByteArray& image : m_images) {
            // The wizard's list file could carry neither.
            if (image.isEmpty())
                return Stop{kPageNotWritten, LoadString(IDS_NEED_IMAGE)};
            if (image.contains('\n') || image.contains('\r'))
                return Stop{kPageNotWritten, MessageText(Message::ImageHoldsLineBreak)};
        }
        if (m_images.size() > kMaxImages)
            return Stop{kPageNotWritten,
                        MessageText(Message::TooManyImages).arg(kMaxImages).arg(m_images.size())};
        return std::nullopt;
    }

    // The page must not replace a file it is made from.
    std::optional<Stop> CheckOutput() const {
        for (const QString& read : m_readFiles) {
            if (IsSameFile(m_outputPath, read))
                return FileFailure(Message::CannotWrite,
                                   FileResult::Failure(m_outputPath, FileError::SameFileAsInput));
        }
        return std::nullopt;
    }

    std::optional<Stop> CheckAddresses() const {
        const QList<MissingImage> missing = FindMissingImages(m_images, m_outputPath);
        for (const MissingImage& image : missing)
            Warn(DescribeMissingImage(image));
        if (m_arguments.strict && !missing.isEmpty())
            return Stop{kPageNotWritten, MessageText(Message::StrictMissing).arg(missing.size())};
        return std::nullopt;
    }

    void Warn(const QString& text) const {
        m_io.printError(QStringLiteral("%1: %2").arg(QCoreApplication::applicationName(),
                                                     MessageText(Message::Warning).arg(text)));
    }

    const PageArguments& m_arguments;
    const PageCommandIo& m_io;
    const QString m_outputPath;
    QByteArrayList m_images;
    QStringList m_readFiles; // what the page is made from
    std::array<std::optional<QByteArray>, kStyleSettingCount> m_styleValues;
};

} // namespace

void SetPageProgramIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("kinetara-page"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KINETARA_VERSION));
}

int RunPageCommand(const QByteArrayList& arguments, const PageCommandIo& io) {
    const QString program = QCoreApplication::applicationName();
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
        io.printError(QStringLiteral("%1: %2 (see %1 --help)").arg(program, read.usageError));
        return kUsageError;
    }
    if (const std::optional<Stop> stop = PageCommand(read.arguments, io).Run()) {
        io.printError(QStringLiteral("%1: %2").arg(program, stop->line));
        return stop->status;
    }
    return kPageWritten;
}
