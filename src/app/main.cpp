#include "app/ProgramSetup.h"
#include "app/TarvexApplication.h"
#include "core/frmSplash.h"
#include "core/rules/BuildVersion.h"

int main(int argc, char* argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvex"));
    QCoreApplication::setApplicationName(QStringLiteral("Tarvex"));
    QCoreApplication::setApplicationVersion(versionText(kBuildVersion));
    TarvexApplication application(argc, argv);
    // Windows hide rather than close; the program ends only when it says so.
    application.setQuitOnLastWindowClosed(false);

    ProgramContext context(defaultProgramServices());
    application.setFailureReporter([&context](const QString& description) {
        context.prompts().show({kProgramTitle, unexpectedFailureText(description), PromptIcon::Critical,
                                PromptButtons::Ok});
    });

    context.splash().show();
    return application.exec();
}
