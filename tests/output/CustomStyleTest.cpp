/*
 * Checks the custom style builder and its settings table. Every setting written by name must give
 * the expected style text. Names must map to their places in kStyleSettings, with exactly the
 * names ending in "-size" marked as sizes. ColorBreaksOutOfStyle must refuse colour values that
 * could end a rule, block, comment or style element early, while accepting ordinary ones.
 */
#include "CustomStyle.h"

#include "ExpectedPageTexts.h"

#include <gtest/gtest.h>

namespace {

// Each setting named by hand, so the test does not lean on the table's order.
TEST(CustomStyle, EachSettingFillsItsOwnPlace) {
    const std::pair<const char*, const char*> values[] = {
        {"table-background", "lavender"},
        {"table-border-left-size", "0.1cm"},
        {"table-border-left-color", "navy"},
        {"table-border-right-size", "0.2cm"},
        {"table-border-right-color", "teal"},
        {"table-border-bottom-size", "0.3cm"},
        {"table-border-bottom-color", "olive"},
        {"table-border-top-size", "0.4cm"},
        {"table-border-top-color", "maroon"},
        {"td-background", "ivory"},
        {"td-border-left-size", "0.5cm"},
        {"td-border-left-color", "purple"},
        {"td-border-right-size", "0.6cm"},
        {"td-border-right-color", "silver"},
        {"td-border-bottom-size", "0.7cm"},
        {"td-border-bottom-color", "orchid"},
        {"td-border-top-size", "0.8cm"},
        {"td-border-top-color", "sienna"},
        {"font-color", "crimson"},
        {"select-background", "khaki"},
    };
    // StyleSettings is indexed by place, so each value lands where StyleSettingPlace puts its
    // name.
    StyleSettings settings;
    for (const auto& [setting, value] : values)
        settings[StyleSettingPlace(setting)] = value;
    EXPECT_EQ(BuildCustomStyle(settings), kFilledCustomStyle);
}

TEST(CustomStyle, NamesAndSizesAreTheOnesPeopleType) {
    EXPECT_EQ(StyleSettingPlace("table-background"), 0);
    EXPECT_EQ(StyleSettingPlace("td-border-top-color"), 17);
    EXPECT_EQ(StyleSettingPlace("select-background"), 19);
    // A name that is only a prefix of a real one does not match; -1 means unknown.
    EXPECT_EQ(StyleSettingPlace("select"), -1);
    int sizes = 0;
    for (const StyleSettingRow& setting : kStyleSettings) {
        const bool size = setting.kind == SettingKind::Size;
        sizes += size;
        EXPECT_EQ(size, QByteArray(setting.name).endsWith("-size")) << setting.name;
        // Each row's place must be its own index, so a repeated name would fail here: the lookup
        // would return the earlier row.
        EXPECT_EQ(StyleSettingPlace(setting.name), &setting - kStyleSettings.data())
            << setting.name;
    }
    // Eight sizes: left, right, bottom and top borders, for table and for td.
    EXPECT_EQ(sizes, 8);
}

struct ColorCase {
    const char* color;
    bool breaks;
};

class ColorRefusalTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorRefusalTest, RefusesWhatWouldSwallowLaterRules) {
    EXPECT_EQ(ColorBreaksOutOfStyle(GetParam().color), GetParam().breaks) << GetParam().color;
}

// Balanced brackets, slashes and plain words pass. A semicolon, a closing brace, "</STYLE>", a
// comment opener, an unbalanced or crossed bracket, or a line break is refused.
INSTANTIATE_TEST_SUITE_P(Colors, ColorRefusalTest,
                         ::testing::Values(ColorCase{"navy", false}, ColorCase{"#FF0000", false},
                                           ColorCase{"rgb(255, 0, 0)", false},
                                           ColorCase{"rgb(calc(1 + 2), 0, 0)", false},
                                           ColorCase{"a/b", false}, ColorCase{"red;", true},
                                           ColorCase{"}", true}, ColorCase{"</STYLE>", true},
                                           ColorCase{"red/*", true},
                                           ColorCase{"rgb(255, 0, 0", true},
                                           ColorCase{"[red", true}, ColorCase{")red(", true},
                                           ColorCase{"([)]", true}, ColorCase{"a\nb", true}));

} // namespace
