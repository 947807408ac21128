/*
 * Checks FilePathFunctions, which resolves data log, configurations and calibration folders under
 * a documents root given to its constructor. GetDatalogPath creates the missing folders of its own
 * branch and returns the path. An existing folder is reused whatever the case of its name, and a
 * file at the last step is accepted as the folder. A file earlier in the path or a missing root
 * gives an empty string.
 */
#include "settings/FilePathFunctions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class FilePathFunctionsTest : public QObject {
    Q_OBJECT
private slots:
    void theFirstCallCreatesOnlyItsOwnBranch();
    void aSecondCallCreatesNothingAndAnswersTheSame();
    void existingFoldersAreFoundWhateverTheirCase();
    void aFileAtTheLeafStandsInForTheFolder();
    void aFileInTheWayGivesNoFolder();
    void noDocumentsFolderGivesNoFolder();
};

void FilePathFunctionsTest::theFirstCallCreatesOnlyItsOwnBranch()
{
    QTemporaryDir documents;
    const FilePathFunctions folders(documents.path());
    const QString datalog = folders.GetDatalogPath();
    QCOMPARE(datalog, documents.filePath(QStringLiteral("Quenby/Tarvex/Datalog")));
    QVERIFY(QFileInfo(datalog).isDir());
    // Only the data log branch exists after the first call; the other getters still answer with
    // their paths under the same root.
    QVERIFY(!QFileInfo::exists(documents.filePath(QStringLiteral("Quenby/Tarvex/Configurations"))));
    QVERIFY(!QFileInfo::exists(documents.filePath(QStringLiteral("Quenby/Tarvex/Calibration"))));
    QCOMPARE(folders.GetConfigurationsPath(), documents.filePath(QStringLiteral("Quenby/Tarvex/Configurations")));
    QCOMPARE(folders.GetCalibrationPath(), documents.filePath(QStringLiteral("Quenby/Tarvex/Calibration")));
}

void FilePathFunctionsTest::aSecondCallCreatesNothingAndAnswersTheSame()
{
    QTemporaryDir documents;
    const FilePathFunctions folders(documents.path());
    const QString first = folders.GetDatalogPath();
    QCOMPARE(folders.GetDatalogPath(), first);
    // After two calls the Tarvex folder holds a single subfolder, so the second call created
    // nothing new.
    QCOMPARE(QDir(documents.filePath(QStringLiteral("Quenby/Tarvex"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Datalog")});
}

void FilePathFunctionsTest::existingFoldersAreFoundWhateverTheirCase()
{
    QTemporaryDir documents;
    QVERIFY(QDir(documents.path()).mkpath(QStringLiteral("quenby/TARVEX/datalog")));
    const QString path = FilePathFunctions(documents.path()).GetDatalogPath();
    // The existing names are returned with their case as on disk, and no second Quenby folder is
    // created beside quenby.
    QCOMPARE(path, documents.filePath(QStringLiteral("quenby/TARVEX/datalog")));
    QCOMPARE(QDir(documents.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("quenby")});
}

void FilePathFunctionsTest::aFileAtTheLeafStandsInForTheFolder()
{
    QTemporaryDir documents;
    QVERIFY(QDir(documents.path()).mkpath(QStringLiteral("Quenby/Tarvex")));
    QFile file(documents.filePath(QStringLiteral("Quenby/Tarvex/Datalog")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // FolderExists answers true for a plain file, and GetDatalogPath then returns that file's
    // path.
    QVERIFY(FilePathFunctions::FolderExists(file.fileName()));
    QCOMPARE(FilePathFunctions(documents.path()).GetDatalogPath(), file.fileName());
}

void FilePathFunctionsTest::aFileInTheWayGivesNoFolder()
{
    QTemporaryDir documents;
    QFile file(documents.filePath(QStringLiteral("Quenby")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // A file named Quenby blocks the branch: the result is empty and the file is left in place.
    QCOMPARE(FilePathFunctions(documents.path()).GetDatalogPath(), QString());
    QVERIFY(QFileInfo(file.fileName()).isFile());
}

void FilePathFunctionsTest::noDocumentsFolderGivesNoFolder()
{
    QTemporaryDir parent;
    const QString missing = parent.filePath(QStringLiteral("Documents"));
    // A missing documents root gives an empty path and is not created; an empty root string gives
    // an empty calibration path as well.
    QCOMPARE(FilePathFunctions(missing).GetDatalogPath(), QString());
    QVERIFY(!QFileInfo::exists(missing));
    QCOMPARE(FilePathFunctions(QString()).GetCalibrationPath(), QString());
}

QTEST_GUILESS_MAIN(FilePathFunctionsTest)
#include "tst_filepathfunctions.moc"
