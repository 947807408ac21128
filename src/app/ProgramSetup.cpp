/*
 * Assembles the default platform services: the build version, the per-user data and documents
 * folders, an acquisition backed by a memory file in the data folder, message prompts, and a quit
 * that leaves the event loop with code 0.
 */
#include "app/ProgramSetup.h"

#include "core/rules/BuildVersion.h"
#include "platform/QtPrompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

ProgramServices defaultProgramServices()
{
    ProgramServices services;
    services.version = kBuildVersion;
    services.appDataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    services.documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The data folder is created before the acquisition is given a file path inside it.
    QDir().mkpath(services.appDataFolder);
    services.acquisition = createDefaultAcquisition(services.appDataFolder + QStringLiteral("/instrument-memory.dat"));
    services.prompts = std::make_unique<QtPrompts>();
    services.quit = [] { QCoreApplication::exit(0); };
    return services;
}

QString unexpectedFailureText(const QString& description)
{
    return QStringLiteral("An unexpected failure stopped the last action:\n\n%1\n\nTarvex goes on running.")
        .arg(description);
}
