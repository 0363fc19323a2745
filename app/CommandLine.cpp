#include "CommandLine.h"

#include "Messages.h"
#include "ProgramName.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

constexpr int kUsageError = 2;

using Platform::ProgramName;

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

    CommandLineAnswer answer;
    if (!parser.parse(arguments)) {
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
