// Writes the slideshow pages that slideshow.test.mjs drives in the browser,
// their images, and pages.json telling the test what each page holds.
//
// Usage: write_test_pages OUTPUT_DIR

#include "CustomStyle.h"
#include "Finish.h"
#include "ImageAddress.h"
#include "ImageLimit.h"
#include "ScratchFiles.h"
#include "WholeFile.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// Each image has its own width, so the test can tell from the loaded picture
// alone which file the browser found.
struct TestImage {
    QByteArray text; // the address as it stands in the image list
    int width;
    const char* colour;
};

constexpr int kImageHeight = 30;
constexpr int kCustomDelayMs = 300;
constexpr int kAutomaticDelayMs = 2000;
constexpr char kFrameBorderWidth[] = "7px";
constexpr char kFrameBorderColour[] = "teal";

const QList<TestImage> kShowImages = {
    {"red.png", 40, "red"},
    {"green.png", 50, "green"},
    {"blue.png", 60, "blue"},
};

// Texts that break a naively quoted script string or address.
const QList<TestImage> kSpecialImages = {
    {"it's.png", 70, "orange"},          {"back\\slash.png", 80, "purple"},
    {"a</SCRIPT>b.png", 90, "olive"},    {"two words.png", 100, "gray"},
    {"caf\xC3\xA9.png", 110, "hotpink"},
};

// A file URL reads a backslash as a slash, so that is where the browser looks.
QString FilePathFor(const QString& dir, const QByteArray& text) {
    return dir + u'/' + QString::fromUtf8(text).replace(u'\\', u'/');
}

bool WriteImages(const QString& dir, const QList<TestImage>& images) {
    for (const TestImage& image : images) {
        const QString path = FilePathFor(dir, image.text);
        QImage picture(image.width, kImageHeight, QImage::Format_RGB32);
        picture.fill(QColor(QString::fromLatin1(image.colour)));
        if (!QDir().mkpath(QFileInfo(path).path()) || !picture.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

// The custom look with a frame table of its own colour and four borders.
QByteArray CustomStyle() {
    StyleSettings settings;
    for (int place = 0; place < kStyleSettingCount; ++place) {
        const QByteArray name = kStyleSettings.at(place).name;
        const bool size = kStyleSettings.at(place).kind == SettingKind::Size;
        if (name.startsWith("table-border-"))
            settings[place] = size ? kFrameBorderWidth : kFrameBorderColour;
        else if (name.startsWith("td-border-"))
            settings[place] = size ? "4px" : "navy";
    }
    settings[StyleSettingPlace("table-background")] = "lavender";
    settings[StyleSettingPlace("td-background")] = "white";
    settings[StyleSettingPlace("font-color")] = "maroon";
    settings[StyleSettingPlace("select-background")] = "lightcyan";
    return BuildCustomStyle(settings);
}

// Writes the page the way Finish does: through the scratch files in dir.
bool WritePage(const QString& dir, const QString& fileName, const QByteArrayList& texts,
               bool custom) {
    FileResult result = WriteListItems(ImageTexts(texts), dir);
    if (result.ok() && custom)
        result = WriteSpeed(QByteArray::number(kCustomDelayMs), dir);
    bool pageWritten = false;
    if (result.ok()) {
        const SlideshowWritten written = WriteSlideshow(
            dir + u'/' + fileName, ReadSlideshow(custom, dir),
            PageRequest{PageKind::Classic, std::nullopt, custom ? CustomStyle() : QByteArray()});
        pageWritten = written.pageWritten;
        // A scratch file left behind is a fault too, even with the page in place.
        result = written.result;
    }
    if (!result.ok())
        std::fprintf(stderr, "%s: failure %d, errno %d\n", qPrintable(result.path),
                     int(result.error), result.systemError);
    return pageWritten && result.ok();
}

bool WritePage(const QString& dir, const QString& fileName, const QList<TestImage>& images,
               bool custom) {
    QByteArrayList texts;
    for (const TestImage& image : images)
        texts.append(image.text);
    return WritePage(dir, fileName, texts, custom);
}

QJsonObject Describe(const QString& fileName, int delayMs, const QList<TestImage>& images) {
    QJsonArray list;
    for (const TestImage& image : images)
        list.append(
            QJsonObject{{u"text"_s, QString::fromUtf8(image.text)}, {u"width"_s, image.width}});
    return {{u"file"_s, fileName}, {u"delayMs"_s, delayMs}, {u"images"_s, list}};
}

// Random lists of texts built from pieces that break quoting somewhere between
// the list file and the script string. A fixed seed and std::mt19937, whose
// output the standard fixes, give the same lists on every run and machine.
constexpr std::uint32_t kRandomSeed = 20240611;
constexpr int kRandomLists = 250;
constexpr QLatin1String kRandomDir("random");

const char* const kHostilePieces[] = {
    "'",
    "\"",
    "\\",
    "\\'",
    "'\\",
    "\\u0041",
    "\\x3C",
    "\\n",
    "\\0",
    "<",
    ">",
    "<!--",
    "-->",
    "<![CDATA[",
    "]]>",
    "&lt;",
    "&#39;",
    "%",
    "%s",
    "%i",
    "%%",
    "%1",
    "%20",
    "%s%s%i",
    "`${se}`",
    "');alert(1);//",
    " ",
    "\t",
    "\r",
    "\x7F",
    "\xC2\x85",                                     // U+0085, a C1 line break
    "\xC2\xA0",                                     // no-break space
    "\xE2\x80\xA8",                                 // U+2028
    "\xE2\x80\xA9",                                 // U+2029
    "\xEF\xBB\xBF",                                 // U+FEFF
    "\xEF\xBF\xBE",                                 // U+FFFE
    "\xC3\xA9",                                     // é
    "e\xCC\x81",                                    // e and a combining acute
    "\xE2\x82\xAC",                                 // €
    "\xF0\x9F\x98\x80",                             // an emoji: a surrogate pair in the script
    "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB", // emoji joined by U+200D
    "\xF4\x8F\xBF\xBF",                             // U+10FFFF
};

class RandomTexts {
  public:
    explicit RandomTexts(std::uint32_t seed) : m_engine(seed) {}

    QByteArrayList List() {
        QByteArrayList texts;
        const int count = 1 + Below(12);
        for (int index = 0; index < count; ++index)
            texts.append(Text());
        return texts;
    }

  private:
    int Below(int bound) {
        return static_cast<int>(m_engine() % static_cast<std::uint32_t>(bound));
    }

    // Never empty: an empty record ends the list file.
    QByteArray Text() {
        const int pieces = Below(20) == 0 ? 300 + Below(700) : 1 + Below(12);
        QByteArray text;
        for (int piece = 0; piece < pieces; ++piece)
            text.append(Piece());
        return text;
    }

    QByteArray Piece() {
        switch (Below(6)) {
        case 0:
            return kHostilePieces[Below(std::size(kHostilePieces))];
        case 1:
            return ScriptTag();
        case 2: {
            // A control character; a line feed would end the record.
            const char control = static_cast<char>(Below(0x20));
            return control == '\n' ? QByteArray("\x01") : QByteArray(1, control);
        }
        case 3:
            return CodePoint();
        default:
            return {1, static_cast<char>(0x20 + Below(0x5F))};
        }
    }

    // "</script>" and its kin in any letter case.
    QByteArray ScriptTag() {
        static const char* const kStarts[] = {"</", "<", "</ ", "<!--<"};
        static const char* const kEnds[] = {">", " ", "/", "", "\t>"};
        QByteArray tag = kStarts[Below(std::size(kStarts))];
        for (const char letter : QByteArray("script"))
            tag.append(Below(2) ? letter - 'a' + 'A' : letter);
        return tag + kEnds[Below(std::size(kEnds))];
    }

    // Any character UTF-8 can carry, from Latin-1 to the last plane.
    QByteArray CodePoint() {
        static const char32_t kRanges[][2] = {
            {0x80, 0x7FF}, {0x800, 0xD7FF}, {0xE000, 0xFFFF}, {0x10000, 0x10FFFF}};
        const auto& range = kRanges[Below(std::size(kRanges))];
        const char32_t code = range[0] + static_cast<char32_t>(Below(range[1] - range[0] + 1));
        return QString::fromUcs4(&code, 1).toUtf8();
    }

    std::mt19937 m_engine;
};

// The texts go to pages.json as base64 of their UTF-8, so that the test
// decodes them itself and no JSON or QString step can hide a change.
QJsonArray Base64Texts(const QByteArrayList& texts) {
    QJsonArray list;
    for (const QByteArray& text : texts)
        list.append(QString::fromLatin1(text.toBase64()));
    return list;
}

bool WriteRandomPages(const QString& dir, QJsonArray& described) {
    if (!QDir(dir).mkpath(kRandomDir))
        return false;
    RandomTexts random(kRandomSeed);
    for (int list = 0; list < kRandomLists; ++list) {
        QByteArrayList texts = random.List();
        // A byte-order mark first in the file must stay part of the text.
        if (list % 10 == 0)
            texts.first().prepend("\xEF\xBB\xBF");
        const QString fileName =
            QString(u"%1/%2.html"_s).arg(kRandomDir).arg(list, 3, 10, QChar(u'0'));
        // Every other page in the custom look, whose script is filled alike.
        if (!WritePage(dir, fileName, texts, list % 2 == 1))
            return false;
        described.append(QJsonObject{{u"file"_s, fileName}, {u"texts"_s, Base64Texts(texts)}});
    }
    return true;
}

// A page with the most images Kinetara allows.
bool WriteLargestPage(const QString& dir, QJsonObject& described) {
    QByteArrayList texts;
    texts.reserve(kMaxImages);
    for (int index = 0; index < kMaxImages; ++index)
        texts.append("photo-" + QByteArray::number(index) + ".jpg");
    const QString fileName = u"largest.html"_s;
    described = {{u"file"_s, fileName},
                 {u"imageCount"_s, kMaxImages},
                 {u"first"_s, QString::fromUtf8(texts.first())},
                 {u"last"_s, QString::fromUtf8(texts.last())}};
    return WritePage(dir, fileName, texts, false);
}

// A page in a folder of its own, whose addresses reach files around it by
// every rule a browser applies; some lead to files and some do not. The
// test checks that the address check's verdict is what the browser finds.
constexpr QLatin1String kAddressSite("addresses/site");
const char* const kAddressFiles[] = {
    "addresses/site/plain.png",       "addresses/site/two words.png", "addresses/site/50%.png",
    "addresses/site/a#b.png",         "addresses/site/sub/back.png",  "addresses/up.png",
    "addresses/site/caf\xC3\xA9.png", "addresses/site/Photo.png",
};
// {site} stands for the page's folder as an absolute path.
const char* const kAddressTexts[] = {
    "plain.png",
    "./plain.png",
    "  plain.png  ",
    "two words.png",
    "two%20words.png",
    "50%.png",
    "50%25.png",
    "a%23b.png",
    "a#b.png",
    "plain.png?size=2",
    "plain.png#top",
    "absent.png#plain.png",
    "sub\\back.png",
    "sub/back.png",
    "sub%2Fback.png",
    "sub%2fback.png",
    "../up.png",
    "../../addresses/up.png",
    "%2e%2e/up.png",
    "../../../../../../../../../../{site}/plain.png",
    "{site}/plain.png",
    "{site}/absent.png",
    "file://{site}/plain.png",
    "FILE://localhost{site}/plain.png",
    "file:plain.png",
    "file://elsewhere{site}/plain.png",
    "caf\xC3\xA9.png",
    "caf%C3%A9.png",
    "photo.png",
    "Photo.png",
    "sub",
    "absent.png",
    "plain.png%00",
};

bool WriteAddressPage(const QString& dir, QJsonObject& described) {
    QList<TestImage> files;
    for (const char* file : kAddressFiles)
        files.append({file, 20, "black"});
    if (!WriteImages(dir, files))
        return false;
    const QString site = dir + u'/' + kAddressSite;
    QByteArrayList texts;
    QJsonArray cases;
    const QString pagePath = site + u"/page.html"_s;
    for (const char* pattern : kAddressTexts) {
        const QByteArray text = QByteArray(pattern).replace("{site}", QFile::encodeName(site));
        texts.append(text);
        const bool found = FindMissingImages({text}, pagePath).isEmpty();
        cases.append(
            QJsonObject{{u"text"_s, QString::fromLatin1(text.toBase64())}, {u"found"_s, found}});
    }
    described = {{u"file"_s, kAddressSite + u"/page.html"_s}, {u"cases"_s, cases}};
    return WritePage(dir, described[u"file"_s].toString(), texts, false);
}

// Image files in, above and beside the page's folder, given to kinetara-page as
// paths from the folder it runs in; the page must find each of them.
const char* const kCommandLineFiles[] = {
    "cli/site/pages/in.png",   "cli/site/pages/deeper/down.png",
    "cli/site/up.png",         "cli/site/beside/two words#1.png",
    "cli/site/beside/50%.png", "cli/site/beside/caf\xC3\xA9.png",
};
constexpr QLatin1String kCommandLinePage("cli/site/pages/show.html");

bool WriteCommandLinePage(const QString& dir, const QString& pageProgram, QJsonObject& described) {
    QList<TestImage> files;
    QStringList arguments = {u"-o"_s, kCommandLinePage};
    for (const char* file : kCommandLineFiles) {
        files.append({file, 20, "black"});
        arguments.append(QString::fromUtf8(file));
    }
    if (!WriteImages(dir, files))
        return false;
    QProcess program;
    program.setWorkingDirectory(dir);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(pageProgram, arguments);
    if (!program.waitForFinished() || program.exitStatus() != QProcess::NormalExit ||
        program.exitCode() != 0) {
        std::fprintf(stderr, "%s failed\n", qPrintable(pageProgram));
        return false;
    }
    described = {{u"file"_s, kCommandLinePage}, {u"imageCount"_s, int(files.size())}};
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR KINETARA_PAGE\n", argv[0]);
        return 2;
    }
    const QString dir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(dir) || !WriteImages(dir, kShowImages) || !WriteImages(dir, kSpecialImages))
        return 1;
    if (!WritePage(dir, u"automatic.html"_s, kShowImages, false) ||
        !WritePage(dir, u"custom.html"_s, kShowImages, true) ||
        !WritePage(dir, u"special.html"_s, kSpecialImages, false))
        return 1;
    QJsonArray randomPages;
    QJsonObject largest;
    QJsonObject addresses;
    QJsonObject commandLine;
    if (!WriteRandomPages(dir, randomPages) || !WriteLargestPage(dir, largest) ||
        !WriteAddressPage(dir, addresses) ||
        !WriteCommandLinePage(dir, QString::fromLocal8Bit(argv[2]), commandLine))
        return 1;
    // A blank file page to hold the random pages in frames: a page from the
    // web may not show file pages.
    const QString framesFile = u"frames.html"_s;
    if (const FileResult host =
            WriteWholeFile(dir + u'/' + framesFile, "<!DOCTYPE html><title>frames</title>");
        !host.ok()) {
        std::fprintf(stderr, "%s: failure %d, errno %d\n", qPrintable(host.path), int(host.error),
                     host.systemError);
        return 1;
    }

    QJsonObject custom = Describe(u"custom.html"_s, kCustomDelayMs, kShowImages);
    custom.insert(u"frame"_s, QJsonObject{{u"borderWidth"_s, QLatin1String(kFrameBorderWidth)},
                                          {u"borderColour"_s, QLatin1String(kFrameBorderColour)}});
    const QJsonObject pages{
        {u"automatic"_s, Describe(u"automatic.html"_s, kAutomaticDelayMs, kShowImages)},
        {u"custom"_s, custom},
        {u"special"_s, Describe(u"special.html"_s, kAutomaticDelayMs, kSpecialImages)},
        {u"random"_s, QJsonObject{{u"host"_s, framesFile}, {u"pages"_s, randomPages}}},
        {u"largest"_s, largest},
        {u"addresses"_s, addresses},
        {u"commandLine"_s, commandLine},
    };
    const FileResult written =
        WriteWholeFile(dir + u"/pages.json"_s, QJsonDocument(pages).toJson());
    if (!written.ok())
        std::fprintf(stderr, "%s: failure %d, errno %d\n", qPrintable(written.path),
                     int(written.error), written.systemError);
    return written.ok() ? 0 : 1;
}
