#include "ResponsivePage.h"

#include "CaseName.h"
#include "PageTexts.h"
#include "SlideSpeeds.h"
#include "SlideshowPage.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const ImageTexts kTwoImages = {"one.png", "two.png"};

// Every setting its own value: the place's number, as a colour or a size.
StyleSettings NumberedSettings() {
    StyleSettings settings;
    for (int place = 0; place < kStyleSettingCount; ++place) {
        settings[place] = kStyleSettings.at(place).kind == SettingKind::Size
                              ? QByteArray::number(place + 1) + "px"
                              : "#" + QByteArray::number(100000 + place);
    }
    return settings;
}

// The text between two marks, the first of each.
QByteArray Between(const QByteArray& page, const QByteArray& from, const QByteArray& to) {
    const qsizetype start = page.indexOf(from);
    const qsizetype end = page.indexOf(to, start + from.size());
    if (start < 0 || end < 0)
        return "(missing)";
    return page.mid(start + from.size(), end - start - from.size());
}

// The look: the last rule of the style, so that it wins over every default.
QByteArray Look(const QByteArray& page) {
    const qsizetype end = page.indexOf("</style>");
    const qsizetype start = page.lastIndexOf(":root {", end);
    return page.mid(start, end - start);
}

QByteArray ImageList(const QByteArray& page) {
    return Between(page, "const pictures = [", "];\nconst delay = ");
}

// The page outside its one style and one script: the markup alone.
QByteArray Markup(const QByteArray& page) {
    QByteArray markup = page;
    for (const auto& [open, close] :
         {std::pair{"<style>", "</style>"}, {"<script>", "</script>"}}) {
        const qsizetype start = markup.indexOf(open);
        markup.remove(start, markup.indexOf(close) - start);
    }
    return markup;
}

// In both looks: a standards-mode page in English whose style and script are
// its own, with no attribute that a strict Content Security Policy refuses
// (event handlers, style) and none that asks for anything (the pictures are
// asked for by the script).
TEST(ResponsivePage, IsOneSelfContainedStandardsPageWithoutInlineHandlers) {
    for (const std::optional<StyleSettings>& look :
         {std::optional<StyleSettings>(), std::optional(NumberedSettings())}) {
        const QByteArray page = BuildResponsivePage(kTwoImages, kAutomaticDelay, look);
        EXPECT_TRUE(page.startsWith("<!DOCTYPE html>\n<html lang=\"en\">\n"));
        // Browsers look for the encoding in the first 1024 bytes only.
        EXPECT_LT(page.indexOf("<meta charset=\"utf-8\">"), 1024);
        EXPECT_TRUE(page.contains(
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"));
        EXPECT_EQ(page.count("<style>"), 1);
        EXPECT_EQ(page.count("<script>"), 1);
        EXPECT_EQ(page.toLower().count("<script"), 1);

        const QByteArray markup = Markup(page);
        QStringList attributes;
        static const QRegularExpression tag(u"<[a-z][a-z0-9]*((?:\\s+[^>]*)?)>"_s);
        static const QRegularExpression attribute(u"\\s([a-z-]+)(?==|\\s|$)"_s);
        for (const auto& found : tag.globalMatch(QString::fromLatin1(markup))) {
            for (const auto& name : attribute.globalMatch(found.captured(1)))
                attributes.append(name.captured(1));
        }
        EXPECT_TRUE(attributes.contains(u"aria-label"_s)) << "the attributes were not read";
        for (const QString& name : attributes) {
            EXPECT_FALSE(name.startsWith(u"on"_s)) << name.toStdString();
            for (const char* asking : {"style", "src", "href", "srcset", "action"})
                EXPECT_NE(name, QLatin1String(asking));
        }
        EXPECT_FALSE(markup.contains("<link"));
        EXPECT_FALSE(page.contains("url("));
        EXPECT_FALSE(page.contains("@import"));
    }
}

struct ListCase {
    const char* name;
    QByteArrayList images;
    QByteArray list;
};

class ResponsiveListTest : public ::testing::TestWithParam<ListCase> {};

// Hostile texts stand in the script exactly as in the classic page's array,
// with nothing that can end the script, and the page stays ASCII whatever
// bytes the texts hold.
TEST_P(ResponsiveListTest, EscapesTheTextsAsTheClassicPageDoes) {
    const ListCase& c = GetParam();
    const ImageTexts images(c.images);
    const QByteArray page = BuildResponsivePage(images, kAutomaticDelay, std::nullopt);
    EXPECT_EQ(ImageList(page), c.list);
    const QByteArray classic =
        BuildSlideshowPage(images, kAutomaticDelay, LoadPageText(IDS_HTML_STYLE_DEFAULT));
    EXPECT_EQ(Between(classic, "new Array (", ");function limg()"), c.list);

    EXPECT_EQ(page.toLower().count("</script"), 1);
    EXPECT_FALSE(page.contains("<!--"));
    for (const char byte : page)
        ASSERT_GE(static_cast<signed char>(byte), 0) << "a byte beyond ASCII";
}

INSTANTIATE_TEST_SUITE_P(
    Images, ResponsiveListTest,
    ::testing::Values(
        ListCase{"None", {}, ""},
        ListCase{"Plain", {"a.png", "dir/b c.jpg"}, "'a.png','dir/b c.jpg'"},
        ListCase{"ScriptEndsInAnyCase",
                 {"</script>", "</SCRIPT >", "<!--<script>"},
                 "'\\x3C/script>','\\x3C/SCRIPT >','\\x3C!--\\x3Cscript>'"},
        ListCase{"QuotesAndBackslashes",
                 {"it's", "say \"hi\"", "a\\b", "\\'"},
                 "'it\\'s','say \"hi\"','a\\\\b','\\\\\\''"},
        ListCase{"ListAndStatementEnds", {"];alert(1);//", "`${x}`"}, "'];alert(1);//','`${x}`'"},
        ListCase{"LineSeparatorsAndControls",
                 {"a\xE2\x80\xA8"
                  "b\xE2\x80\xA9"
                  "c",
                  "tab\there\x01"},
                 "'a\\u2028b\\u2029c','tab\\u0009here\\u0001'"},
        // A byte that starts no UTF-8 character is its Latin-1 one.
        ListCase{"NotUtf8", {"caf\xE9.png", "\xFF\xFE"}, "'caf\\u00E9.png','\\u00FF\\u00FE'"},
        ListCase{"BeyondTheFirstPlane", {"\xF0\x9F\x98\x80"}, "'\\uD83D\\uDE00'"}),
    CaseName());

// Each setting in the custom property named after it, each property used by
// the style sheet; the automatic look fills the same properties with the
// classic automatic colours.
TEST(ResponsivePage, CarriesEachSettingIntoItsCustomProperty) {
    const StyleSettings settings = NumberedSettings();
    const QByteArray custom = BuildResponsivePage(kTwoImages, kAutomaticDelay, settings);
    const QByteArray automatic = BuildResponsivePage(kTwoImages, kAutomaticDelay, std::nullopt);
    const QByteArray customLook = Look(custom);
    const QByteArray automaticLook = Look(automatic);
    for (int place = 0; place < kStyleSettingCount; ++place) {
        const QByteArray property = QByteArray("--") + kStyleSettings.at(place).name;
        SCOPED_TRACE(property.toStdString());
        EXPECT_EQ(customLook.count(property + ":"), 1);
        EXPECT_TRUE(customLook.contains("  " + property + ": " + settings[place] + ";\n"));
        EXPECT_EQ(automaticLook.count(property + ":"), 1);
        EXPECT_TRUE(custom.contains("var(" + property + ")"));
    }
    for (const char* classic : {"--table-background: pink;", "--td-background: lightpink;",
                                "--font-color: hotpink;", "--select-background: lightyellow;"})
        EXPECT_TRUE(automaticLook.contains(classic)) << classic;
    EXPECT_EQ(Markup(custom), Markup(automatic));
}

struct DelayCase {
    const char* name;
    QByteArray delay;
    QByteArray inScript;
};

class ResponsiveDelayTest : public ::testing::TestWithParam<DelayCase> {};

TEST_P(ResponsiveDelayTest, GivesTheScriptANumberItAccepts) {
    const QByteArray page = BuildResponsivePage(kTwoImages, GetParam().delay, std::nullopt);
    EXPECT_EQ(Between(page, "];\nconst delay = ", ";\n"), GetParam().inScript);
}

INSTANTIATE_TEST_SUITE_P(
    Delays, ResponsiveDelayTest,
    ::testing::Values(DelayCase{"Automatic", kAutomaticDelay, "2000"},
                      DelayCase{"VerySlow", kSlideSpeeds.at(0).delay, "4000"},
                      DelayCase{"VeryFast", kSlideSpeeds.at(4).delay, "500"},
                      // Strict mode refuses a number with a leading zero.
                      DelayCase{"LeadingZeros", "000300", "300"}, DelayCase{"Zero", "000", "0"},
                      DelayCase{"Longest", "2147483647", "2147483647"},
                      DelayCase{"PastTheLongest", "2147483648", "2147483647"},
                      DelayCase{"ManyDigits", "99999999999999999999", "2147483647"},
                      DelayCase{"LongButSmall", "0000000000001", "1"},
                      DelayCase{"NotDigits", "1e3", "2000"}, DelayCase{"Empty", "", "2000"}),
    CaseName());

} // namespace
