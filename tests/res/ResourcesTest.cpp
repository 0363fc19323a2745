#include "BorderPageIds.h"
#include "DialogTemplate.h"
#include "DialogTemplateList.h"
#include "ImageAddress.h"
#include "Images.h"
#include "Messages.h"
#include "SlideSpeeds.h"
#include "Strings.h"

#include <QImage>
#include <QTranslator>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

using namespace Qt::StringLiterals;

namespace {

bool ShowsPicture(const ControlTemplate& control) {
    const std::uint32_t type = control.style & SS_TYPEMASK;
    return control.controlClass == ControlClass::Static && (type == SS_ICON || type == SS_BITMAP);
}

TEST(DialogTemplates, EveryTemplateIsFoundWithUniqueIdsAndPicturesWhereNeeded) {
    std::set<int> templates;
    for (const DialogTemplate* dialog : AllDialogTemplates()) {
        SCOPED_TRACE(dialog->id);
        EXPECT_TRUE(templates.insert(dialog->id).second) << "duplicate template";
        EXPECT_EQ(FindDialogTemplate(dialog->id), dialog);
        std::set<int> seen;
        for (const ControlTemplate& control : dialog->controls) {
            SCOPED_TRACE(control.text);
            if (control.id != IDC_STATIC) {
                EXPECT_TRUE(seen.insert(control.id).second) << "duplicate id " << control.id;
            }
            EXPECT_EQ(ShowsPicture(control), control.image != 0);
        }
    }
    EXPECT_EQ(FindDialogTemplate(101), nullptr);
#define KINETARA_EXPECT_TEMPLATE_NUMBER(number) EXPECT_EQ(DialogTemplate##number().id, number);
    KINETARA_DIALOG_TEMPLATES(KINETARA_EXPECT_TEMPLATE_NUMBER)
#undef KINETARA_EXPECT_TEMPLATE_NUMBER
}

TEST(DialogTemplates, HexStylesOfBorderAndColorPagesAddUp) {
    const DialogTemplate* border = FindDialogTemplate(134);
    ASSERT_NE(border, nullptr);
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
        if (control.controlClass == ControlClass::Static &&
            QByteArray(control.text).startsWith(words))
            return true;
    }
    return false;
}

// The border page finds each setting's controls by the numbers in the settings'
// table, and names the setting with the words the page shows.
TEST(DialogTemplates, EverySettingHasItsControlsOnTheBorderPage) {
    const DialogTemplate* border = FindDialogTemplate(BorderPageIds::IDD);
    ASSERT_NE(border, nullptr);
    for (const StyleSettingRow& setting : kStyleSettings) {
        SCOPED_TRACE(setting.name);
        EXPECT_TRUE(ShowsWords(*border, setting.label));
        EXPECT_TRUE(ShowsWords(*border, setting.group));
        const ControlTemplate* box = FindControl(*border, setting.box);
        ASSERT_NE(box, nullptr);
        if (setting.kind == SettingKind::Size) {
            EXPECT_EQ(box->controlClass, ControlClass::ComboBox);
            EXPECT_EQ(setting.picker, 0);
            continue;
        }
        EXPECT_EQ(box->controlClass, ControlClass::Edit);
        const ControlTemplate* picker = FindControl(*border, setting.picker);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->controlClass, ControlClass::Button);
        EXPECT_STREQ(picker->text, "...");
        // The button stands just right of its box, on the same row.
        EXPECT_GT(picker->x, box->x + box->cx / 2);
        EXPECT_LT(std::abs(picker->y - box->y), box->cy);
    }
}

TEST(Strings, MessagesLoadCharacterForCharacter) {
    const struct {
        StringId id;
        const char* text;
    } messages[] = {
        {IDS_ABOUTBOX, "&About Kinetara..."},
        {IDS_FILL_ALL, "Please make sure that all text boxes are filled."},
        {IDS_NEED_TWO, "You need at least 2 items."},
        {IDS_NEED_PATH, "You must give the path and file name to save the file."},
        {IDS_CHOOSE_SPEED, "Please choose the speed. "},
        {IDS_NEED_IMAGE, "Please place the proper image file name."},
    };
    for (const auto& message : messages) {
        EXPECT_EQ(LoadString(message.id), QString::fromUtf8(message.text)) << message.id;
    }
}

// An address shortened for a question keeps its start and its file name (the
// end of a long one), and never splits a character made of two.
TEST(Messages, MissingImagesShortenLongAddressesInTheMiddle) {
    const QString ellipsis(QChar(0x2026));
    const QString pair = QString::fromUtf8("\xF0\x9F\x93\xB7"); // one character, two units
    struct Case {
        const char* what;
        QString address;
        QString named;
    };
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
        EXPECT_EQ(DescribeMissingImage(image),
                  MessageText(Message::ImageOnNoLocalFile).arg(c.address));
    }
}

// The texts marked where they stand, as lupdate cannot check the marks: each
// one a translation must know. (lupdate's own check covers the rest.)
TEST(Translations, EveryTemplateTextAndSpeedNameIsTranslated) {
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/translations/kinetara_de.qm")));
    std::vector<const char*> texts;
    for (const DialogTemplate* dialog : AllDialogTemplates()) {
        texts.push_back(dialog->caption);
        for (const ControlTemplate& control : dialog->controls)
            if (*control.text != '\0')
                texts.push_back(control.text);
    }
    for (const SlideSpeed& speed : kSlideSpeeds)
        texts.push_back(speed.label);
    for (const char* text : texts)
        EXPECT_FALSE(german.translate("Kinetara", text).isEmpty()) << text;
}

TEST(Images, IconAndBitmapLoadAtTheirSizes) {
    EXPECT_EQ(QImage(ImageResourcePath(IDI_MAINFRAME)).size(), QSize(32, 32));
    EXPECT_EQ(QImage(ImageResourcePath(IDB_BORDER_SAMPLE)).size(), QSize(282, 194));
    EXPECT_TRUE(ImageResourcePath(128).isEmpty());
}

} // namespace
