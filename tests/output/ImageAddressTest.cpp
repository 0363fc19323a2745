/*
 * Tests how image texts are resolved the way a browser resolves them from the page's folder.
 * LocateImage classifies a text as a local file or another scheme, and FindMissingImages reports
 * each absent local file with the path it was looked for at and any file whose name differs only
 * in letter case. AddressOfFile turns a file into an absolute address or one relative to a folder.
 * PageImageTexts rewrites the rows taken from files relative to the page. SiteTree builds a
 * temporary tree around a page path that is never created, and test texts name its root as {root}.
 */
#include "ImageAddress.h"

#include "CaseName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Found covers every local text that FindMissingImages does not report.
enum class Verdict { Found, Missing, NotChecked };

// A site folder holding the page, a few pictures around it, and a folder
// named like a picture. Texts may name the tree's root as {root}.
class SiteTree {
  public:
    // The pictures include a blank, a percent sign, a non-ASCII UTF-8 name and capitals.
    // folder.gif is a directory, so a folder named like a picture is no picture.
    SiteTree() {
        for (const char* file :
             {"site/a.gif", "site/my pic.gif", "site/50%.gif", "site/caf\xC3\xA9.gif",
              "site/sub/b.gif", "site/Photo.GIF", "site/Deep/c.gif", "up.gif"})
            Create(QString::fromUtf8(file));
        QDir(m_root.path()).mkpath(u"site/folder.gif"_s);
    }
    QString Root() const { return m_root.path(); }
    QString PagePath() const { return m_root.filePath(u"site/page.htm"_s); }
    // {root} is replaced by the root's encoded bytes, so texts match what the code reads from the
    // filesystem.
    QByteArray Text(const char* pattern) const {
        return QByteArray(pattern).replace("{root}", QFile::encodeName(Root()));
    }
    // Parent folders are made first; the ASSERT only ends Create, not the calling test.
    void Create(const QString& relative) const {
        const QString path = m_root.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    }

  private:
    // QTemporaryDir deletes the whole tree when the SiteTree goes away.
    QTemporaryDir m_root;
};

// Missing wins whenever FindMissingImages reports the text. Otherwise another scheme means the
// text was not checked, and anything else was found.
Verdict VerdictOf(const SiteTree& site, const QByteArray& text) {
    const QList<MissingImage> missing = FindMissingImages({text}, site.PagePath());
    if (!missing.isEmpty())
        return Verdict::Missing;
    return LocateImage(text, site.PagePath()).kind == ImageLocation::Kind::OtherScheme
               ? Verdict::NotChecked
               : Verdict::Found;
}

struct ResolutionCase {
    std::string name;
    const char* text;
    Verdict verdict;
};

class ImageAddressResolution : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(ImageAddressResolution, FindsWhatABrowserLoads) {
    const SiteTree site;
    EXPECT_EQ(VerdictOf(site, site.Text(GetParam().text)), GetParam().verdict) << GetParam().text;
}

// Dot segments past the root stop at the filesystem root, as a browser's do. A percent sign not
// followed by two hex digits stays literal, while %25 decodes to one. Query and fragment are
// dropped, so only the text before # names the file. Letter case counts. Escaped NUL or slash
// cannot form a name, a file URL of another host is never local, and "C:" reads as a scheme.
INSTANTIATE_TEST_SUITE_P(
    Texts, ImageAddressResolution,
    ::testing::Values(
        ResolutionCase{"Plain", "a.gif", Verdict::Found},
        ResolutionCase{"DotSlash", "./a.gif", Verdict::Found},
        ResolutionCase{"Subfolder", "sub/b.gif", Verdict::Found},
        ResolutionCase{"Backslashes", "sub\\b.gif", Verdict::Found},
        ResolutionCase{"Parent", "../up.gif", Verdict::Found},
        ResolutionCase{"ParentPastTheRoot", "../../../../../../../../../{root}/up.gif",
                       Verdict::Found},
        ResolutionCase{"EscapedDots", "%2e%2E/up.gif", Verdict::Found},
        ResolutionCase{"RootAbsolute", "{root}/site/a.gif", Verdict::Found},
        ResolutionCase{"Blank", "my pic.gif", Verdict::Found},
        ResolutionCase{"EscapedBlank", "my%20pic.gif", Verdict::Found},
        ResolutionCase{"BlanksAround", "  a.gif\t ", Verdict::Found},
        ResolutionCase{"PercentThatIsNoEscape", "50%.gif", Verdict::Found},
        ResolutionCase{"EscapedPercent", "50%25.gif", Verdict::Found},
        ResolutionCase{"Query", "a.gif?size=2", Verdict::Found},
        ResolutionCase{"Fragment", "a.gif#top", Verdict::Found},
        ResolutionCase{"FragmentHidesTheName", "nothing.gif#a.gif", Verdict::Missing},
        ResolutionCase{"NonAscii", "caf\xC3\xA9.gif", Verdict::Found},
        ResolutionCase{"EscapedNonAscii", "caf%C3%A9.gif", Verdict::Found},
        ResolutionCase{"FileUrl", "file://{root}/site/a.gif", Verdict::Found},
        ResolutionCase{"FileUrlInCapitals", "FILE://{root}/site/a.gif", Verdict::Found},
        ResolutionCase{"FileUrlOfLocalhost", "file://localhost{root}/site/a.gif", Verdict::Found},
        ResolutionCase{"RelativeFileUrl", "file:a.gif", Verdict::Found},
        ResolutionCase{"FileUrlOfAnotherHost", "file://elsewhere{root}/site/a.gif",
                       Verdict::Missing},
        ResolutionCase{"OtherLetterCase", "photo.gif", Verdict::Missing},
        ResolutionCase{"FolderInPlaceOfAFile", "folder.gif", Verdict::Missing},
        ResolutionCase{"NoSuchFile", "b.gif", Verdict::Missing},
        ResolutionCase{"EscapedNul", "a.gif%00", Verdict::Missing},
        ResolutionCase{"EscapedSlash", "sub%2Fb.gif", Verdict::Missing},
        ResolutionCase{"Web", "http://example.com/a.gif", Verdict::NotChecked},
        ResolutionCase{"DataUrl", "data:image/gif;base64,R0lGOD", Verdict::NotChecked},
        ResolutionCase{"DriveLetterIsAScheme", "C:\\temp\\a.gif", Verdict::NotChecked}),
    CaseName());

// Of the six texts, a.gif exists and the web address is not checked, leaving four missing in list
// order. photo.gif differs from Photo.GIF only in case. deep/C.gif matches Deep/c.gif with both
// names differing. The other host has no local path, and b.gif has no case variant.
TEST(ImageAddressCheck, NamesWhereEachMissingImageWasLookedForAndAnotherCase) {
    const SiteTree site;
    const QByteArrayList images = {
        "a.gif", "photo.gif", "http://example.com/x.gif", "deep/C.gif", "file://elsewhere/a.gif",
        "b.gif"};
    const QList<MissingImage> missing = FindMissingImages(ImageTexts(images), site.PagePath());
    ASSERT_EQ(missing.size(), 4);
    const QString site_ = site.Root() + u"/site/"_s;
    EXPECT_EQ(missing[0].imageText, "photo.gif");
    EXPECT_EQ(missing[0].path, site_ + u"photo.gif"_s);
    EXPECT_EQ(missing[0].otherCasePath, site_ + u"Photo.GIF"_s);
    // Every name along the path may differ in case.
    EXPECT_EQ(missing[1].otherCasePath, site_ + u"Deep/c.gif"_s);
    EXPECT_EQ(missing[2].imageText, "file://elsewhere/a.gif");
    EXPECT_TRUE(missing[2].path.isEmpty());
    EXPECT_EQ(missing[3].path, site_ + u"b.gif"_s);
    EXPECT_TRUE(missing[3].otherCasePath.isEmpty());
}

struct FileNameCase {
    std::string name;
    const char* file;       // below the tree's root
    const char* pageFolder; // below the root; null for an absolute address
    // pageFolder null asks for an absolute address; {root} in the address stands for the tree's
    // root.
    const char* address;    // {root} for the root
};

class AddressOfFileTest : public ::testing::TestWithParam<FileNameCase> {};

// The address must match the expected text and also lead back to the file. For an absolute address
// it is resolved from a page in a folder elsewhere, so it cannot rely on being relative.
TEST_P(AddressOfFileTest, LeadsBackToTheFile) {
    const SiteTree site;
    const QString file = site.Root() + u'/' + QString::fromUtf8(GetParam().file);
    site.Create(QString::fromUtf8(GetParam().file));
    const QString folder = GetParam().pageFolder
                               ? site.Root() + u'/' + QString::fromUtf8(GetParam().pageFolder)
                               : QString();
    const QByteArray address = AddressOfFile(file, folder).toUtf8();
    EXPECT_EQ(address, site.Text(GetParam().address));
    const QString page =
        (folder.isEmpty() ? site.Root() + u"/elsewhere"_s : folder) + u"/page.htm"_s;
    const ImageLocation location = LocateImage(address, page);
    EXPECT_EQ(location.kind, ImageLocation::Kind::LocalFile);
    EXPECT_EQ(QFile::decodeName(location.path), file);
}

// URL syntax in names is escaped: "%" becomes %25, "#" becomes %23, "?" becomes %3F, and a
// backslash, tab or trailing blank are escaped too. Non-ASCII bytes stay raw. A name with a colon
// gets "./" so "x:" is not read as a scheme.
INSTANTIATE_TEST_SUITE_P(
    Files, AddressOfFileTest,
    ::testing::Values(FileNameCase{"Absolute", "site/a.gif", nullptr, "{root}/site/a.gif"},
                      FileNameCase{"UrlSyntaxEscaped", "site/50%20#1?.gif", nullptr,
                                   "{root}/site/50%2520%231%3F.gif"},
                      FileNameCase{"BackslashAndTab", "site/a\\b\tc.gif", nullptr,
                                   "{root}/site/a%5Cb%09c.gif"},
                      FileNameCase{"TrailingBlank", "site/a.gif ", nullptr, "{root}/site/a.gif%20"},
                      FileNameCase{"NonAsciiKept", "site/caf\xC3\xA9.gif", nullptr,
                                   "{root}/site/caf\xC3\xA9.gif"},
                      FileNameCase{"InThePageFolder", "site/a.gif", "site", "a.gif"},
                      FileNameCase{"BelowThePageFolder", "site/sub/b.gif", "site", "sub/b.gif"},
                      FileNameCase{"AboveThePageFolder", "up.gif", "site", "../up.gif"},
                      FileNameCase{"BesideThePageFolder", "other/d.gif", "site", "../other/d.gif"},
                      FileNameCase{"ColonThatWouldBeAScheme", "site/x:y.gif", "site", "./x:y.gif"}),
    CaseName());

} // namespace

namespace {

// Rows from files hold the absolute address AddressOfFile gave them; the page
// gets each file's address relative to its folder, and typed texts unchanged,
// even one that reads like a file's absolute address.
TEST(PageImageTexts, MakesRowsFromFilesRelativeAndLeavesTypedTextsAlone) {
    const SiteTree site;
    const char* const files[] = {
        "site/a.gif",   "site/sub/my pic #1?.gif", "up.gif",           "other/50%25 off.gif",
        "site/x:y.gif", "site/caf\xC3\xA9 .gif",   "site/a\\b\tc.gif",
    };
    QByteArrayList listed = {"/folder/myimage.gif"};
    QList<qsizetype> fileRows;
    QList<QString> paths;
    for (const char* file : files) {
        paths.append(site.Root() + u'/' + QString::fromUtf8(file));
        site.Create(QString::fromUtf8(file));
        // The row's index is taken before the append, so the seven file rows are rows 1 to 7 after
        // the typed row 0.
        fileRows.append(listed.size());
        listed.append(AddressOfFile(paths.constLast()).toUtf8());
    }
    // The typed row after them reads exactly like row 1's absolute address, yet it must stay
    // absolute because it is not marked as a file row.
    const QByteArray typedAbsolute = AddressOfFile(paths.constFirst()).toUtf8();
    listed.append(typedAbsolute);

    const QByteArrayList page(PageImageTexts(ImageTexts(listed), fileRows, site.PagePath()));

    ASSERT_EQ(page.size(), listed.size());
    EXPECT_EQ(page.constFirst(), "/folder/myimage.gif");
    EXPECT_EQ(page.constLast(), typedAbsolute);
    for (qsizetype at = 0; at < fileRows.size(); ++at) {
        SCOPED_TRACE(files[at]);
        const QByteArray& text = page.at(fileRows.at(at));
        // Each file row must equal the file's address relative to the page folder, be relative
        // rather than absolute, and still resolve to the same file from the page.
        EXPECT_EQ(text, AddressOfFile(paths.at(at), site.Root() + u"/site"_s).toUtf8());
        EXPECT_FALSE(text.startsWith('/'));
        const ImageLocation location = LocateImage(text, site.PagePath());
        EXPECT_EQ(location.kind, ImageLocation::Kind::LocalFile);
        EXPECT_EQ(QFile::decodeName(location.path), paths.at(at));
    }
    // With no file rows, every text passes through unchanged.
    EXPECT_EQ(QByteArrayList(PageImageTexts(ImageTexts(listed), {}, site.PagePath())), listed);
}

} // namespace
