/*
 * Exercises LogFileWriter, which writes one line of text or one comma-separated row per write() to
 * a chosen file, ending each with CRLF. Every test gets a fresh temporary folder from init, then
 * sets a file name and optionally a mode and an input, calls write(), and checks the returned
 * Status, writtenCount() and the bytes on disk. Together the tests show four rules. Choosing a
 * file name starts the log over and resets the count. Failed writes are reported and not counted.
 * Mode 0 keeps the file open between writes, while mode 1 lets it go after each one.
 */
#include "platform/LogFileWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns a marker instead of an empty array when the file cannot be opened, so a missing file
// never matches an expected empty content.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<unreadable>");
    return file.readAll();
}

}  // namespace

class TestLogFileWriter : public QObject {
    Q_OBJECT

private:
    QString path(const QString& name) const { return dir_->filePath(name); }
    // Replaced by init before every test row; dropping the previous QTemporaryDir removes its
    // folder and files.
    std::unique_ptr<QTemporaryDir> dir_;

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    // A string input becomes one line and an empty string becomes an empty line. A list becomes
    // one row whose empty fields and leading blanks are kept as they are.
    void writesLinesAndRowsAsWindowsText()
    {
        LogFileWriter writer;
        writer.setFileName(path(QStringLiteral("log.csv")));
        QCOMPARE(writer.writtenCount(), 0);

        writer.setInput(QStringLiteral("Temperature Units:  \u00B0F"));
        QVERIFY(writer.write().ok());
        // The empty line still counts as a write, which is why the count reaches 3.
        writer.setInput(QString());
        QVERIFY(writer.write().ok());
        writer.setInput(QStringList{QStringLiteral("13:05:09"), QString(), QStringLiteral("1002"),
                                    QStringLiteral("  Low"), QStringLiteral("72.5")});
        QVERIFY(writer.write().ok());

        QCOMPARE(writer.writtenCount(), 3);
        // The non-ASCII character is expected as a single byte. The literal is split so that the
        // "F" is not read as part of the hex escape.
        QCOMPARE(contentOf(writer.fileName()), QByteArray("Temperature Units:  \xB0"
                                                          "F\r\n"
                                                          "\r\n"
                                                          "13:05:09,,1002,  Low,72.5\r\n"));
    }

    // Only fields holding a comma, a double quote, LF or CR are wrapped in quotes, and any inner
    // quotes are doubled. For example, 12" line becomes "12"" line".
    void fieldsThatWouldBreakTheRowAreQuoted_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("plain") << "Rig 7" << QByteArray("Rig 7");
        QTest::newRow("comma") << "1,5" << QByteArray("\"1,5\"");
        QTest::newRow("quote") << "12\" line" << QByteArray("\"12\"\" line\"");
        // A line break inside a quoted field is written unchanged; only the row itself ends in
        // CRLF.
        QTest::newRow("line break") << "a\nb" << QByteArray("\"a\nb\"");
        QTest::newRow("carriage return") << "a\rb" << QByteArray("\"a\rb\"");
    }

    void fieldsThatWouldBreakTheRowAreQuoted()
    {
        QFETCH(QString, field);
        QFETCH(QByteArray, written);
        LogFileWriter writer;
        writer.setFileName(path(QStringLiteral("log.csv")));
        writer.setInput(QStringList{QStringLiteral("x"), field, QStringLiteral("y")});
        QVERIFY(writer.write().ok());
        // The field sits between two others, so quoting is checked in the middle of a row.
        QCOMPARE(contentOf(writer.fileName()), "x," + written + ",y\r\n");
    }

    void aNewNameStartsANewLog()
    {
        const QString first = path(QStringLiteral("first.csv"));
        const QString second = path(QStringLiteral("second.csv"));
        QFile old(second);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The second file is filled beforehand to prove that choosing its name truncates it rather
        // than appending to it.
        QVERIFY(old.write("an older log\r\nwith two lines\r\n") > 0);
        old.close();

        LogFileWriter writer;
        writer.setFileName(first);
        writer.setInput(QStringLiteral("one"));
        QVERIFY(writer.write().ok());
        QVERIFY(writer.write().ok());
        QCOMPARE(writer.writtenCount(), 2);

        writer.setFileName(second);
        // Choosing a new name resets the count before anything is written.
        QCOMPARE(writer.writtenCount(), 0);
        writer.setInput(QStringLiteral("two"));
        QVERIFY(writer.write().ok());
        QCOMPARE(writer.writtenCount(), 1);
        QCOMPARE(contentOf(second), QByteArray("two\r\n"));
        // Switching away leaves the first file exactly as it was written.
        QCOMPARE(contentOf(first), QByteArray("one\r\none\r\n"));

        // Choosing the same file again starts it over too.
        writer.setFileName(first);
        writer.setInput(QStringLiteral("three"));
        QVERIFY(writer.write().ok());
        QCOMPARE(contentOf(first), QByteArray("three\r\n"));
    }

    void failuresAreReportedAndNotCounted_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("no file chosen") << QString();
        // The placeholder is replaced in the test body with the folder init made for the current
        // row.
        QTest::newRow("missing folder") << QStringLiteral("<tmp>/no such folder/log.csv");
        QTest::newRow("full disk") << QStringLiteral("/dev/full");
    }

    void failuresAreReportedAndNotCounted()
    {
        QFETCH(QString, fileName);
        // A device that always reports a full disk does not exist on every system, so that row is
        // skipped there.
        if (fileName == QLatin1String("/dev/full") && !QFile::exists(fileName))
            QSKIP("This system has no /dev/full");
        fileName.replace(QStringLiteral("<tmp>"), dir_->path());

        // Both modes must report the failure the same way.
        for (const int mode : {0, 1}) {
            LogFileWriter writer;
            writer.setFileName(fileName);
            writer.setMode(mode);
            writer.setInput(QStringLiteral("   Time,Seconds"));
            const Status first = writer.write();
            QVERIFY(!first.ok());
            QVERIFY(!first.error().isEmpty());
            QCOMPARE(writer.writtenCount(), 0);
            // A second attempt fails again and still counts nothing, so a failure never leaves a
            // state where later writes are counted.
            QVERIFY(!writer.write().ok());
            QCOMPARE(writer.writtenCount(), 0);
        }
    }

    // The error must name the missing folder in native separators. Once the folder exists, the
    // next write opens the file and succeeds.
    void aWriteAfterAFailureTriesAgain()
    {
        const QString folder = path(QStringLiteral("later"));
        LogFileWriter writer;
        writer.setFileName(folder + QStringLiteral("/log.csv"));
        writer.setInput(QStringLiteral("line"));
        const Status failed = writer.write();
        QVERIFY(!failed.ok());
        QVERIFY2(failed.error().contains(QDir::toNativeSeparators(folder)), qPrintable(failed.error()));

        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writer.write().ok());
        QCOMPARE(writer.writtenCount(), 1);
        QCOMPARE(contentOf(writer.fileName()), QByteArray("line\r\n"));
    }

    // The file is observed through its name: a writer that still holds the file keeps writing
    // into it after it has been renamed, one that released it opens the name afresh.
    void modeDecidesWhetherTheFileIsReleased_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("underTheName");
        QTest::addColumn<QByteArray>("renamed");
        // With the file kept open, the held handle follows the rename. Both lines land in the
        // moved file and nothing exists under the old name.
        QTest::newRow("kept open") << 0 << QByteArray() << QByteArray("a\r\nb\r\n");
        // Released after each write, the second write opens the name afresh and creates a new file
        // holding only "b".
        QTest::newRow("released after every write") << 1 << QByteArray("b\r\n") << QByteArray("a\r\n");
    }

    void modeDecidesWhetherTheFileIsReleased()
    {
        QFETCH(int, mode);
        const QString name = path(QStringLiteral("log.csv"));
        const QString moved = path(QStringLiteral("moved.csv"));
        LogFileWriter writer;
        writer.setFileName(name);
        writer.setMode(mode);
        QCOMPARE(writer.mode(), mode);

        writer.setInput(QStringLiteral("a"));
        QVERIFY(writer.write().ok());
        QVERIFY(QFile::rename(name, moved));
        writer.setInput(QStringLiteral("b"));
        QVERIFY(writer.write().ok());

        QFETCH(QByteArray, underTheName);
        // In mode 0 the name no longer exists, so it is compared as empty instead of going through
        // contentOf's marker.
        QCOMPARE(QFile::exists(name) ? contentOf(name) : QByteArray(), underTheName);
        QTEST(contentOf(moved), "renamed");
        QCOMPARE(writer.writtenCount(), 2);
    }

    // Switching to mode 1 releases the open file at once, before the next write.
    void switchingToModeOneReleasesAtOnce()
    {
        const QString name = path(QStringLiteral("log.csv"));
        LogFileWriter writer;
        writer.setFileName(name);
        writer.setInput(QStringLiteral("header"));
        QVERIFY(writer.write().ok());
        QVERIFY(QFile::rename(name, path(QStringLiteral("moved.csv"))));

        writer.setMode(1);
        writer.setInput(QStringLiteral("row"));
        QVERIFY(writer.write().ok());
        // Released before the row: the row went to a new file under the name, appended.
        QCOMPARE(contentOf(name), QByteArray("row\r\n"));
        QCOMPARE(contentOf(path(QStringLiteral("moved.csv"))), QByteArray("header\r\n"));
    }

    // Reopening on every write appends; only setFileName starts a file over.
    void laterWritesAppend()
    {
        const QString name = path(QStringLiteral("log.csv"));
        LogFileWriter writer;
        writer.setFileName(name);
        writer.setMode(1);
        for (const char* line : {"1", "2", "3"}) {
            writer.setInput(QString::fromLatin1(line));
            QVERIFY(writer.write().ok());
        }
        QCOMPARE(contentOf(name), QByteArray("1\r\n2\r\n3\r\n"));
        QCOMPARE(writer.writtenCount(), 3);
    }
};

// Runs under QCoreApplication, since no widgets are involved.
QTEST_GUILESS_MAIN(TestLogFileWriter)
#include "tst_logfilewriter.moc"
