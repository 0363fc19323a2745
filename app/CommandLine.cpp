#include "CommandLine.h"

#include "Messages.h"
#include "ProgramName.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace {

constexpr int kUsageError = 2;

using Desktop::ProgramName;

// The options QGuiApplication, QApplication and Qt's X11 plugin take from the
// command line, with one dash or two, and the name of the value each takes.
// A value may also follow "=" where Qt allows it.
struct QtOption {
    const char* name;
    const char* valueName; // nullptr: a switch
    bool takesEquals;
};
constexpr QtOption kQtOptions[] = {
    {"platform", "NAME", false},
    {"platformpluginpath", "PATH", false},
    {"platformtheme", "NAME", false},
    {"plugin", "NAME", false},
    {"qwindowgeometry", "GEOMETRY", false},
    {"geometry", "GEOMETRY", false},
    {"qwindowtitle", "TITLE", false},
    {"title", "TITLE", false},
    {"qwindowicon", "ICON", false},
    {"icon", "ICON", false},
    {"reverse", nullptr, false},
    {"session", "ID", false},
    {"testability", nullptr, false},
    {"style", "STYLE", true},
    {"stylesheet", "FILE", true},
    {"widgetcount", nullptr, false},
    {"display", "DISPLAY", false},
    {"name", "NAME", false},
    {"visual", "ID", false},
    {"nograb", nullptr, false},
    {"dograb", nullptr, false},
};

// Qt's options and their values, taken out of the arguments: the rest are
// ours. Sets what they choose of the display, or an error for a value missing.
QStringList TakeQtOptions(const QStringList& arguments, CommandLineAnswer& answer) {
    QStringList ours;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments.at(index);
        if (index == 0 || !argument.startsWith(u'-') || argument == u"--") {
            ours.append(argument);
            continue;
        }
        const QString word = argument.mid(argument.startsWith(u"--") ? 2 : 1);
        const QString name = word.section(u'=', 0, 0);
        const auto known =
            std::find_if(std::begin(kQtOptions), std::end(kQtOptions), [&](const QtOption& option) {
                return name == QLatin1String(option.name);
            });
        if (known == std::end(kQtOptions) || (word != name && !known->takesEquals)) {
            ours.append(argument);
            continue;
        }
        if (!known->valueName || word != name)
            continue;
        if (++index == arguments.size()) {
            answer.error =
                QStringLiteral("%1: %2").arg(ProgramName(),
                                             MessageText(Message::OptionNeedsValue).arg(argument)) +
                MessageText(Message::SeeHelp).arg(ProgramName());
            return {};
        }
        if (name == u"platform")
            answer.display.platform = arguments.at(index);
        else if (name == u"display")
            answer.display.xDisplay = arguments.at(index);
    }
    return ours;
}

// The help's list of Qt's options, one a line as the parser lists ours.
QString QtOptionsHelp() {
    QString help = u'\n' + MessageText(Message::QtOptionsHeading) + u'\n';
    for (const QtOption& option : kQtOptions) {
        help += QStringLiteral("  -") + QLatin1String(option.name);
        if (option.valueName)
            help += u' ' + QLatin1String(option.valueName);
        help += u'\n';
    }
    return help;
}

} // namespace

void SetApplicationIdentity() {
    // Settings, icon and desktop entry follow this name whatever the
    // executable is called; messages name the program as it was started.
    QCoreApplication::setApplicationName(QStringLiteral("kinetara"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KINETARA_VERSION));
    QCoreApplication::setOrganizationDomain(QStringLiteral("kinetara.io"));
}

CommandLineAnswer ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(MessageText(Message::WizardDescription));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // "-bogus" is one unknown option, as Qt's own options are words too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    CommandLineAnswer answer;
    const QStringList ours = TakeQtOptions(arguments, answer);
    if (!answer.error.isEmpty()) {
        answer.runWizard = false;
        answer.exitStatus = kUsageError;
        return answer;
    }
    if (!parser.parse(ours)) {
        answer.error = QStringLiteral("%1: %2").arg(ProgramName(), parser.errorText());
    } else if (!parser.positionalArguments().isEmpty()) {
        answer.error = QStringLiteral("%1: %2").arg(
            ProgramName(), MessageText(Message::UnexpectedArgument)
                               .arg(parser.positionalArguments().constFirst()));
    } else if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        answer.runWizard = false;
        // The parser names the program after argv[0], or not at all before
        // the application object exists: name it the same way always.
        const QString text = parser.helpText();
        answer.output =
            MessageText(Message::WizardUsage).arg(ProgramName()) + text.mid(text.indexOf(u'\n'));
        if (parser.isSet(QStringLiteral("help-all")))
            answer.output += QtOptionsHelp();
        return answer;
    } else if (parser.isSet(version)) {
        answer.runWizard = false;
        answer.output =
            QStringLiteral("%1 %2\n").arg(ProgramName(), QCoreApplication::applicationVersion());
        return answer;
    } else {
        return answer;
    }
    answer.runWizard = false;
    answer.exitStatus = kUsageError;
    answer.error += MessageText(Message::SeeHelp).arg(ProgramName());
    return answer;
}
