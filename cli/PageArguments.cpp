/*
 * Turns the command line's byte arguments into a PageArguments value, or into the first usage
 * error met, and builds the --help text from the same option table. ReadPageArguments walks the
 * arguments once. Plain words, and everything after "--", become image files. Options are looked
 * up in kOptions by long or short name, and take their value either attached to the argument or
 * from the next one. Each option then fills its field, checking speeds, page kinds, delays and
 * pixel counts against their tables and limits. --help and --version stop reading at once;
 * otherwise a missing --output is the last error looked for.
 */
#include "PageArguments.h"

#include "CustomStyle.h"
#include "Messages.h"
#include "SlideSpeeds.h"
#include "WebCopySettings.h"

#include <QStringList>
#include <algorithm>
#include <iterator>

namespace {

// Which option an argument names; ReadPageArguments switches on it to decide which field the value
// fills.
enum class Option {
    Output,
    Address,
    List,
    Speed,
    Delay,
    Set,
    StyleFile,
    Strict,
    Open,
    Page,
    WebCopies,
    Caption,
    Help,
    Version
};

// One row of kOptions, read by both the parser and PageHelpText. A non-null valueName both marks
// the option as taking a value and names that value in the help.
struct KnownOption {
    Option option;
    const char* longName;
    char shortName;        // 0 for none
    const char* valueName; // nullptr for a flag
    Message help;
};

// FindOption searches these rows in this order, and PageHelpText prints them in this order. Only
// output, help and version have a short name.
const KnownOption kOptions[] = {
    {Option::Output, "output", 'o', "PAGE", Message::OutputOptionHelp},
    {Option::Address, "address", 0, "TEXT", Message::AddressOptionHelp},
    {Option::List, "list", 0, "FILE", Message::ListOptionHelp},
    {Option::Speed, "speed", 0, "SPEED", Message::SpeedOptionHelp},
    {Option::Delay, "delay", 0, "MS", Message::DelayOptionHelp},
    {Option::Set, "set", 0, "NAME=VALUE", Message::SetOptionHelp},
    {Option::StyleFile, "style-file", 0, "FILE", Message::StyleFileOptionHelp},
    {Option::Strict, "strict", 0, nullptr, Message::StrictOptionHelp},
    {Option::Open, "open", 0, nullptr, Message::OpenOptionHelp},
    {Option::Page, "page", 0, "KIND", Message::PageOptionHelp},
    {Option::WebCopies, "web-copies", 0, "PIXELS", Message::WebCopiesOptionHelp},
    {Option::Caption, "caption", 0, "TEXT", Message::CaptionOptionHelp},
    {Option::Help, "help", 'h', nullptr, Message::HelpOptionHelp},
    {Option::Version, "version", 'v', nullptr, Message::VersionOptionHelp},
};

// The kinds of page, by the name --page takes.
const struct {
    const char* name;
    PageKind page;
} kPageKinds[] = {
    {"classic", PageKind::Classic},
    {"responsive", PageKind::Responsive},
};

// The names of a table's rows, as a usage error lists what may be given.
template <typename Rows> QString NamesOf(const Rows& rows) {
    QStringList names;
    for (const auto& row : rows)
        names.append(QString::fromLatin1(row.name));
    // For example, rows named classic and responsive give "classic, responsive".
    return names.join(u", ");
}

// Finds the delay of the speed whose name matches exactly. An unknown name gives nullopt, which
// the caller reports along with the known speed names.
std::optional<QByteArray> DelayOfSpeed(const QByteArray& name) {
    for (const SlideSpeed& speed : kSlideSpeeds) {
        if (name == speed.name)
            return QByteArray(speed.delay);
    }
    return std::nullopt;
}

// Matches an argument already cut down to its bare name, so "--output" and "-o" both find the
// output row. A row without a short name can only be matched by its long name.
const KnownOption* FindOption(const QByteArray& argument) {
    for (const KnownOption& known : kOptions) {
        if (argument == QByteArray("--") + known.longName ||
            (known.shortName && argument == QByteArray("-") + known.shortName))
            return &known;
    }
    return nullptr;
}

// Arguments are the shell's bytes, so messages decode them with the local 8-bit encoding.
QString Text(const QByteArray& bytes) {
    return QString::fromLocal8Bit(bytes);
}

} // namespace

PageArgumentsRead ReadPageArguments(const QByteArrayList& arguments) {
    PageArgumentsRead read;
    PageArguments& result = read.arguments;
    // Only one "--list -" is allowed; a second one is a usage error.
    bool standardInputTaken = false;
    bool optionsEnded = false;
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        QByteArray argument = arguments.at(at);
        // A lone "-" is not an option, so it is kept as an image file like any other word. Once
        // "--" was seen, nothing is an option.
        const bool isOption = !optionsEnded && argument.startsWith('-') && argument != "-";
        if (!isOption) {
            result.images.append({PageArguments::ImageSource::Kind::File, argument});
            continue;
        }
        // Only the first "--" ends option parsing, and it is itself dropped; any later "--" is
        // kept as an image file.
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // --name=value and -oVALUE carry their value in the same argument.
        std::optional<QByteArray> value;
        // Any "--" argument holding '=' is split there, so "--delay=500" becomes "--delay" with
        // value "500". A short option longer than two bytes, such as "-opage.html", becomes "-o"
        // with value "page.html". A bare "--output" gets no value here.
        if (const qsizetype equals = argument.indexOf('=');
            argument.startsWith("--") && equals > 0) {
            value = argument.mid(equals + 1);
            argument.truncate(equals);
        } else if (!argument.startsWith("--") && argument.size() > 2) {
            value = argument.mid(2);
            argument.truncate(2);
        }
        const KnownOption* known = FindOption(argument);
        // An unknown name, or a value glued to a flag (as in "--strict=yes" or "-hx"), is reported
        // using the argument as typed, not as cut.
        if (!known || (!known->valueName && value)) {
            read.usageError = MessageText(Message::UnknownOption).arg(Text(arguments.at(at)));
            return read;
        }
        if (known->valueName && !value) {
            // A value-taking option in last place has nothing to take. Otherwise the next argument
            // is its value even if it starts with '-', and the loop steps over it.
            if (at + 1 == arguments.size()) {
                read.usageError = MessageText(Message::OptionNeedsValue).arg(Text(argument));
                return read;
            }
            value = arguments.at(++at);
        }

        switch (known->option) {
        case Option::Output:
            // A later --output replaces an earlier one.
            result.outputPath = *value;
            break;
        case Option::Address:
            // Addresses share one ordered list with files and lists, so the page keeps the command
            // line's order of images.
            result.images.append({PageArguments::ImageSource::Kind::Address, *value});
            break;
        case Option::List:
            if (*value == "-") {
                if (standardInputTaken) {
                    read.usageError = MessageText(Message::StandardInputTwice);
                    return read;
                }
                standardInputTaken = true;
            }
            result.images.append({PageArguments::ImageSource::Kind::List, *value});
            break;
        case Option::Speed:
            // --speed and --delay fill the same field, so whichever comes last wins.
            result.delay = DelayOfSpeed(*value);
            if (!result.delay) {
                read.usageError =
                    MessageText(Message::UnknownSpeed).arg(Text(*value), NamesOf(kSlideSpeeds));
                return read;
            }
            break;
        case Option::Delay:
            // The value is kept as text, not as a number, once IsDelayText accepts it.
            if (!IsDelayText(*value)) {
                read.usageError = MessageText(Message::DelayNotDigits).arg(Text(*value));
                return read;
            }
            result.delay = *value;
            break;
        case Option::Set:
            // Settings and style files share one list, so they are later applied in command-line
            // order.
            result.style.append({PageArguments::StyleSource::Kind::Setting, *value});
            break;
        case Option::StyleFile:
            result.style.append({PageArguments::StyleSource::Kind::File, *value});
            break;
        case Option::Strict:
            result.strict = true;
            break;
        case Option::Open:
            result.open = true;
            break;
        case Option::Page: {
            const auto kind = std::find_if(std::begin(kPageKinds), std::end(kPageKinds),
                                           [&](const auto& kind) { return *value == kind.name; });
            if (kind == std::end(kPageKinds)) {
                read.usageError =
                    MessageText(Message::UnknownPageKind).arg(Text(*value), NamesOf(kPageKinds));
                return read;
            }
            result.page = kind->page;
            break;
        }
        case Option::Caption:
            // A caption belongs to the image argument just before it. A caption before any image,
            // or right after a --list, is an error. A second --caption for the same image replaces
            // the first.
            if (result.images.isEmpty() ||
                result.images.last().kind == PageArguments::ImageSource::Kind::List) {
                read.usageError = MessageText(Message::CaptionWithoutImage);
                return read;
            }
            result.images.last().caption = *value;
            break;
        case Option::WebCopies: {
            // Only ASCII digits pass, so signs, spaces and an empty value fail before toInt. toInt
            // then fails on numbers too large for int. For example, "1600" gives 1600, which is
            // kept if it lies within kSmallestWebCopy and kLargestWebCopy.
            bool number = !value->isEmpty() &&
                          std::all_of(value->begin(), value->end(),
                                      [](char digit) { return digit >= '0' && digit <= '9'; });
            const int pixels = number ? value->toInt(&number) : 0;
            if (!number || pixels < kSmallestWebCopy || pixels > kLargestWebCopy) {
                read.usageError = MessageText(Message::WebCopiesNotPixels)
                                      .arg(Text(*value))
                                      .arg(kSmallestWebCopy)
                                      .arg(kLargestWebCopy);
                return read;
            }
            result.webCopies = pixels;
            break;
        }
        case Option::Help:
            // Returning here skips the remaining arguments and the missing-output check. An error
            // met in earlier arguments has already returned, so help is then never set.
            result.help = true;
            return read;
        case Option::Version:
            result.version = true;
            return read;
        }
    }
    // This is checked only after every argument was read, so --output may come anywhere.
    if (result.outputPath.isEmpty())
        read.usageError = MessageText(Message::NoOutputPage);
    return read;
}

// Builds one column block of options from kOptions and one of style settings from kStyleSettings,
// then fills both into the PageHelp message. The -26 field width pads each name on the right to 26
// characters. Options without a short name start with four spaces, so that their "--" lines up
// with the one after "-o, ".
QString PageHelpText() {
    QString options;
    for (const KnownOption& known : kOptions) {
        QString name = known.shortName
                           ? QStringLiteral("-%1, ").arg(QChar::fromLatin1(known.shortName))
                           : QStringLiteral("    ");
        name += QStringLiteral("--") + QString::fromLatin1(known.longName);
        if (known.valueName)
            name += u' ' + QString::fromLatin1(known.valueName);
        options += QStringLiteral("  %1  %2\n").arg(name, -26).arg(MessageText(known.help));
    }
    QString settings;
    for (const StyleSettingRow& setting : kStyleSettings) {
        // Size settings list the border sizes on offer; every other setting kind shares one text
        // about colour values.
        const QString values = setting.kind == SettingKind::Size
                                   ? QString::fromLatin1(BorderSizesText())
                                   : MessageText(Message::ColorSettingValues);
        settings +=
            QStringLiteral("  %1  %2\n").arg(QString::fromLatin1(setting.name), -26).arg(values);
    }
    return MessageText(Message::PageHelp).arg(options, settings);
}
