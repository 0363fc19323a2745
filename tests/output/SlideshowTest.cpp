/*
 * Tests the checks run on a slideshow before a page is built. CheckImages gives at most one
 * refusal, the first fault of the image list, while CheckLook and CheckSlideshow gather every
 * fault into a list. A SlideshowRefusal pairs a Refusal code with a place, an image index or a
 * setting place, which these cases give only where the fault belongs to one image or setting.
 * CheckSlideshow reports faults of the look before those of the images, and those of the images
 * before the delay's.
 */
#include "Slideshow.h"

#include "CaseName.h"
#include "ImageLimit.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// One image list and the refusal CheckImages should give, or none.
struct ImagesCase {
    const char* name;
    ImageTexts images;
    std::optional<SlideshowRefusal> expected;
};

class CheckImagesTest : public ::testing::TestWithParam<ImagesCase> {};

TEST_P(CheckImagesTest, RefusesTheFirstFault) {
    EXPECT_EQ(CheckImages(GetParam().images), GetParam().expected);
}

// count - 1 copies of "a.gif" and then last, so last sits at index count - 1; with kMaxImages + 1
// images it is at index kMaxImages, the place the empty-text case expects.
ImageTexts Many(int count, const QByteArray& last) {
    QByteArrayList images(count - 1, "a.gif");
    images.append(last);
    return ImageTexts(images);
}

INSTANTIATE_TEST_SUITE_P(
    Images, CheckImagesTest,
    ::testing::Values(
        ImagesCase{"None", {}, SlideshowRefusal{Refusal::NeedTwo}},
        ImagesCase{"One", {"a.gif"}, SlideshowRefusal{Refusal::NeedTwo}},
        ImagesCase{"Two", {"a.gif", "../b.gif"}, std::nullopt},
        ImagesCase{"EmptyText", {"a.gif", "", "c.gif"}, SlideshowRefusal{Refusal::NeedImage, 1}},
        ImagesCase{
            "LineFeed", {"a.gif", "b\n.gif"}, SlideshowRefusal{Refusal::ImageHoldsLineBreak, 1}},
        ImagesCase{"CarriageReturn",
                   {"a\r.gif", "b.gif"},
                   SlideshowRefusal{Refusal::ImageHoldsLineBreak, 0}},
        ImagesCase{"AtTheLimit", Many(kMaxImages, "z.gif"), std::nullopt},
        ImagesCase{"OverTheLimit", Many(kMaxImages + 1, "z.gif"),
                   SlideshowRefusal{Refusal::TooManyImages}},
        // A bad text is told before the length of the list.
        ImagesCase{"OverTheLimitWithAnEmptyText", Many(kMaxImages + 1, ""),
                   SlideshowRefusal{Refusal::NeedImage, kMaxImages}}),
    CaseName());

// Every size setting gets "0.3cm" and every other setting "navy", values the check accepts, so
// each test spoils only the places it names.
StyleSettings FilledLook() {
    StyleSettings look;
    for (int place = 0; place < kStyleSettingCount; ++place)
        look[place] = kStyleSettings.at(place).kind == SettingKind::Size ? "0.3cm" : "navy";
    return look;
}

TEST(CheckLook, AFilledLookPasses) {
    EXPECT_TRUE(CheckLook(FilledLook()).isEmpty());
}

// Every fault, in the order of the settings, so a front end can tell them its own way.
TEST(CheckLook, TellsEveryFaultInTheOrderOfTheSettings) {
    StyleSettings look = FilledLook();
    const int font = StyleSettingPlace("font-color");
    const int tableLeft = StyleSettingPlace("table-border-left-size");
    const int tdTop = StyleSettingPlace("td-border-top-color");
    const int select = StyleSettingPlace("select-background");
    // A trailing semicolon, a size off the offered list, an empty value and an unclosed bracket
    // each raise a different refusal.
    look[font] = "red;";
    look[tableLeft] = "7px";
    look[tdTop].clear();
    look[select] = "rgb(1, 2, 3";
    const QList<SlideshowRefusal> expected = {{Refusal::SizeNotOffered, tableLeft},
                                              {Refusal::FillAll, tdTop},
                                              {Refusal::ColorBreaksStyle, font},
                                              {Refusal::ColorBreaksStyle, select}};
    EXPECT_EQ(CheckLook(look), expected);
}

// A size is never a colour and a colour never a size.
TEST(CheckLook, EachKindTakesOnlyItsOwnValues) {
    StyleSettings look;
    for (int place = 0; place < kStyleSettingCount; ++place)
        look[place] = kStyleSettings.at(place).kind == SettingKind::Size ? "navy" : "0.3cm";
    const QList<SlideshowRefusal> refusals = CheckLook(look);
    // Exactly eight refusals, each SizeNotOffered; the count pins how many of the swapped values
    // are turned down.
    ASSERT_EQ(refusals.size(), 8);
    for (const SlideshowRefusal& refusal : refusals)
        EXPECT_EQ(refusal.code, Refusal::SizeNotOffered);
}

TEST(CheckSlideshow, TellsTheLookThenTheImagesThenTheDelay) {
    Slideshow slideshow{{"a.gif"}, "fast", FilledLook()};
    // Empties the first setting, giving FillAll at place 0, while a single image and the non-digit
    // delay "fast" raise the other two refusals.
    slideshow.look.value()[0].clear();
    const QList<SlideshowRefusal> expected = {
        {Refusal::FillAll, 0}, {Refusal::NeedTwo}, {Refusal::DelayNotDigits}};
    EXPECT_EQ(CheckSlideshow(slideshow), expected);

    // Two images, an all-digit delay and no look at all give no refusal.
    slideshow = {{"a.gif", "b.gif"}, "500", std::nullopt};
    EXPECT_TRUE(CheckSlideshow(slideshow).isEmpty());
}

} // namespace
