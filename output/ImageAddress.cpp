#include "ImageAddress.h"

#include "ScriptString.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The ASCII characters a browser would read as URL syntax in a file's address,
// besides a blank at its end.
constexpr std::array<bool, 128> MakeUrlSyntaxTable() {
    std::array<bool, 128> table{};
    for (int ch = 0; ch < 0x20; ++ch)
        table[ch] = true;
    for (const char ch : {'\x7F', '%', '#', '?', '\\'})
        table[static_cast<unsigned char>(ch)] = true;
    return table;
}

constexpr std::array<bool, 128> kUrlSyntax = MakeUrlSyntaxTable();

bool IsSeparator(QChar ch) {
    return ch == u'/' || ch == u'\\'; // a browser reads a backslash in a file URL as a slash
}

bool IsAsciiAlpha(QChar ch) {
    return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z');
}

bool IsWindowsDriveLetter(QStringView segment) {
    return segment.size() == 2 && IsAsciiAlpha(segment[0]) &&
           (segment[1] == u':' || segment[1] == u'|');
}

// A relative path that begins with a drive letter starts again from the root.
bool StartsWithWindowsDriveLetter(QStringView text) {
    return text.size() >= 2 && IsWindowsDriveLetter(text.left(2)) &&
           (text.size() == 2 || IsSeparator(text[2]) || text[2] == u'?' || text[2] == u'#');
}

// The scheme that begins the text, in lower case, and where its colon is;
// empty when the text is a relative address.
QString SchemeOf(QStringView text, qsizetype& colon) {
    if (text.isEmpty() || !IsAsciiAlpha(text[0]))
        return {};
    for (qsizetype at = 1; at < text.size(); ++at) {
        const QChar ch = text[at];
        if (ch == u':') {
            colon = at;
            return text.left(at).toString().toLower();
        }
        if (!IsAsciiAlpha(ch) && !ch.isDigit() && ch != u'+' && ch != u'-' && ch != u'.')
            return {};
    }
    return {};
}

bool IsSingleDot(QStringView segment) {
    return segment == u"." || segment.compare(u"%2e", Qt::CaseInsensitive) == 0;
}

bool IsDoubleDot(QStringView segment) {
    const QString lower = segment.toString().toLower();
    return lower == u".." || lower == u".%2e" || lower == u"%2e." || lower == u"%2e%2e";
}

int HexValue(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// A browser sends the path to the file system with every %XX decoded; a %
// that starts no such pair stays itself.
QByteArray PercentDecoded(QStringView segment) {
    const QByteArray utf8 = segment.toUtf8();
    QByteArray bytes;
    bytes.reserve(utf8.size());
    for (qsizetype at = 0; at < utf8.size(); ++at) {
        if (utf8[at] == '%' && at + 2 < utf8.size() && HexValue(utf8[at + 1]) >= 0 &&
            HexValue(utf8[at + 2]) >= 0) {
            bytes.append(static_cast<char>(HexValue(utf8[at + 1]) * 16 + HexValue(utf8[at + 2])));
            at += 2;
        } else {
            bytes.append(utf8[at]);
        }
    }
    return bytes;
}

QList<QByteArray> SegmentsOf(const QString& absolutePath) {
    QList<QByteArray> segments = QFile::encodeName(absolutePath).split('/');
    segments.removeFirst(); // the empty text before the root's slash
    return segments;
}

bool IsReadableFile(const QByteArray& path) {
    struct stat status {};
    return ::stat(path.constData(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::access(path.constData(), R_OK) == 0;
}

bool Exists(const QByteArray& path) {
    struct stat status {};
    return ::stat(path.constData(), &status) == 0;
}

// The entry of folder whose name equals name but for letter case, if any.
QByteArray EntryInOtherCase(const QByteArray& folder, const QByteArray& name) {
    DIR* directory = ::opendir(folder.isEmpty() ? "/" : folder.constData());
    if (!directory)
        return {};
    const QString wanted = QFile::decodeName(name);
    QByteArray found;
    while (const dirent* entry = ::readdir(directory)) {
        if (QFile::decodeName(entry->d_name).compare(wanted, Qt::CaseInsensitive) == 0) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(directory);
    return found;
}

// The readable file that path names once each of its names may differ in
// letter case; empty when there is none.
QString FileInOtherCase(const QByteArray& path) {
    QByteArray walked;
    bool changed = false;
    for (const QByteArray& name : path.split('/')) {
        if (name.isEmpty())
            continue;
        QByteArray next = walked + '/' + name;
        if (!Exists(next)) {
            const QByteArray other = EntryInOtherCase(walked, name);
            if (other.isEmpty())
                return {};
            next = walked + '/' + other;
            changed = true;
        }
        walked = next;
    }
    return changed && IsReadableFile(walked) ? QFile::decodeName(walked) : QString();
}

} // namespace

ImageLocation LocateImage(const QByteArray& imageText, const QString& pagePath) {
    // A URL parser drops the blanks and controls around an address and every
    // tab and line break inside it.
    QString text = DecodeImageText(imageText);
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first].unicode() <= 0x20)
        ++first;
    while (last > first && text[last - 1].unicode() <= 0x20)
        --last;
    text = text.mid(first, last - first);
    text.remove(u'\t').remove(u'\n').remove(u'\r');

    QStringView rest = text;
    qsizetype colon = -1;
    const QString scheme = SchemeOf(rest, colon);
    if (!scheme.isEmpty()) {
        if (scheme != u"file")
            return {ImageLocation::Kind::OtherScheme, {}};
        rest = rest.mid(colon + 1);
    }

    const QString pageFile = QFileInfo(pagePath).absoluteFilePath();
    QList<QByteArray> path;
    bool pathFollows = true;
    if (rest.size() >= 2 && IsSeparator(rest[0]) && IsSeparator(rest[1])) {
        rest = rest.mid(2);
        qsizetype hostEnd = 0;
        while (hostEnd < rest.size() && !IsSeparator(rest[hostEnd]) && rest[hostEnd] != u'?' &&
               rest[hostEnd] != u'#')
            ++hostEnd;
        const QStringView host = rest.left(hostEnd);
        if (!IsWindowsDriveLetter(host)) {
            // A browser on Linux loads no file URL that names another computer.
            if (!host.isEmpty() && host.compare(u"localhost", Qt::CaseInsensitive) != 0)
                return {ImageLocation::Kind::NoLocalFile, {}};
            rest = rest.mid(hostEnd);
            if (!rest.isEmpty() && IsSeparator(rest[0]))
                rest = rest.mid(1);
        }
    } else if (!rest.isEmpty() && IsSeparator(rest[0])) {
        rest = rest.mid(1);
    } else if (rest.isEmpty() || rest[0] == u'?' || rest[0] == u'#') {
        path = SegmentsOf(pageFile); // the page itself
        pathFollows = false;
    } else if (!StartsWithWindowsDriveLetter(rest)) {
        path = SegmentsOf(QFileInfo(pageFile).absolutePath());
        if (path == QList<QByteArray>{QByteArray()})
            path.clear(); // the page is in the root folder
    }

    // The path ends where the query or the fragment begins.
    qsizetype pathEnd = 0;
    while (pathEnd < rest.size() && rest[pathEnd] != u'?' && rest[pathEnd] != u'#')
        ++pathEnd;
    const QStringView pathText = rest.left(pathEnd);
    if (pathFollows) {
        qsizetype start = 0;
        for (;;) {
            qsizetype end = start;
            while (end < pathText.size() && !IsSeparator(pathText[end]))
                ++end;
            const QStringView segment = pathText.mid(start, end - start);
            const bool lastSegment = end >= pathText.size();
            if (IsDoubleDot(segment)) {
                if (!path.isEmpty())
                    path.removeLast();
                if (lastSegment)
                    path.append(QByteArray());
            } else if (IsSingleDot(segment)) {
                if (lastSegment)
                    path.append(QByteArray());
            } else if (path.isEmpty() && IsWindowsDriveLetter(segment)) {
                path.append(segment.left(1).toUtf8() + ':');
            } else {
                path.append(PercentDecoded(segment));
                // Chromium loads no file whose path holds an escaped slash.
                if (path.last().contains('/'))
                    return {ImageLocation::Kind::NoLocalFile, {}};
            }
            if (lastSegment)
                break;
            start = end + 1;
        }
    }

    const QByteArray filePath = '/' + path.join('/');
    if (filePath.contains('\0')) // no file system path can hold it
        return {ImageLocation::Kind::NoLocalFile, {}};
    return {ImageLocation::Kind::LocalFile, filePath};
}

QList<MissingImage> FindMissingImages(const ImageTexts& images, const QString& pagePath) {
    QList<MissingImage> missing;
    for (const QByteArrayView text : images) {
        // Read in place; only an image that leads nowhere is copied.
        const QByteArray image = QByteArray::fromRawData(text.data(), text.size());
        const ImageLocation location = LocateImage(image, pagePath);
        switch (location.kind) {
        case ImageLocation::Kind::OtherScheme:
            break;
        case ImageLocation::Kind::NoLocalFile:
            missing.append({text.toByteArray(), {}, {}});
            break;
        case ImageLocation::Kind::LocalFile:
            if (!IsReadableFile(location.path))
                missing.append({text.toByteArray(), QFile::decodeName(location.path),
                                FileInOtherCase(location.path)});
            break;
        }
    }
    return missing;
}

bool PageIsOneOfItsImages(const ImageTexts& images, const QString& pagePath) {
    // A text with no path of its own ("?a", "#a", blanks) names the page's own
    // document, which holds no picture to lose: a page's name beside it tells.
    const QString besideThePage = pagePath + QStringLiteral(".beside");
    for (const QByteArrayView text : images) {
        const QByteArray image = QByteArray::fromRawData(text.data(), text.size());
        const ImageLocation location = LocateImage(image, pagePath);
        if (location.kind == ImageLocation::Kind::LocalFile &&
            IsSameFile(pagePath, QFile::decodeName(location.path)) &&
            LocateImage(image, besideThePage).path == location.path)
            return true;
    }
    return false;
}

QString AddressOfFile(const QString& filePath, const QString& pageFolder) {
    // A drop may bring ten thousand files: an absolute path needs no current
    // folder, and cleaning it is all that QFileInfo would do to it.
    const QString absolute =
        filePath.startsWith(u'/') ? filePath : QFileInfo(filePath).absoluteFilePath();
    QString path = pageFolder.isEmpty() ? QDir::cleanPath(absolute)
                                        : QDir(pageFolder).relativeFilePath(absolute);
    if (!pageFolder.isEmpty()) {
        // A first name with a colon would read as a scheme, one like "c|" as a drive.
        const QStringView firstName = QStringView(path).left(path.indexOf(u'/'));
        if (firstName.contains(u':') || firstName.contains(u'|'))
            path.prepend(QStringLiteral("./"));
    }

    // Only ASCII characters are escaped, so the text's UTF-8 bytes escape alike.
    const qsizetype last = path.size() - 1;
    const auto needsEscape = [&](qsizetype at) {
        const char16_t ch = path.at(at).unicode();
        return (ch < kUrlSyntax.size() && kUrlSyntax[ch]) || (ch == u' ' && at == last);
    };
    qsizetype at = 0;
    while (at <= last && !needsEscape(at))
        ++at;
    if (at > last)
        return path;
    QString address = path.left(at);
    for (; at <= last; ++at) {
        if (needsEscape(at))
            address.append(u'%').append(
                QString::number(path.at(at).unicode(), 16).rightJustified(2, u'0').toUpper());
        else
            address.append(path.at(at));
    }
    return address;
}

ImageTexts PageImageTexts(const ImageTexts& listed, const QList<qsizetype>& fileRows,
                          const QString& pagePath) {
    if (fileRows.isEmpty())
        return listed;
    const QString pageFolder = QFileInfo(pagePath).absolutePath();
    QByteArrayList relative;
    relative.reserve(fileRows.size());
    qsizetype size = listed.TextBytes();
    for (const qsizetype row : fileRows) {
        // Every % in an absolute address of AddressOfFile starts an escape.
        const QString file = QString::fromUtf8(PercentDecoded(QString::fromUtf8(listed.at(row))));
        relative.append(AddressOfFile(file, pageFolder).toUtf8());
        size += relative.constLast().size();
    }

    QByteArray buffer;
    buffer.reserve(size);
    QList<std::pair<qsizetype, qsizetype>> spans;
    spans.reserve(listed.size());
    qsizetype nextFile = 0;
    for (qsizetype row = 0; row < listed.size(); ++row) {
        const bool fromFile = nextFile < fileRows.size() && fileRows.at(nextFile) == row;
        const QByteArrayView text =
            fromFile ? QByteArrayView(relative.at(nextFile++)) : listed.at(row);
        spans.append({buffer.size(), text.size()});
        buffer.append(text);
    }
    ImageTexts page(buffer);
    for (const auto& [start, length] : spans)
        page.Append(QByteArrayView(buffer.constData() + start, length));
    return page;
}
