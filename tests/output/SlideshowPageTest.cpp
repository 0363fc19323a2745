/*
 * Checks the slideshow page builder byte for byte against a worked example made of fixed parts: a
 * style block, a script block, a body and a tail. The automatic look uses the default style text
 * as loaded, and the custom look first fills the custom style with kCustomValues through
 * FormatText. ScriptFor derives the expected script for any image list by patching the worked
 * script, and AutomaticPage joins the parts. The parameterised cases then check how each image
 * text is quoted and escaped inside the script's array.
 */
#include "SlideshowPage.h"

#include "CaseName.h"
#include "ExpectedPageTexts.h"
#include "Format.h"
#include "PageTexts.h"

#include <gtest/gtest.h>

namespace {

// Two images, the second reached by a relative path; the literal array, the counts and the last
// index that ScriptFor patches are written for these two.
const QByteArrayList kWorkedExampleImages = {"myimage.gif", "../../myimage.gif"};

// The worked example's script block with another array, count and delay put in.
QByteArray ScriptFor(const QByteArray& array, int count, const QByteArray& delay) {
    // Each replace changes every match in the copy, and the patterns do not overlap, so their
    // order does not matter.
    const QByteArray n = QByteArray::number(count);
    QByteArray script(kWorkedExampleScript);
    script.replace("new Array ('myimage.gif','../../myimage.gif')", "new Array (" + array + ")");
    script.replace("cnt < 2", "cnt < " + n);
    script.replace("cnt == 2", "cnt == " + n);
    // The last index is count - 1: with two images se[1] stays as it is, and with none it becomes
    // se[-1], as the empty case expects.
    script.replace("se[1]", "se[" + QByteArray::number(count - 1) + "]");
    script.replace("setTimeout(limg, 2000)", "setTimeout(limg, " + delay + ")");
    return script;
}

// The page as the automatic look gives it: default style, script, body and tail, with nothing
// between them.
QByteArray AutomaticPage(const QByteArray& script) {
    return kExpectedStyleDefault + script + kExpectedBody + kExpectedTail;
}

TEST(SlideshowPage, WorkedExampleAutomaticLookIsOneLineOf2082Bytes) {
    const QByteArray script(kWorkedExampleScript);
    // The total 2082 is pinned as a sum of four parts, 739 of them the script, so a change to any
    // part fails here before the whole pages are compared.
    ASSERT_EQ(script.size(), 739);
    const QByteArray expected = AutomaticPage(script);
    ASSERT_EQ(expected.size(), 293 + 739 + 1024 + 26);

    const QByteArray page = BuildSlideshowPage(ImageTexts(kWorkedExampleImages), kAutomaticDelay,
                                               LoadPageText(IDS_HTML_STYLE_DEFAULT));
    EXPECT_EQ(page.size(), 2082);
    EXPECT_EQ(page, expected);
    // The automatic page holds no line break of either kind.
    EXPECT_FALSE(page.contains('\n'));
    EXPECT_FALSE(page.contains('\r'));
}

TEST(SlideshowPage, WorkedExampleCustomLookHasOneLineFeedAfterTheStyle) {
    QList<FormatArg> values;
    for (const char* value : kCustomValues)
        values.append(QByteArray(value));
    // Fills the custom style's slots with kCustomValues, in order.
    const QByteArray style = FormatText(LoadPageText(IDS_HTML_STYLE_CUSTOM), values);

    // The delay "2000" is the one the worked script already holds, so that script is expected
    // unchanged.
    const QByteArray page = BuildSlideshowPage(ImageTexts(kWorkedExampleImages), "2000", style);
    EXPECT_EQ(page, kFilledCustomStyle + QByteArray(kWorkedExampleScript) + kExpectedBody +
                        kExpectedTail);
    EXPECT_EQ(page.count('\n'), 1);
    // sizeof "</STYLE>" counts the closing NUL, so 9 - 1 = 8, the tag's length: the only line feed
    // must be the byte right after the tag.
    EXPECT_EQ(page.indexOf('\n'), page.indexOf("</STYLE>") + qsizetype(sizeof "</STYLE>") - 1);
}

TEST(SlideshowPage, NoImagesIsThirtyTwoBytesShorterThanTheWorkedExample) {
    const QByteArray style = LoadPageText(IDS_HTML_STYLE_DEFAULT);
    const QByteArray page = BuildSlideshowPage({}, kAutomaticDelay, style);
    // With no images the array loses 33 bytes ('myimage.gif' is 13, the comma 1,
    // '../../myimage.gif' 19), while se[1] grows to se[-1] by one byte: 33 - 1 = 32 shorter.
    EXPECT_EQ(page.size(),
              BuildSlideshowPage(ImageTexts(kWorkedExampleImages), kAutomaticDelay, style).size() -
                  32);
    EXPECT_TRUE(page.contains("se = new Array ();"));
    EXPECT_TRUE(page.contains("function pLast(){inm.src =se[-1];"));
}

// One image list and the text expected between the parentheses of the script's new Array.
struct ArrayCase {
    const char* name;
    QByteArrayList images;
    QByteArray array;
};

class SlideshowArrayTest : public ::testing::TestWithParam<ArrayCase> {};

TEST_P(SlideshowArrayTest, FillsArrayAndCounts) {
    const ArrayCase& c = GetParam();
    // Passes the expected default style text directly rather than loading it; the count and last
    // index must follow the list's size.
    const QByteArray page = BuildSlideshowPage(ImageTexts(c.images), kAutomaticDelay,
                                               QByteArray(kExpectedStyleDefault));
    EXPECT_EQ(page, AutomaticPage(ScriptFor(c.array, int(c.images.size()), kAutomaticDelay)));
}

INSTANTIATE_TEST_SUITE_P(
    Images, SlideshowArrayTest,
    ::testing::Values(
        ArrayCase{"None", {}, ""}, ArrayCase{"One", {"only.gif"}, "'only.gif'"},
        ArrayCase{"WorkedExample", kWorkedExampleImages, "'myimage.gif','../../myimage.gif'"},
        ArrayCase{"PercentSigns", {"100%.gif", "%s%i.gif"}, "'100%.gif','%s%i.gif'"},
        ArrayCase{"Blanks", {" my image .gif", "   "}, "' my image .gif','   '"},
        ArrayCase{"QuoteAndBackslash", {"it's.gif", "a\\b.gif"}, "'it\\'s.gif','a\\\\b.gif'"},
        // A leading byte-order mark is a character like any other.
        ArrayCase{"ByteOrderMarkFirst",
                  {"\xef\xbb\xbf"
                   "a.gif",
                   "b.gif"},
                  "'\\uFEFFa.gif','b.gif'"},
        ArrayCase{"ScriptEndAndNonAscii", {"</SCRIPT>\xc3\xa9.gif"}, "'\\x3C/SCRIPT>\\u00E9.gif'"}),
    CaseName());

} // namespace
