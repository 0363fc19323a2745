#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <stdexcept>
#include <string_view>

// One setting of the custom look.
struct StyleSettingRow {
    const char* name; // where people type it: "table-border-left-size"
    enum class Kind { Color, Size } kind;
    // The words on the border page that name it: its group (empty for the two
    // above the groups) and its row.
    const char* group;
    const char* label;
    // The numbers of its controls on the border page: the colour box or size
    // list, and the "..." button that fills a colour box (0 for a size).
    int box;
    int picker;
};

using SettingKind = StyleSettingRow::Kind;

// The twenty settings in the order in which the custom style text takes them:
// a setting's place here is its place in the style.
inline constexpr std::array<StyleSettingRow, 20> kStyleSettings = {{
    {"table-background", SettingKind::Color, QT_TRANSLATE_NOOP("Kinetara", "TABLE setting:"),
     QT_TRANSLATE_NOOP("Kinetara", "background-color:"), 1055, 1078},
    {"table-border-left-size", SettingKind::Size, QT_TRANSLATE_NOOP("Kinetara", "TABLE setting:"),
     QT_TRANSLATE_NOOP("Kinetara", "border-left:"), 1035, 0},
    {"table-border-left-color", SettingKind::Color, QT_TRANSLATE_NOOP("Kinetara", "TABLE setting:"),
     QT_TRANSLATE_NOOP("Kinetara", "border-left:"), 1056, 1070},
    {"table-border-right-size", SettingKind::Size, QT_TRANSLATE_NOOP("Kinetara", "TABLE setting:"),
     QT_TRANSLATE_NOOP("Kinetara", "border-right:"), 1040, 0},
    {"table-border-right-color", SettingKind::Color,
     QT_TRANSLATE_NOOP("Kinetara", "TABLE setting:"),
     QT_TRANSLATE_NOOP("Kinetara", "border-right:"), 1059, 1072},
    {"table-border-bottom-size", SettingKind::Size, QT_TRANSLATE_NOOP("Kinetara", "TABLE setting:"),
     QT_TRANSLATE_NOOP("Kinetara", "border-bottom:"), 1042, 0},
    {"table-border-bottom-color", SettingKind::Color,
     QT_TRANSLATE_NOOP("Kinetara", "TABLE setting:"),
     QT_TRANSLATE_NOOP("Kinetara", "border-bottom:"), 1060, 1073},
    {"table-border-top-size", SettingKind::Size, QT_TRANSLATE_NOOP("Kinetara", "TABLE setting:"),
     QT_TRANSLATE_NOOP("Kinetara", "border-top:"), 1038, 0},
    {"table-border-top-color", SettingKind::Color, QT_TRANSLATE_NOOP("Kinetara", "TABLE setting:"),
     QT_TRANSLATE_NOOP("Kinetara", "border-top:"), 1058, 1071},
    {"td-background", SettingKind::Color, QT_TRANSLATE_NOOP("Kinetara", "TD setting:"),
     QT_TRANSLATE_NOOP("Kinetara", "background-color:"), 1057, 1079},
    {"td-border-left-size", SettingKind::Size, QT_TRANSLATE_NOOP("Kinetara", "TD setting:"),
     QT_TRANSLATE_NOOP("Kinetara", "border-left:"), 1045, 0},
    {"td-border-left-color", SettingKind::Color, QT_TRANSLATE_NOOP("Kinetara", "TD setting:"),
     QT_TRANSLATE_NOOP("Kinetara", "border-left:"), 1061, 1074},
    {"td-border-right-size", SettingKind::Size, QT_TRANSLATE_NOOP("Kinetara", "TD setting:"),
     QT_TRANSLATE_NOOP("Kinetara", "border-right:"), 1050, 0},
    {"td-border-right-color", SettingKind::Color, QT_TRANSLATE_NOOP("Kinetara", "TD setting:"),
     QT_TRANSLATE_NOOP("Kinetara", "border-right:"), 1063, 1076},
    {"td-border-bottom-size", SettingKind::Size, QT_TRANSLATE_NOOP("Kinetara", "TD setting:"),
     QT_TRANSLATE_NOOP("Kinetara", "border-bottom:"), 1052, 0},
    {"td-border-bottom-color", SettingKind::Color, QT_TRANSLATE_NOOP("Kinetara", "TD setting:"),
     QT_TRANSLATE_NOOP("Kinetara", "border-bottom:"), 1064, 1077},
    {"td-border-top-size", SettingKind::Size, QT_TRANSLATE_NOOP("Kinetara", "TD setting:"),
     QT_TRANSLATE_NOOP("Kinetara", "border-top:"), 1048, 0},
    {"td-border-top-color", SettingKind::Color, QT_TRANSLATE_NOOP("Kinetara", "TD setting:"),
     QT_TRANSLATE_NOOP("Kinetara", "border-top:"), 1062, 1075},
    {"font-color", SettingKind::Color, "", QT_TRANSLATE_NOOP("Kinetara", "Font color:"), 1003,
     1069},
    {"select-background", SettingKind::Color, "",
     QT_TRANSLATE_NOOP("Kinetara", "Select box background-color:"), 1067, 1068},
}};
inline constexpr int kStyleSettingCount = static_cast<int>(kStyleSettings.size());

// The place of the setting with this name, or -1.
constexpr int StyleSettingPlace(std::string_view name) {
    for (int place = 0; place < kStyleSettingCount; ++place) {
        if (name == kStyleSettings.at(place).name)
            return place;
    }
    return -1;
}

// The setting with this name; a name that is none fails to compile where the
// name is a constant.
constexpr const StyleSettingRow& StyleSettingNamed(std::string_view name) {
    const int place = StyleSettingPlace(name);
    return place >= 0 ? kStyleSettings.at(place) : throw std::invalid_argument("no such setting");
}

// The border widths a size setting may take.
inline constexpr std::array<const char*, 10> kBorderSizes = {
    "0.1cm", "0.2cm", "0.3cm", "0.4cm", "0.5cm", "0.6cm", "0.7cm", "0.8cm", "0.9cm", "1cm"};

// Whether a size setting may take this value.
bool IsBorderSize(const QByteArray& value);
// The sizes, in order, separated by blanks: for people to read.
QByteArray BorderSizesText();

// The value of each setting, by its place.
class StyleSettings {
  public:
    QByteArray& operator[](int place) { return m_values.at(static_cast<std::size_t>(place)); }
    const QByteArray& operator[](int place) const {
        return m_values.at(static_cast<std::size_t>(place));
    }

  private:
    std::array<QByteArray, kStyleSettingCount> m_values;
};

// The custom style block: the custom style text filled with the settings.
QByteArray BuildCustomStyle(const StyleSettings& settings);

// Whether a colour text would break out of its place in the custom style
// block: a character that ends the CSS value or the style element, a comment
// opener, or a bracket without its partner, each of which swallows the rules
// after it.
bool ColorBreaksOutOfStyle(const QByteArray& color);
