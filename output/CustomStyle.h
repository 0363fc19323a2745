#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <string_view>

// One setting of the custom look.
struct StyleSettingRow {
    const char* name; // where people type it: "table-border-left-size"
    enum class Kind { Color, Size } kind;
};

using SettingKind = StyleSettingRow::Kind;

// The twenty settings in the order in which the custom style text takes them:
// a setting's place here is its place in the style.
inline constexpr std::array<StyleSettingRow, 20> kStyleSettings = {{
    {"table-background", SettingKind::Color},
    {"table-border-left-size", SettingKind::Size},
    {"table-border-left-color", SettingKind::Color},
    {"table-border-right-size", SettingKind::Size},
    {"table-border-right-color", SettingKind::Color},
    {"table-border-bottom-size", SettingKind::Size},
    {"table-border-bottom-color", SettingKind::Color},
    {"table-border-top-size", SettingKind::Size},
    {"table-border-top-color", SettingKind::Color},
    {"td-background", SettingKind::Color},
    {"td-border-left-size", SettingKind::Size},
    {"td-border-left-color", SettingKind::Color},
    {"td-border-right-size", SettingKind::Size},
    {"td-border-right-color", SettingKind::Color},
    {"td-border-bottom-size", SettingKind::Size},
    {"td-border-bottom-color", SettingKind::Color},
    {"td-border-top-size", SettingKind::Size},
    {"td-border-top-color", SettingKind::Color},
    {"font-color", SettingKind::Color},
    {"select-background", SettingKind::Color},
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
