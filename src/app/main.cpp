#include "app/ProgramSetup.h"
#include "app/TarvexApplication.h"
#include "app/TerminationSignals.h"
#include "core/frmSplash.h"
#include "core/rules/BuildVersion.h"
#include "display/CommandIcons.h"
#include "display/frmSensorArray.h"

int main(int argc, char* argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvex"));
    QCoreApplication::setApplicationName(QStringLiteral("Tarvex"));
    QCoreApplication::setApplicationVersion(versionText(kBuildVersion));
    TarvexApplication application(argc, argv);
    // Windows hide rather than close; the program ends only when it says so.
    application.setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(programIcon());

    ProgramContext context(defaultProgramServices());
    application.setFailureReporter([&context](const QString& description) {
        context.prompts().show({kProgramTitle, unexpectedFailureText(description), PromptIcon::Critical,
                                PromptButtons::Ok});
    });

    // A request from the desktop to end (logout, kill, Ctrl+C) closes the program as the operator
    // closing the main window would; while the start-up window is still up there is nothing to keep.
    const TerminationSignals termination([&context] {
        if (context.hasEnded())
            return;
        if (context.isLoaded(ProgramContext::Window::SensorArray))
            context.sensorArray().close();
        else
            context.endProgram();
    });

    context.splash().show();
    return application.exec();
}
