/*
 * Checks the compiled dialog templates and the tables built on them against each other and against
 * the resources. Templates are reached through AllDialogTemplates and FindDialogTemplate by id.
 * The tests check that ids are unique, that pictures are set exactly where the static style asks
 * for one, and that two pages have their exact style values. The border page's rows must find
 * their controls and shown words in its template. Other tests cover how DescribeMissingImage
 * shortens an address, whether each marked text has a German translation, and whether image
 * resources load at their sizes.
 */
#include "BorderPageRows.h"
#include "DialogTemplate.h"
#include "DialogTemplateList.h"
#include "ImageAddress.h"
#include "Images.h"
#include "Messages.h"
#include "SpeedPageIds.h"
#include "SpeedPageRows.h"

#include <QImage>
#include <QTranslator>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

using namespace Qt::StringLiterals;

namespace {

bool ShowsPicture(const ControlTemplate& control) {
    // The static type is a value in the low bits, not a set of flags. It is therefore masked and
    // compared for equality rather than tested bit by bit.
    const std::uint32_t type = control.style & SS_TYPEMASK;
    return control.controlClass == ControlClass::Static && (type == SS_ICON || type == SS_BITMAP);
}

TEST(DialogTemplates, EveryTemplateIsFoundWithUniqueIdsAndPicturesWhereNeeded) {
    std::set<int> templates;
    for (const DialogTemplate* dialog : AllDialogTemplates()) {
        SCOPED_TRACE(dialog->id);
        // The set catches two templates with one id. The lookup must return this same object, not
        // just one with an equal id.
        EXPECT_TRUE(templates.insert(dialog->id).second) << "duplicate template";
        EXPECT_EQ(FindDialogTemplate(dialog->id), dialog);
        std::set<int> seen;
        for (const ControlTemplate& control : dialog->controls) {
            SCOPED_TRACE(control.text);
            // IDC_STATIC may repeat within a template; any other id must be unique there.
            if (control.id != IDC_STATIC) {
                EXPECT_TRUE(seen.insert(control.id).second) << "duplicate id " << control.id;
            }
            // A control has an image exactly when it is a static icon or bitmap, so a picture is
            // never set on a control that cannot show it.
            EXPECT_EQ(ShowsPicture(control), control.image != 0);
        }
    }
    // No template answers to 101; the lookup must return null for an id it does not hold.
    EXPECT_EQ(FindDialogTemplate(101), nullptr);
// For each number in the list, the function named after it must return a template with that id, so
// names and ids stay in step.
#define KINETARA_EXPECT_TEMPLATE_NUMBER(number) EXPECT_EQ(DialogTemplate##number().id, number);
    KINETARA_DIALOG_TEMPLATES(KINETARA_EXPECT_TEMPLATE_NUMBER)
#undef KINETARA_EXPECT_TEMPLATE_NUMBER
}

TEST(DialogTemplates, HexStylesOfBorderAndColorPagesAddUp) {
    const DialogTemplate* border = FindDialogTemplate(134);
    ASSERT_NE(border, nullptr);
    // The control count is fixed, so the index 36 used below keeps pointing at the diagram.
    ASSERT_EQ(border->controls.size(), 58u);
    for (const ControlTemplate& control : border->controls) {
        SCOPED_TRACE(control.id);
        switch (control.controlClass) {
        case ControlClass::Edit:
            EXPECT_EQ(control.style, 0x50810080u);
            break;
        case ControlClass::Button:
            EXPECT_EQ(control.style, 0x50010000u);
            break;
        case ControlClass::ComboBox:
            EXPECT_EQ(control.style, 0x50210103u);
            break;
        case ControlClass::Static:
            // Static controls differ by whether they show image 138.
            EXPECT_EQ(control.style, control.image == 138 ? 0x5000000Eu : 0x50020000u);
            break;
        default:
            ADD_FAILURE() << "unexpected control class";
        }
    }
    EXPECT_EQ(border->controls[36].id, BorderPageIds::IDC_DIAGRAM);
    EXPECT_EQ(border->controls[36].image, IDB_BORDER_SAMPLE);

    const DialogTemplate* color = FindDialogTemplate(143);
    ASSERT_NE(color, nullptr);
    ASSERT_EQ(color->controls.size(), 3u);
    EXPECT_EQ(color->controls[0].style, 0x50A10103u);
}

// Returns the first control with the id, or null when none has it. With IDC_STATIC, which repeats,
// the answer is only the first one.
const ControlTemplate* FindControl(const DialogTemplate& dialog, int id) {
    for (const ControlTemplate& control : dialog.controls) {
        if (control.id == id)
            return &control;
    }
    return nullptr;
}

// Whether the template shows a text that starts with these words.
bool ShowsWords(const DialogTemplate& dialog, const char* words) {
    for (const ControlTemplate& control : dialog.controls) {
        // Only static controls count, and the match is on the start of the text, so longer shown
        // labels still match the row's words.
        if (control.controlClass == ControlClass::Static &&
            QByteArray(control.text).startsWith(words))
            return true;
    }
    return false;
}

// The border page finds each setting's controls by the numbers in its rows,
// and names the setting with the words the page shows.
TEST(DialogTemplates, EverySettingHasItsControlsOnTheBorderPage) {
    const DialogTemplate* border = FindDialogTemplate(BorderPageIds::IDD);
    ASSERT_NE(border, nullptr);
    for (int place = 0; place < kStyleSettingCount; ++place) {
        // at() throws rather than reading past a table shorter than kStyleSettingCount.
        const BorderPageRow& row = kBorderPageRows.at(place);
        SCOPED_TRACE(row.setting);
        EXPECT_TRUE(ShowsWords(*border, row.label));
        EXPECT_TRUE(ShowsWords(*border, row.group));
        const ControlTemplate* box = FindControl(*border, row.box);
        ASSERT_NE(box, nullptr);
        // Size settings use a combo box and have no picker, which the row marks with 0. Every
        // other setting has an edit box and a "..." button.
        if (kStyleSettings.at(place).kind == SettingKind::Size) {
            EXPECT_EQ(box->controlClass, ControlClass::ComboBox);
            EXPECT_EQ(row.picker, 0);
            continue;
        }
        EXPECT_EQ(box->controlClass, ControlClass::Edit);
        const ControlTemplate* picker = FindControl(*border, row.picker);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->controlClass, ControlClass::Button);
        EXPECT_STREQ(picker->text, "...");
        // The button stands just right of its box, on the same row.
        EXPECT_GT(picker->x, box->x + box->cx / 2);
        EXPECT_LT(std::abs(picker->y - box->y), box->cy);
    }
}

// An address shortened for a question keeps its start and its file name (the
// end of a long one), and never splits a character made of two.
TEST(Messages, MissingImagesShortenLongAddressesInTheMiddle) {
    const QString ellipsis(QChar(0x2026));
    // The pair counts as two units toward the limit of 20.
    const QString pair = QString::fromUtf8("\xF0\x9F\x93\xB7"); // one character, two units
    struct Case {
        const char* what;
        QString address;
        QString named;
    };
    // With a limit of 20, the start, the ellipsis and the end fill 20 units: 9 + 1 + 10 in the
    // second case and 7 + 1 + 12 in the third. In the last two the kept part that would end or
    // begin inside the pair loses one unit, giving 19: 12 + 1 + 6 and 7 + 1 + 11.
    const Case cases[] = {
        {"short enough", u"a/b.gif"_s, u"a/b.gif"_s},
        {"long folders", u"start-"_s + QString(100, u'x') + u"/photo.gif"_s,
         u"start-xxx"_s + ellipsis + u"/photo.gif"_s},
        {"long file name", u"dir/"_s + QString(50, u'n') + u"-end.gif"_s,
         u"dir/nnn"_s + ellipsis + u"nnnn-end.gif"_s},
        {"a pair at the start's end", QString(12, u's') + pair + QString(30, u'x') + u"/p.gif"_s,
         QString(12, u's') + ellipsis + u"/p.gif"_s},
        {"a pair at the end's start", QString(30, u's') + u"/x"_s + pair + u"1234567.gif"_s,
         QString(7, u's') + ellipsis + u"1234567.gif"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MissingImage image{c.address.toUtf8(), {}, {}};
        EXPECT_EQ(DescribeMissingImage(image, 20),
                  MessageText(Message::ImageOnNoLocalFile).arg(c.named));
        // Without a limit the address is shown whole.
        EXPECT_EQ(DescribeMissingImage(image),
                  MessageText(Message::ImageOnNoLocalFile).arg(c.address));
    }
}

// The texts marked where they stand, as lupdate cannot check the marks: each
// one a translation must know. (lupdate's own check covers the rest.)
TEST(Translations, EveryTemplateTextAndSpeedNameIsTranslated) {
    QTranslator german;
    // The German catalogue is loaded from the application's resources; the test stops here if it
    // is absent.
    ASSERT_TRUE(german.load(QStringLiteral(":/translations/kinetara_de.qm")));
    std::vector<std::pair<const char*, const char*>> texts; // context, text
    for (const DialogTemplate* dialog : AllDialogTemplates()) {
        texts.emplace_back(dialog->context, dialog->caption);
        // Controls with no text are skipped, so only texts the dialog shows are required.
        for (const ControlTemplate& control : dialog->controls)
            if (*control.text != '\0')
                texts.emplace_back(dialog->context, control.text);
    }
    const char* const speedContext = FindDialogTemplate(SpeedPageIds::IDD)->context;
    // Speed rows are looked up in the speed page's context and border rows in the border page's,
    // matching how each page marks them.
    for (const SpeedPageRow& row : kSpeedPageRows)
        texts.emplace_back(speedContext, row.label);
    const char* const borderContext = FindDialogTemplate(BorderPageIds::IDD)->context;
    for (const BorderPageRow& row : kBorderPageRows) {
        texts.emplace_back(borderContext, row.label);
        if (*row.group != '\0')
            texts.emplace_back(borderContext, row.group);
    }
    for (const auto& [context, text] : texts)
        EXPECT_FALSE(german.translate(context, text).isEmpty()) << context << ": " << text;
}

TEST(Images, IconAndBitmapLoadAtTheirSizes) {
    EXPECT_EQ(QImage(ImageResourcePath(IDI_MAINFRAME)).size(), QSize(32, 32));
    EXPECT_EQ(QImage(ImageResourcePath(IDB_BORDER_SAMPLE)).size(), QSize(282, 194));
    // 128 names no image, so its path is empty.
    EXPECT_TRUE(ImageResourcePath(128).isEmpty());
}

} // namespace
