// The real executable on the offscreen platform with the simulated instrument, in folders of its
// own: a broken start-up or shutdown cannot hide behind the doubles here.
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#ifdef Q_OS_LINUX
#include <csignal>

#include <sys/types.h>
#include <unistd.h>
#endif

#ifdef Q_OS_LINUX
namespace {

// Sanitizer builds start and stop several times slower than a release build.
constexpr int kStartTimeoutMs = 60000;
constexpr int kExitTimeoutMs = 60000;
// The start-up window opens the main window 2 s after it appears; the rest is headroom for a
// loaded machine and sanitizer builds, since the main window shows no sign outside the process.
constexpr int kMainWindowWaitMs = 8000;

const QStringList kMainWindowKeys{
    QStringLiteral("PressureUnit"), QStringLiteral("TempUnit"),  QStringLiteral("FlowUnit"),
    QStringLiteral("PowerUnit"),    QStringLiteral("ScaleP"),    QStringLiteral("ScaleT"),
    QStringLiteral("ScaleQ"),       QStringLiteral("AlarmPmax"), QStringLiteral("AlarmPmin"),
    QStringLiteral("AlarmTmax"),    QStringLiteral("AlarmTmin"), QStringLiteral("AlarmQmax"),
    QStringLiteral("AlarmQmin"),
};

// What a sanitizer, the C++ runtime or the program's own last-resort handler print when
// something went wrong that the exit code might not show.
const QStringList kFailureMarkers{
    QStringLiteral("AddressSanitizer"), QStringLiteral("LeakSanitizer"), QStringLiteral("runtime error"),
    QStringLiteral("terminate called"), QStringLiteral("Unexpected failure"), QStringLiteral("Segmentation fault"),
};

}  // namespace
#endif

class TestEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void terminationSignalClosesInOrder_data();
    void terminationSignalClosesInOrder();

private:
#ifdef Q_OS_LINUX
    void startProgram();
    bool handlersInstalled() const;
    QString memoryFile() const { return home_->filePath(QStringLiteral("data/Tarvex/Tarvex/instrument-memory.dat")); }
    QString settingsFile() const { return home_->filePath(QStringLiteral("config/Tarvex/Tarvex.ini")); }

    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<QProcess> program_;
#endif
};

#ifdef Q_OS_LINUX

void TestEndToEnd::init()
{
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    for (const QString& folder : {QStringLiteral("config"), QStringLiteral("data"), QStringLiteral("runtime")})
        QVERIFY(QDir(home_->path()).mkdir(folder));
    QVERIFY(QFile::setPermissions(home_->filePath(QStringLiteral("runtime")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestEndToEnd::cleanup()
{
    // A program left running by a failed check goes before its folders do.
    program_.reset();
    home_.reset();
}

void TestEndToEnd::startProgram()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home_->path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_->filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home_->filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_->filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("TARVEX_SIMULATION"), QString());

    program_ = std::make_unique<QProcess>();
    program_->setProcessEnvironment(environment);
    program_->setWorkingDirectory(home_->path());
    program_->start(QStringLiteral(TARVEX_EXECUTABLE), {});
    QVERIFY2(program_->waitForStarted(kStartTimeoutMs), qPrintable(program_->errorString()));
}

// Whether the program catches SIGTERM and SIGINT yet: their bits in the process's caught-signal
// mask. Until then either signal would kill it outright.
bool TestEndToEnd::handlersInstalled() const
{
    QFile status(QStringLiteral("/proc/%1/status").arg(program_->processId()));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (!line.startsWith("SigCgt:"))
            continue;
        bool ok = false;
        const qulonglong caught = line.mid(7).trimmed().toULongLong(&ok, 16);
        const qulonglong wanted = (1ULL << (SIGTERM - 1)) | (1ULL << (SIGINT - 1));
        return ok && (caught & wanted) == wanted;
    }
    return false;
}

void TestEndToEnd::terminationSignalClosesInOrder_data()
{
    QTest::addColumn<QList<int>>("signalsSent");
    QTest::addColumn<bool>("mainWindowOpen");

    QTest::newRow("SIGTERM with the main window open") << QList<int>{SIGTERM} << true;
    QTest::newRow("SIGINT with the main window open") << QList<int>{SIGINT} << true;
    QTest::newRow("SIGTERM and SIGINT at once") << QList<int>{SIGTERM, SIGINT} << true;
    QTest::newRow("SIGTERM on the start-up window") << QList<int>{SIGTERM} << false;
}

void TestEndToEnd::terminationSignalClosesInOrder()
{
    QFETCH(QList<int>, signalsSent);
    QFETCH(bool, mainWindowOpen);

    startProgram();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(memoryFile()), kStartTimeoutMs);
    // The handlers go in just before the start-up window and its 2 s timer.
    QTRY_VERIFY_WITH_TIMEOUT(handlersInstalled(), kStartTimeoutMs);
    if (mainWindowOpen)
        QTest::qWait(kMainWindowWaitMs);
    QCOMPARE(program_->state(), QProcess::Running);

    for (const int signal : signalsSent)
        QCOMPARE(::kill(static_cast<pid_t>(program_->processId()), signal), 0);

    QVERIFY(program_->waitForFinished(kExitTimeoutMs));
    const QString errors = QString::fromLocal8Bit(program_->readAllStandardError());
    QCOMPARE(program_->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program_->exitCode(), 0);
    for (const QString& marker : kFailureMarkers)
        QVERIFY2(!errors.contains(marker), qPrintable(errors));

    if (!mainWindowOpen) {
        // Nothing to keep before the main window has loaded the settings.
        QVERIFY2(!QFile::exists(settingsFile()), qPrintable(settingsFile()));
        return;
    }
    // The main window's close request wrote its keys: those of a first start.
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Settings"));
    for (const QString& key : kMainWindowKeys)
        QVERIFY2(settings.contains(key), qPrintable(key));
    QCOMPARE(settings.value(QStringLiteral("PressureUnit")).toString(), QStringLiteral("PSI"));
    QCOMPARE(settings.value(QStringLiteral("TempUnit")).toString(), QStringLiteral("F"));
    QCOMPARE(settings.value(QStringLiteral("FlowUnit")).toString(), QStringLiteral("GPM"));
    QCOMPARE(settings.value(QStringLiteral("PowerUnit")).toString(), QStringLiteral("HP"));
    QCOMPARE(settings.value(QStringLiteral("ScaleP")).toString(), QStringLiteral("6"));
    QCOMPARE(settings.value(QStringLiteral("AlarmPmax")).toString(), QStringLiteral("18"));
    QCOMPARE(settings.value(QStringLiteral("AlarmPmin")).toString(), QStringLiteral("0"));
    // The rate is read, never written.
    QVERIFY(!settings.contains(QStringLiteral("FrequencyVal")));
}

#else

void TestEndToEnd::init()
{
    QSKIP("The termination signals and the process status are those of Linux.");
}

void TestEndToEnd::cleanup() {}
void TestEndToEnd::terminationSignalClosesInOrder_data() {}
void TestEndToEnd::terminationSignalClosesInOrder() {}

#endif

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
