/*
 * Tests the page command in process: Run hands RunPageCommand an argument list and a PageCommandIo
 * whose callbacks read standard input from a member, collect standard output and error lines, and
 * record each page the command asks to open. Every test fills a fresh temporary folder, writes
 * "{dir}" in its arguments for that folder, and then checks the returned status, the error lines,
 * the pages opened and the bytes written, against expected page files or against
 * BuildResponsivePage. A parameterised suite runs refusal cases, each of which must leave the
 * output unwritten and the input files unchanged. LookOf turns style-file text into the
 * StyleSettings that BuildResponsivePage takes.
 */
#include "PageCommand.h"

#include "CaseName.h"
#include "CustomStyle.h"
#include "ImageLimit.h"
#include "Messages.h"
#include "PictureFields.h"
#include "ResponsivePage.h"
#include "SlideshowPage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The settings the real-window test chooses on the border page, whose page
// tests/gui/expected/custom-page.htm holds.
const QByteArray kWizardStyleFile = "# as chosen in the wizard\n"
                                    "table-background=#FFC0CB\r\n"
                                    "table-border-left-size=0.1cm\n"
                                    "table-border-left-color=red\n"
                                    "table-border-right-size=0.1cm\n"
                                    "table-border-right-color=blue\n"
                                    "table-border-bottom-size=0.1cm\n"
                                    "table-border-bottom-color=rgb(1, 2, 3)\n"
                                    "table-border-top-size=1cm\n"
                                    "table-border-top-color=green\n"
                                    "\n"
                                    "td-background=whitesmoke\n"
                                    "td-border-left-size=0.1cm\n"
                                    "td-border-left-color=maroon\n"
                                    "td-border-right-size=0.2cm\n"
                                    "td-border-right-color=teal\n"
                                    "td-border-bottom-size=0.1cm\n"
                                    "td-border-bottom-color=purple\n"
                                    "td-border-top-size=0.1cm\n"
                                    "td-border-top-color=olive\n"
                                    "font-color=black\n"
                                    "select-background=lightyellow\n";

// The settings of a style file such as the one above.
StyleSettings LookOf(const QByteArray& styleFile) {
    // Each line is trimmed before it is read, so the "\r\n" ending of the background line in
    // kWizardStyleFile loses its carriage return, and blank lines and lines starting with '#' are
    // skipped.
    StyleSettings look;
    for (QByteArray line : styleFile.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype equals = line.indexOf('=');
        // The name is what comes before the first '=' and the value is everything after it, so a
        // value such as "rgb(1, 2, 3)" keeps its commas and blanks.
        look[StyleSettingPlace(line.left(equals).toStdString())] = line.mid(equals + 1);
    }
    return look;
}

// Runs the command in a fresh folder, keeping what it printed and opened.
class PageCommandTest : public ::testing::Test {
  protected:
    // Runs once before the tests of this suite, and before those of PageRefusalTest, which derives
    // from this fixture.
    static void SetUpTestSuite() { SetPageProgramIdentity(); }

    // The arguments are taken by value, so replacing "{dir}" changes only this copy, and the
    // folder's path is inserted in its local 8-bit file-name form; the members these callbacks
    // fill are never reset here, so output and error lines pile up across the Run calls of one
    // test until the test clears them.
    int Run(QByteArrayList arguments) {
        for (QByteArray& argument : arguments)
            argument.replace("{dir}", QFile::encodeName(m_dir.path()));
        // The callbacks come in the order input, output text, error line, page to open; the last
        // one stands in for the desktop.
        const PageCommandIo io{
            [this] { return m_standardInput; },
            [this](const QString& text) { m_output += text; },
            [this](const QString& line) { m_errors.append(line); },
            [this](const QString& page) {
                // Every request is recorded, and the returned m_notOpened tells the command
                // whether opening worked, so a test can make opening fail by setting it before
                // Run.
                m_opened.append(page);
                return m_notOpened;
            },
        };
        // The status returned is what the tests compare with kPageWritten, kPageNotWritten or
        // kUsageError.
        return RunPageCommand(arguments, io);
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // The default bytes are only the six-byte GIF signature, enough for the command to find a file
    // but not a picture it can read, as the WebCopyOfNoPicture case relies on; parent folders are
    // created first, so names such as "site/pages/in.gif" work.
    void WriteFile(const QString& name, const QByteArray& bytes = "GIF89a") {
        QDir(m_dir.path()).mkpath(QFileInfo(Path(name)).path());
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A missing or unreadable file reads as an empty array rather than failing here, so the
    // calling comparison reports the difference.
    QByteArray ReadFile(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The texts between "new Array (" and ");" of the written page.
    QByteArray ArrayText(const QString& page) const {
        // The 11 skipped bytes are the length of "new Array (", so begin points at the first quote
        // of the list.
        const QByteArray bytes = ReadFile(page);
        const qsizetype begin = bytes.indexOf("new Array (") + 11;
        // The text ends just before ");function limg", searched from begin; for "new Array
        // ('a.gif','b.gif');function limg" the result is "'a.gif','b.gif'".
        return bytes.mid(begin, bytes.indexOf(");function limg", begin) - begin);
    }

    // Google Test builds a new fixture for each test, so each test gets its own empty folder,
    // which is removed with the fixture.
    QTemporaryDir m_dir;
    // What the command reads when it is given "--list -".
    QByteArray m_standardInput;
    QString m_output;
    // One entry per line the command writes to standard error.
    QStringList m_errors;
    // Every page the command asked to open, in order.
    QStringList m_opened;
    QString m_notOpened; // what the desktop says, empty when it opened the page
};

// Two typed addresses and no look give the automatic page; the second run adds a style file and a
// speed, and must match the page the wizard writes with those choices.
TEST_F(PageCommandTest, WritesTheWizardsPagesByteForByte) {
    ASSERT_EQ(Run({"-o", "{dir}/automatic.htm", "--address", "myimage.gif", "--address",
                   "../../myimage.gif"}),
              kPageWritten);
    EXPECT_EQ(ReadFile(Path(u"automatic.htm"_s)),
              ReadFile(KINETARA_EXPECTED_PAGES u"/automatic-page.htm"_s));

    // The file's font colour is overridden by the --set after it.
    WriteFile(u"wizard.style"_s, kWizardStyleFile);
    // "--output=" with an attached value is accepted just as "-o" followed by a separate value is.
    ASSERT_EQ(Run({"--output={dir}/custom.htm", "--speed", "very-fast", "--style-file",
                   "{dir}/wizard.style", "--set", "font-color=navy", "--address", "myimage.gif",
                   "--address", "../../myimage.gif"}),
              kPageWritten);
    EXPECT_EQ(ReadFile(Path(u"custom.htm"_s)),
              ReadFile(KINETARA_EXPECTED_PAGES u"/custom-page.htm"_s));
    // Neither run passes --open, so the command asked to open nothing.
    EXPECT_TRUE(m_opened.isEmpty());
}

// --page responsive takes the same images, delay and look as the classic page,
// files made relative to the page as ever; --page classic is the default.
TEST_F(PageCommandTest, WritesTheKindOfPageAsked) {
    // a.gif sits one folder below the pages written in this test, so its path on the page is
    // "pictures/a.gif".
    WriteFile(u"pictures/a.gif"_s);
    WriteFile(u"wizard.style"_s, kWizardStyleFile);
    ASSERT_EQ(Run({"-o", "{dir}/classic.htm", "--page", "classic", "--address", "myimage.gif",
                   "--address", "../../myimage.gif"}),
              kPageWritten);
    // Asking for the classic page gives the same bytes as the default page of the first test.
    EXPECT_EQ(ReadFile(Path(u"classic.htm"_s)),
              ReadFile(KINETARA_EXPECTED_PAGES u"/automatic-page.htm"_s));

    // The file argument "{dir}/pictures/a.gif" turns into "pictures/a.gif", relative to the page,
    // while "x.gif" stays as typed; with no look chosen, the expected page gets kAutomaticDelay
    // and std::nullopt.
    ASSERT_EQ(Run({"-o", "{dir}/automatic.htm", "--page", "responsive", "--address", "x.gif",
                   "{dir}/pictures/a.gif"}),
              kPageWritten);
    EXPECT_EQ(ReadFile(Path(u"automatic.htm"_s)),
              BuildResponsivePage({"x.gif", "pictures/a.gif"}, kAutomaticDelay, std::nullopt));

    // Both "--style-file" and "--speed fast" apply to the responsive page; the expected call shows
    // that "fast" gives a delay of "1000".
    ASSERT_EQ(
        Run({"-o", "{dir}/custom.htm", "--speed", "fast", "--style-file", "{dir}/wizard.style",
             "--page", "responsive", "--address", "x.gif", "--address", "y.gif"}),
        kPageWritten);
    EXPECT_EQ(ReadFile(Path(u"custom.htm"_s)),
              BuildResponsivePage({"x.gif", "y.gif"}, "1000", LookOf(kWizardStyleFile)));
}

// Image files, typed addresses, list lines and standard input are mixed on one command line, and
// the page must keep their order.
TEST_F(PageCommandTest, ShowsImagesInCommandLineOrderWithFilesRelativeToThePage) {
    for (const char* file :
         {"site/pages/in.gif", "site/pages/deep/down.gif", "site/up.gif", "site/beside/a b#1.gif"})
        WriteFile(QString::fromUtf8(file));
    // The list has a CRLF ending, a blank line and a "not-an-image" line; the array expected below
    // gets entries only for listed-1.gif and listed-2.gif.
    WriteFile(u"site/list.txt"_s, "listed-1.gif\r\nlisted-2.gif\n\nnot-an-image\n");
    m_standardInput = "from-stdin.gif";
    // The "-o" value is attached with no blank, "--list -" reads m_standardInput, and the path
    // after "--" is still taken as an image file.
    ASSERT_EQ(
        Run({"-o{dir}/site/pages/show.htm", "{dir}/site/pages/in.gif", "--address",
             "http://example.org/x.gif", "{dir}/site/up.gif", "--list", "{dir}/site/list.txt",
             "{dir}/site/beside/a b#1.gif", "--list", "-", "--", "{dir}/site/pages/deep/down.gif"}),
        kPageWritten);
    // Files in other folders are made relative to site/pages: "site/up.gif" becomes "../up.gif",
    // and in "a b#1.gif" the '#' becomes "%23" while the blank stays; typed and listed addresses
    // are kept as written.
    EXPECT_EQ(ArrayText(Path(u"site/pages/show.htm"_s)),
              "'in.gif','http://example.org/x.gif','../up.gif','listed-1.gif','listed-2.gif',"
              "'../beside/a b%231.gif','from-stdin.gif','deep/down.gif'");
    // Three listed addresses lead to no file: each is named, and the page is written.
    EXPECT_EQ(m_errors.size(), 3);
    // Each warning starts by quoting the address it is about.
    for (const QString& warning : m_errors)
        EXPECT_TRUE(warning.startsWith(QStringLiteral("kinetara-page: warning: \"")));
}

// One refusal: the arguments to run, the status expected back, and a text that the last error line
// must contain.
struct RefusalCase {
    const char* name;
    QByteArrayList arguments;
    int status;
    const char* message; // a part of the one line on standard error
};

// Uses the PageCommandTest fixture with a RefusalCase as its parameter.
class PageRefusalTest : public PageCommandTest,
                        public ::testing::WithParamInterface<RefusalCase> {};

// Every refusal leaves the page unwritten and says why in one line.
TEST_P(PageRefusalTest, WritesNothingAndSaysWhy) {
    // The files every case may name; which of them a case uses depends on its arguments.
    WriteFile(u"a.gif"_s);
    WriteFile(u"b.gif"_s);
    WriteFile(u"list.txt"_s, "a.gif\nb.gif\n");
    WriteFile(u"bad.style"_s, "table-background=pink\nthis line is no setting\n");
    WriteFile(u"wizard.style"_s, kWizardStyleFile);
    // link.gif is a symbolic link whose relative target a.gif lies in the same folder, so
    // OutputIsALinkToATypedAddress writes through it to a file the page reads.
    ASSERT_EQ(::symlink("a.gif", QFile::encodeName(Path(u"link.gif"_s)).constData()), 0);
    const RefusalCase& refusal = GetParam();

    // The status must match even for cases refused before any file is read.
    EXPECT_EQ(Run(refusal.arguments), refusal.status);
    ASSERT_FALSE(m_errors.isEmpty());
    for (const QString& line : m_errors)
        EXPECT_TRUE(line.startsWith(QStringLiteral("kinetara-page: "))) << line.toStdString();
    // The last line says why; warnings may come before it.
    EXPECT_TRUE(m_errors.constLast().contains(QString::fromUtf8(refusal.message)))
        << m_errors.constLast().toStdString();
    // Several cases aim the output at list.txt, a.gif or b.gif instead of page.htm, so those files
    // are checked below for their original bytes.
    EXPECT_FALSE(QFile::exists(Path(u"page.htm"_s)));
    EXPECT_EQ(ReadFile(Path(u"list.txt"_s)), "a.gif\nb.gif\n");
    EXPECT_EQ(ReadFile(Path(u"a.gif"_s)), "GIF89a");
    EXPECT_EQ(ReadFile(Path(u"b.gif"_s)), "GIF89a");
}

// kUsageError marks cases refused over the arguments or the look, and kPageNotWritten those
// refused over images, lists or the output; OneImage shows that at least two items are needed;
// SpeedAloneNeedsTheSettings shows that a speed without a style file names table-background first
// among the missing settings; the OutputIs cases resolve typed addresses against the output's
// folder, through dot segments, links and file URLs.
INSTANTIATE_TEST_SUITE_P(
    Refusals, PageRefusalTest,
    ::testing::Values(
        RefusalCase{"NoOutput", {"{dir}/a.gif", "{dir}/b.gif"}, kUsageError, "give one with -o"},
        RefusalCase{"UnknownOption",
                    {"-o", "{dir}/page.htm", "--loud"},
                    kUsageError,
                    "unknown option '--loud'"},
        RefusalCase{"FlagWithValue",
                    {"-o", "{dir}/page.htm", "--strict=yes"},
                    kUsageError,
                    "unknown option '--strict=yes'"},
        RefusalCase{
            "OptionWithoutValue", {"{dir}/a.gif", "-o"}, kUsageError, "option '-o' needs a value"},
        RefusalCase{"UnknownSpeed",
                    {"-o", "{dir}/page.htm", "--speed", "warp"},
                    kUsageError,
                    "unknown speed 'warp' (the speeds are very-slow, slow, moderate, fast, "
                    "very-fast)"},
        RefusalCase{"UnknownPageKind",
                    {"-o", "{dir}/page.htm", "--page", "modern", "{dir}/a.gif", "{dir}/b.gif"},
                    kUsageError,
                    "unknown page 'modern' (the pages are classic, responsive)"},
        RefusalCase{"DelayNotDigits",
                    {"-o", "{dir}/page.htm", "--delay", "-5"},
                    kUsageError,
                    "the delay '-5' is not"},
        RefusalCase{"WebCopiesNotPixels",
                    {"-o", "{dir}/page.htm", "--web-copies", "800px", "{dir}/a.gif"},
                    kUsageError,
                    "--web-copies takes a number of pixels from 16 to 65500, not '800px'"},
        RefusalCase{"WebCopiesTooSmall",
                    {"-o", "{dir}/page.htm", "--web-copies=8", "{dir}/a.gif"},
                    kUsageError,
                    "not '8'"},
        RefusalCase{"WebCopyOfNoPicture",
                    {"-o", "{dir}/page.htm", "--web-copies", "800", "{dir}/a.gif", "{dir}/b.gif"},
                    kPageNotWritten,
                    "a.gif: It is not a picture Kinetara can read"},
        RefusalCase{"CaptionOfNoImage",
                    {"-o", "{dir}/page.htm", "--list", "{dir}/list.txt", "--caption", "Lake"},
                    kUsageError,
                    "--caption follows the image file or --address it describes"},
        RefusalCase{"StandardInputTwice",
                    {"-o", "{dir}/page.htm", "--list", "-", "--list", "-"},
                    kUsageError,
                    "--list - given twice"},
        RefusalCase{"UnknownSetting",
                    {"-o", "{dir}/page.htm", "--set", "border=1cm", "{dir}/a.gif", "{dir}/b.gif"},
                    kUsageError,
                    "unknown setting 'border'"},
        RefusalCase{"SettingWithoutValue",
                    {"-o", "{dir}/page.htm", "--set", "font-color", "{dir}/a.gif", "{dir}/b.gif"},
                    kUsageError,
                    "'font-color' is not a setting"},
        RefusalCase{"StyleFileLine",
                    {"-o", "{dir}/page.htm", "--style-file", "{dir}/bad.style", "{dir}/a.gif",
                     "{dir}/b.gif"},
                    kUsageError,
                    "bad.style, line 2: not a NAME=VALUE setting"},
        RefusalCase{"SizeNotOffered",
                    {"-o", "{dir}/page.htm", "--style-file", "{dir}/wizard.style", "--set",
                     "td-border-top-size=2cm", "{dir}/a.gif", "{dir}/b.gif"},
                    kUsageError,
                    "td-border-top-size cannot be '2cm'"},
        RefusalCase{"MissingSettingsNamed",
                    {"-o", "{dir}/page.htm", "--style-file", "{dir}/wizard.style", "--set",
                     "font-color=", "--set", "td-background=", "{dir}/a.gif", "{dir}/b.gif"},
                    kUsageError,
                    "missing: td-background, font-color"},
        RefusalCase{"SpeedAloneNeedsTheSettings",
                    {"-o", "{dir}/page.htm", "--speed", "fast", "{dir}/a.gif", "{dir}/b.gif"},
                    kUsageError,
                    "missing: table-background, "},
        RefusalCase{"ColorOpensAComment",
                    {"-o", "{dir}/page.htm", "--style-file", "{dir}/wizard.style", "--set",
                     "select-background=red/*", "{dir}/a.gif", "{dir}/b.gif"},
                    kPageNotWritten,
                    "The color for \"select-background\" cannot hold"},
        RefusalCase{"OneImage",
                    {"-o", "{dir}/page.htm", "{dir}/a.gif"},
                    kPageNotWritten,
                    "You need at least 2 items."},
        RefusalCase{"EmptyAddress",
                    {"-o", "{dir}/page.htm", "--address", "", "{dir}/a.gif"},
                    kPageNotWritten,
                    "Please place the proper image file name."},
        RefusalCase{"LineBreak",
                    {"-o", "{dir}/page.htm", "--address", "a.gif\nb.gif", "{dir}/a.gif"},
                    kPageNotWritten,
                    "An image address cannot hold a line break."},
        RefusalCase{"ImageFileMissing",
                    {"-o", "{dir}/page.htm", "{dir}/a.gif", "{dir}/c.gif"},
                    kPageNotWritten,
                    "c.gif: No such file or directory"},
        RefusalCase{"ImageIsAFolder",
                    {"-o", "{dir}/page.htm", "{dir}/a.gif", "{dir}"},
                    kPageNotWritten,
                    "It is not a regular file."},
        RefusalCase{"ListFileMissing",
                    {"-o", "{dir}/page.htm", "--list", "{dir}/none.txt"},
                    kPageNotWritten,
                    "cannot read "},
        RefusalCase{"OutputIsTheListItReads",
                    {"-o", "{dir}/list.txt", "--list", "{dir}/list.txt"},
                    kPageNotWritten,
                    "It is a file the page is made from."},
        RefusalCase{"OutputIsAnImageItReads",
                    {"-o", "{dir}/b.gif", "{dir}/a.gif", "{dir}/b.gif"},
                    kPageNotWritten,
                    "It is a file the page is made from."},
        RefusalCase{"OutputIsATypedAddress",
                    {"-o", "{dir}/a.gif", "--address", "a.gif", "--address", "b.gif"},
                    kPageNotWritten,
                    "It is a file the page is made from."},
        RefusalCase{"OutputIsATypedAddressWithDotSegments",
                    {"-o", "{dir}/a.gif", "--address", "./sub/../a.gif", "--address", "b.gif"},
                    kPageNotWritten,
                    "It is a file the page is made from."},
        RefusalCase{"OutputIsALinkToATypedAddress",
                    {"-o", "{dir}/link.gif", "--address", "a.gif", "--address", "b.gif"},
                    kPageNotWritten,
                    "It is a file the page is made from."},
        RefusalCase{"OutputIsAFileUrl",
                    {"-o", "{dir}/b.gif", "--address", "a.gif", "--address", "file://{dir}/b.gif"},
                    kPageNotWritten,
                    "It is a file the page is made from."},
        RefusalCase{"OutputFolderMissing",
                    {"-o", "{dir}/no/page.htm", "{dir}/a.gif", "{dir}/b.gif"},
                    kPageNotWritten,
                    "cannot write "},
        RefusalCase{"StrictWithAMissingAddress",
                    {"-o", "{dir}/page.htm", "--strict", "{dir}/a.gif", "--address",
                     "http://example.org/ok.gif", "--address", "gone.gif"},
                    kPageNotWritten,
                    "image addresses that lead to no file: 1"}),
    CaseName());

// --web-copies shows the image files through their copies beside the page, on
// either kind of page; typed addresses and list lines stay as typed.
TEST_F(PageCommandTest, PointsImageFilesAtTheirWebCopies) {
    // The 400 by 300 picture has a 4:3 shape, which is why a 200-pixel copy is expected to be 150
    // pixels high.
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QDir(m_dir.path()).mkpath(u"photos"_s);
    ASSERT_TRUE(picture.save(Path(u"photos/beach.jpg"_s), "jpeg"));
    ASSERT_TRUE(picture.save(Path(u"beach.jpg"_s), "jpeg"));
    WriteFile(u"list.txt"_s, "listed.jpg\n");
    // Both page kinds are written in the same folder, and the second run writes show.htm again.
    for (const QByteArray page : {"classic", "responsive"}) {
        ASSERT_EQ(Run({"-o", "{dir}/show.htm", "--page", page, "--web-copies", "200",
                       "{dir}/photos/beach.jpg", "--address", "typed.jpg", "--list",
                       "{dir}/list.txt", "{dir}/beach.jpg"}),
                  kPageWritten)
            << m_errors.join(u'\n').toStdString();
        const QByteArray written = ReadFile(Path(u"show.htm"_s));
        // Both files are named beach.jpg, so the copy of the second gets the "-2" suffix in the
        // show-pictures folder named after the page.
        const QByteArrayList images = {"show-pictures/beach.jpg", "typed.jpg", "listed.jpg",
                                       "show-pictures/beach-2.jpg"};
        qsizetype at = 0;
        for (const QByteArray& image : images) {
            // Each search starts where the previous image was found, so the images must also
            // appear in this order.
            at = written.indexOf("'" + image + "'", at);
            EXPECT_GE(at, 0) << image.constData();
        }
        // The original path of the first file must not appear anywhere on the page.
        EXPECT_FALSE(written.contains("photos/beach.jpg"));
        // The copy keeps the picture's shape: 400×300 scaled to a width of 200 gives 200×150.
        EXPECT_EQ(QImage(Path(u"show-pictures/beach-2.jpg"_s)).size(), QSize(200, 150));
    }
}

// A picture that cannot arrive within its slide is counted, however the page
// names it; with copies asked for, nothing is.
TEST_F(PageCommandTest, WarnsOfPicturesTooHeavyForTheirSlide) {
    // The style file gives the run a look to go with the "--delay 2" below.
    WriteFile(u"look.txt"_s, kWizardStyleFile);
    WriteFile(u"heavy.gif"_s, QByteArray(5'001, 'x')); // a 2 ms slide carries 5,000 bytes
    WriteFile(u"light.gif"_s, QByteArray(5'000, 'x'));
    // heavy.gif is named twice, once as a file and once as a typed address that leads to the same
    // file, so two entries are counted as too heavy while light.gif, at exactly 5,000 bytes, is
    // not.
    const QByteArrayList arguments = {
        "-o", "{dir}/page.htm",  "--style-file",    "{dir}/look.txt", "--delay",
        "2",  "{dir}/heavy.gif", "{dir}/light.gif", "--address",      "heavy.gif"};
    ASSERT_EQ(Run(arguments), kPageWritten);
    // The expected line is the "warning" prefix plus the text HeavyPicturesText builds for this
    // message from 2 and "2".
    EXPECT_EQ(m_errors, QStringList{u"kinetara-page: warning: "_s +
                                    HeavyPicturesText(Message::HeavyPicturesWarning, 2, "2")});
    // The warning also names --web-copies.
    EXPECT_TRUE(m_errors.constFirst().contains(u"--web-copies"_s));

    m_errors.clear();
    // The same two files with no delay and no look are not too heavy.
    ASSERT_EQ(Run({"-o", "{dir}/page.htm", "{dir}/heavy.gif", "{dir}/light.gif"}), kPageWritten);
    EXPECT_TRUE(m_errors.isEmpty()) << "the automatic look's slide carries 5 MB";
}

// The responsive page shows each picture's caption: its own metadata's, in the
// order photo managers prefer, or one given; the classic page has no place for
// them, so its list lines stay whole.
TEST_F(PageCommandTest, ShowsCaptionsOnTheResponsivePage) {
    // A single 40 by 30 picture is saved under each name below, with different metadata written
    // into each copy.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const struct {
        const char* name;
        PictureFields fields;
    } pictures[] = {
        {"xmp.jpg",
         {{"Xmp.dc.title", "lang=x-default At the lake"},
          {"Xmp.dc.description", "lang=x-default Not this"},
          {"Exif.Image.ImageDescription", "Nor this"}}},
        {"xmp-description.jpg", {{"Xmp.dc.description", "lang=x-default Ducks"}}},
        {"iptc.jpg",
         {{"Iptc.Application2.Caption", "Pier"}, {"Exif.Image.ImageDescription", "No"}}},
        {"exif.jpg", {{"Exif.Image.ImageDescription", "Sunset"}}},
        {"none.jpg", {}},
        {"given.jpg", {{"Exif.Image.ImageDescription", "Replaced"}}},
    };
    // The expected captions show the order of preference: Xmp.dc.title, then Xmp.dc.description,
    // then the IPTC caption, then Exif.Image.ImageDescription, with the "lang=x-default " prefix
    // dropped.
    QByteArrayList arguments = {"-o", "{dir}/show.htm", "--page", "responsive"};
    for (const auto& [name, fields] : pictures) {
        ASSERT_TRUE(picture.save(Path(QString::fromLatin1(name)), "jpeg"));
        SetPictureFields(Path(QString::fromLatin1(name)), fields);
        arguments.append("{dir}/" + QByteArray(name));
    }
    // A "--caption" applies to the image just before it, so "Boats" replaces given.jpg's own
    // caption and "Typed" describes typed.jpg.
    arguments += {"--caption", "Boats", "--address", "typed.jpg",
                  "--caption", "Typed", "--list",    "{dir}/list.txt"};
    // The list is written before Run reads it; on the responsive page the first tab of a list line
    // separates the address from its caption, and any later tab stays in the caption.
    WriteFile(u"list.txt"_s, "listed.jpg\tListed, with a tab\tinside\nplain.jpg\n");
    ASSERT_EQ(Run(arguments), kPageWritten) << m_errors.join(u'\n').toStdString();
    EXPECT_EQ(ReadFile(Path(u"show.htm"_s)),
              BuildResponsivePage({"xmp.jpg", "xmp-description.jpg", "iptc.jpg", "exif.jpg",
                                   "none.jpg", "given.jpg", "typed.jpg", "listed.jpg", "plain.jpg"},
                                  kAutomaticDelay, std::nullopt,
                                  {"At the lake", "Ducks", "Pier", "Sunset", "", "Boats", "Typed",
                                   "Listed, with a tab\tinside", ""}));

    ASSERT_EQ(Run({"-o", "{dir}/show.htm", "--list", "{dir}/list.txt", "{dir}/exif.jpg"}),
              kPageWritten);
    EXPECT_EQ(
        ArrayText(Path(u"show.htm"_s)),
        QByteArray("'listed.jpg\\u0009Listed, with a tab\\u0009inside','plain.jpg','exif.jpg'"));
}

// a.gif exists in the output's place, but the http address leads to no local file and
// "other/a.gif" resolves to a different file, so overwriting it is not refused.
TEST_F(PageCommandTest, WritesOverAFileThatNoImageLeadsTo) {
    WriteFile(u"a.gif"_s);
    // A written page returns 0.
    EXPECT_EQ(Run({"-o", "{dir}/a.gif", "--address", "http://example.invalid/a.gif", "--address",
                   "other/a.gif"}),
              0);
    // The file now holds the page instead of the GIF signature.
    EXPECT_TRUE(ReadFile(Path(u"a.gif"_s)).startsWith("<HTML>"));
}

// The loop runs from 0 to kMaxImages inclusive, so the list holds kMaxImages + 1 addresses, one
// more than allowed.
TEST_F(PageCommandTest, RefusesMoreImagesThanABrowserCanShow) {
    QByteArray list;
    for (int index = 0; index <= kMaxImages; ++index)
        list += "http://example.org/" + QByteArray::number(index) + ".gif\n";
    m_standardInput = list;
    EXPECT_EQ(Run({"-o", "{dir}/page.htm", "--list", "-"}), kPageNotWritten);
    ASSERT_EQ(m_errors.size(), 1);
    // The single error line names how many images were given.
    EXPECT_TRUE(m_errors.constFirst().contains(QString::number(kMaxImages + 1)));
    EXPECT_FALSE(QFile::exists(Path(u"page.htm"_s)));
}

// With "--open" the written page is handed to the open callback, once per run.
TEST_F(PageCommandTest, OpensTheWrittenPageAndSaysWhenNothingCould) {
    WriteFile(u"a.gif"_s);
    WriteFile(u"b.gif"_s);
    const QByteArrayList arguments = {"-o", "{dir}/page.htm", "--open", "{dir}/a.gif",
                                      "{dir}/b.gif"};
    EXPECT_EQ(Run(arguments), kPageWritten);
    EXPECT_EQ(m_opened, QStringList{Path(u"page.htm"_s)});
    EXPECT_TRUE(m_errors.isEmpty());

    // The page is written all the same: the status says so, the warning says the rest.
    m_notOpened = QStringLiteral("cannot open a window on :1: no X server answers there");
    // A non-empty m_notOpened stands for a desktop that could not open the page; the status still
    // says the page was written.
    EXPECT_EQ(Run(arguments), kPageWritten);
    // The desktop's reason comes out unchanged after the warning prefix.
    EXPECT_EQ(m_errors, QStringList{QStringLiteral("kinetara-page: warning: ") + m_notOpened});
}

// Help and version are written to standard output and return the same status as a written page;
// help also lists the setting names.
TEST_F(PageCommandTest, AnswersHelpAndVersionOnStandardOutput) {
    EXPECT_EQ(Run({"--help"}), kPageWritten);
    EXPECT_TRUE(m_output.startsWith(QStringLiteral("Usage: kinetara-page -o PAGE")));
    EXPECT_TRUE(m_output.contains(QStringLiteral("td-border-top-color")));
    m_output.clear();
    EXPECT_EQ(Run({"-v"}), kPageWritten);
    EXPECT_TRUE(m_output.startsWith(QStringLiteral("kinetara-page ")));
    EXPECT_TRUE(m_errors.isEmpty());
}

} // namespace
