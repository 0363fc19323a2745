// Writes the slideshow pages that slideshow.test.mjs and responsive.test.mjs
// drive in the browser, their images, and pages.json telling the tests what
// each page holds.
//
// Usage: write_test_pages OUTPUT_DIR

#include "CustomStyle.h"
#include "Finish.h"
#include "ImageAddress.h"
#include "ImageLimit.h"
#include "ResponsivePage.h"
#include "ScratchFiles.h"
#include "ScriptString.h"
#include "SlideSpeeds.h"
#include "SlideshowPage.h"
#include "WholeFile.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QProcess>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <optional>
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
StyleSettings CustomSettings() {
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
    return settings;
}

QByteArray CustomStyle() {
    return BuildCustomStyle(CustomSettings());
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

// The responsive page's own pictures: large ones that must be fitted to the
// window and a small one that must not be enlarged, each of its own width.
struct Picture {
    const char* file;
    int width;
    int height;
    const char* from; // a diagonal gradient, for a picture a person can judge
    const char* to;
};

const Picture kResponsivePictures[] = {
    {"wide.png", 1600, 900, "#ff9a8b", "#6a4c93"},
    {"tall.png", 450, 1200, "#43cea2", "#185a9d"},
    {"small.png", 48, 32, "#f7971e", "#ffd200"},
};
// Never written, so that the show meets a picture that cannot load.
constexpr char kMissingPicture[] = "missing.png";
constexpr char kResponsiveSpeed[] = "very-fast";

bool WritePictures(const QString& dir) {
    for (const Picture& each : kResponsivePictures) {
        QImage picture(each.width, each.height, QImage::Format_RGB32);
        QLinearGradient gradient(0, 0, each.width, each.height);
        gradient.setColorAt(0, QColor(QString::fromLatin1(each.from)));
        gradient.setColorAt(1, QColor(QString::fromLatin1(each.to)));
        QPainter(&picture).fillRect(picture.rect(), gradient);
        const QString path = dir + u'/' + QString::fromLatin1(each.file);
        if (!picture.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

// Every setting of its own value, each side its own width and colour, so that
// a setting that lands on the wrong side or element shows.
StyleSettings ResponsiveSettings() {
    const char* const sides[][2] = {
        {"0.1cm", "teal"}, {"0.2cm", "olive"}, {"0.3cm", "purple"}, {"0.4cm", "navy"}};
    StyleSettings settings;
    int side = 0;
    for (int place = 0; place < kStyleSettingCount; ++place) {
        const QByteArray name = kStyleSettings.at(place).name;
        if (name.contains("-border-")) {
            const bool size = kStyleSettings.at(place).kind == SettingKind::Size;
            settings[place] = sides[(side / 2) % 4][size ? 0 : 1];
            ++side;
        }
    }
    settings[StyleSettingPlace("table-background")] = "lavender";
    settings[StyleSettingPlace("td-background")] = "white";
    settings[StyleSettingPlace("font-color")] = "maroon";
    settings[StyleSettingPlace("select-background")] = "lightcyan";
    return settings;
}

QJsonObject SettingsObject(const StyleSettings& settings) {
    QJsonObject values;
    for (int place = 0; place < kStyleSettingCount; ++place)
        values.insert(QLatin1String(kStyleSettings.at(place).name),
                      QString::fromLatin1(settings[place]));
    return values;
}

bool WriteResponsivePage(const QString& dir, const QString& fileName, const QByteArrayList& texts,
                         const QByteArray& delay, const std::optional<StyleSettings>& look,
                         const QByteArrayList& captions = {}) {
    const FileResult written =
        WriteWholeFile(dir + u'/' + fileName,
                       BuildResponsivePage(ImageTexts(texts), delay, look, ImageTexts(captions)));
    if (!written.ok())
        std::fprintf(stderr, "%s: failure %d, errno %d\n", qPrintable(written.path),
                     int(written.error), written.systemError);
    return written.ok();
}

// A picture of the responsive pages as the test finds it: the text as the
// page's script holds it, and the width of the file it leads to, 0 for none.
QJsonObject DescribePicture(const QByteArray& text, int width) {
    return {{u"src"_s, DecodeImageText(text)}, {u"width"_s, width}};
}

QByteArray SpeedDelay(const char* name) {
    for (const SlideSpeed& speed : kSlideSpeeds) {
        if (qstrcmp(speed.name, name) == 0)
            return speed.delay;
    }
    return kAutomaticDelay;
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
        const bool custom = list % 2 == 1;
        if (!WritePage(dir, fileName, texts, custom))
            return false;
        // The same list in the responsive page, written as the front ends do.
        const QString responsiveFile =
            QString(u"%1/responsive-%2.html"_s).arg(kRandomDir).arg(list, 3, 10, QChar(u'0'));
        const std::optional<StyleSettings> look =
            custom ? std::optional(ResponsiveSettings()) : std::nullopt;
        if (!WriteResponsivePage(dir, responsiveFile, texts, kAutomaticDelay, look))
            return false;
        described.append(QJsonObject{{u"file"_s, fileName},
                                     {u"responsiveFile"_s, responsiveFile},
                                     {u"texts"_s, Base64Texts(texts)}});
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

// Pictures as a camera or phone leaves them, shown through kinetara-page's web
// copies on both kinds of page: a photo larger than the copies, a PNG with
// transparency, and an iPhone's HEIC, which no browser shows itself.
constexpr int kCopyLongestSide = 64;
constexpr QLatin1String kCopiesFolder("copies");

bool WriteCopiesPages(const QString& dir, const QString& pageProgram, QJsonArray& described) {
    const QString folder = dir + u'/' + kCopiesFolder;
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(QColor(40, 90, 200));
    QImage clear(120, 90, QImage::Format_ARGB32);
    clear.fill(QColor(200, 30, 30, 100));
    if (!QDir().mkpath(folder) || !photo.save(folder + u"/photo.jpg"_s, "jpeg", 90) ||
        !clear.save(folder + u"/clear.png"_s) ||
        QProcess::execute(u"heif-enc"_s, {u"-q"_s, u"80"_s, u"-o"_s, folder + u"/phone.heic"_s,
                                          folder + u"/photo.jpg"_s}) != 0) {
        std::fprintf(stderr, "the pictures to copy could not be made\n");
        return false;
    }
    for (const QString& kind : {u"classic"_s, u"responsive"_s}) {
        const QString page = kCopiesFolder + u'/' + kind + u".html"_s;
        QProcess program;
        program.setWorkingDirectory(dir);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(pageProgram,
                      {u"-o"_s, page, u"--page"_s, kind, u"--web-copies"_s,
                       QString::number(kCopyLongestSide), kCopiesFolder + u"/photo.jpg"_s,
                       kCopiesFolder + u"/clear.png"_s, kCopiesFolder + u"/phone.heic"_s});
        if (!program.waitForFinished() || program.exitStatus() != QProcess::NormalExit ||
            program.exitCode() != 0) {
            std::fprintf(stderr, "%s --web-copies failed\n", qPrintable(pageProgram));
            return false;
        }
        described.append(QJsonObject{{u"file"_s, page},
                                     {u"kind"_s, kind},
                                     {u"imageCount"_s, 3},
                                     {u"longestSide"_s, kCopyLongestSide}});
    }
    return true;
}

// The pages the responsive test drives: the automatic look over the three
// pictures; the custom look at one of the five speeds, with a picture that
// cannot load between two that can; and texts that break naive quoting, each
// leading to a file of its own.
bool WriteResponsivePages(const QString& dir, QJsonObject& described) {
    if (!WritePictures(dir))
        return false;
    QByteArrayList shown;
    QJsonArray shownList;
    for (const Picture& each : kResponsivePictures) {
        shown.append(each.file);
        shownList.append(DescribePicture(each.file, each.width));
    }
    const QString automaticFile = u"responsive-automatic.html"_s;
    if (!WriteResponsivePage(dir, automaticFile, shown, kAutomaticDelay, std::nullopt))
        return false;

    const Picture& first = kResponsivePictures[2];
    const Picture& last = kResponsivePictures[0];
    const QByteArrayList skipping = {first.file, kMissingPicture, last.file};
    const QString customFile = u"responsive-custom.html"_s;
    const StyleSettings settings = ResponsiveSettings();
    const QByteArray delay = SpeedDelay(kResponsiveSpeed);
    if (!WriteResponsivePage(dir, customFile, skipping, delay, settings))
        return false;

    // A Latin-1 byte, which is no UTF-8, stands for its character, so the
    // café file is where it leads.
    QList<TestImage> special = kSpecialImages;
    special.append({"line\xE2\x80\xA8separator.png", 120, "teal"});
    if (!WriteImages(dir, special))
        return false;
    special.append({"caf\xE9.png", 110, "hotpink"});
    QByteArrayList specialTexts;
    QJsonArray specialList;
    for (const TestImage& image : special) {
        specialTexts.append(image.text);
        specialList.append(DescribePicture(image.text, image.width));
    }
    const QString specialFile = u"responsive-special.html"_s;
    if (!WriteResponsivePage(dir, specialFile, specialTexts, kAutomaticDelay, std::nullopt))
        return false;

    // Captions, one of them none and one that breaks naive quoting.
    const QByteArrayList captions = {"At the lake", "",
                                     "</script><b>\"Ducks\" & 'geese'</b>\xE2\x80\xA8\\"};
    QJsonArray captionList;
    for (const QByteArray& caption : captions)
        captionList.append(QString::fromUtf8(caption));
    const QString captionedFile = u"responsive-captioned.html"_s;
    if (!WriteResponsivePage(dir, captionedFile, shown, kAutomaticDelay, std::nullopt, captions))
        return false;

    // The most images Kinetara allows, the first of them one that loads.
    QByteArrayList most;
    most.reserve(kMaxImages);
    most.append(first.file);
    for (int index = 1; index < kMaxImages; ++index)
        most.append("photo-" + QByteArray::number(index) + ".jpg");
    const QString largestFile = u"responsive-largest.html"_s;
    if (!WriteResponsivePage(dir, largestFile, most, kAutomaticDelay, std::nullopt))
        return false;

    described = {
        {u"automatic"_s, QJsonObject{{u"file"_s, automaticFile},
                                     {u"delayMs"_s, QString::fromLatin1(kAutomaticDelay).toInt()},
                                     {u"pictures"_s, shownList}}},
        {u"custom"_s,
         QJsonObject{{u"file"_s, customFile},
                     {u"delayMs"_s, QString::fromLatin1(delay).toInt()},
                     {u"pictures"_s, QJsonArray{DescribePicture(first.file, first.width),
                                                DescribePicture(kMissingPicture, 0),
                                                DescribePicture(last.file, last.width)}},
                     {u"settings"_s, SettingsObject(settings)}}},
        {u"special"_s, QJsonObject{{u"file"_s, specialFile}, {u"pictures"_s, specialList}}},
        {u"captioned"_s, QJsonObject{{u"file"_s, captionedFile},
                                     {u"pictures"_s, shownList},
                                     {u"captions"_s, captionList}}},
        {u"largest"_s, QJsonObject{{u"file"_s, largestFile},
                                   {u"imageCount"_s, kMaxImages},
                                   {u"first"_s, QString::fromLatin1(most.first())},
                                   {u"firstWidth"_s, first.width},
                                   {u"last"_s, QString::fromLatin1(most.last())}}},
    };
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
    QJsonObject responsive;
    QJsonArray copies;
    if (!WriteRandomPages(dir, randomPages) || !WriteLargestPage(dir, largest) ||
        !WriteAddressPage(dir, addresses) || !WriteResponsivePages(dir, responsive) ||
        !WriteCommandLinePage(dir, QString::fromLocal8Bit(argv[2]), commandLine) ||
        !WriteCopiesPages(dir, QString::fromLocal8Bit(argv[2]), copies))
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
        {u"responsive"_s, responsive},
        {u"copies"_s, copies},
    };
    const FileResult written =
        WriteWholeFile(dir + u"/pages.json"_s, QJsonDocument(pages).toJson());
    if (!written.ok())
        std::fprintf(stderr, "%s: failure %d, errno %d\n", qPrintable(written.path),
                     int(written.error), written.systemError);
    return written.ok() ? 0 : 1;
}
