/*
 * Tests the free functions that turn the program's prompt requests into Qt dialogs.
 * fileDialogNameFilters turns a "description|pattern|…" filter string into QFileDialog name
 * filters. setUpMessageBox fills a QMessageBox from a Message of title, text, icon and buttons,
 * and answerFor maps the clicked standard button back to a PromptAnswer. setUpFileDialog
 * configures a QFileDialog from a FileDialogRequest. Each test builds a real Qt widget, passes it
 * to the setup function and reads its properties back, and most are data-driven through a matching
 * _data function.
 */
#include "platform/FileDialogFilter.h"
#include "platform/QtPromptSetup.h"

#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TestQtPrompts : public QObject {
    Q_OBJECT

private slots:
    void filterBecomesNameFilters_data();
    void filterBecomesNameFilters();
    void messageBoxSetUp_data();
    void messageBoxSetUp();
    void answers_data();
    void answers();
    void fileDialogSetUp_data();
    void fileDialogSetUp();
    void fileDialogOpensInInitialFolder();
};

// The input alternates description and pattern. A description that already ends in its own pattern
// is kept as is; otherwise the pattern is appended in parentheses.
void TestQtPrompts::filterBecomesNameFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("nameFilters");

    QTest::newRow("description names its pattern")
        << "Text files (*.txt)|*.txt" << QStringList{"Text files (*.txt)"};
    // Only a trailing parenthesised pattern counts; "(Comma Delimited)" is part of the
    // description.
    QTest::newRow("parentheses inside the description")
        << "CSV (Comma Delimited) (*.csv)|*.csv" << QStringList{"CSV (Comma Delimited) (*.csv)"};
    QTest::newRow("description without pattern")
        << "Calibration data|*.txt" << QStringList{"Calibration data (*.txt)"};
    // The description's parentheses do not name the real pattern, so the real one is appended
    // after them.
    QTest::newRow("description names another pattern")
        << "Setups (*.ini)|*.txt" << QStringList{"Setups (*.ini) (*.txt)"};
    QTest::newRow("several pairs")
        << "Text files (*.txt)|*.txt|All files (*.*)|*.*"
        << QStringList{"Text files (*.txt)", "All files (*.*)"};
    // Semicolons between patterns become spaces, inside the description as well.
    QTest::newRow("several patterns in one pair")
        << "Data (*.txt;*.csv)|*.txt;*.csv" << QStringList{"Data (*.txt *.csv)"};
    // Blanks after a semicolon are dropped before the patterns are joined.
    QTest::newRow("several patterns not named")
        << "Data|*.txt; *.csv" << QStringList{"Data (*.txt *.csv)"};
    // A description with no pattern part gets (*).
    QTest::newRow("pair without pattern") << "Anything" << QStringList{"Anything (*)"};
    // Blanks around both the description and the pattern are trimmed.
    QTest::newRow("blanks around the parts") << " Logs | *.log " << QStringList{"Logs (*.log)"};
    // An empty string gives no filters at all, not one empty filter.
    QTest::newRow("empty") << "" << QStringList{};
}

void TestQtPrompts::filterBecomesNameFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, nameFilters);
    QCOMPARE(fileDialogNameFilters(filter), nameFilters);
}

// Each row gives the Message fields, then the title, icon, buttons, default button and escape
// button the box must show.
void TestQtPrompts::messageBoxSetUp_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<PromptIcon>("icon");
    QTest::addColumn<PromptButtons>("buttons");
    QTest::addColumn<QString>("shownTitle");
    QTest::addColumn<QMessageBox::Icon>("shownIcon");
    QTest::addColumn<QMessageBox::StandardButtons>("shownButtons");
    QTest::addColumn<QMessageBox::StandardButton>("defaultButton");
    QTest::addColumn<QMessageBox::StandardButton>("escapeButton");

    // Wrapped as StandardButtons flags so the value matches the column type.
    const auto ok = QMessageBox::StandardButtons(QMessageBox::Ok);
    const auto yesNo = QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No);
    // Exclamation is shown with Qt's Warning icon.
    QTest::newRow("exclamation with title")
        << "Alarm Settings" << PromptIcon::Exclamation << PromptButtons::Ok << "Alarm Settings"
        << QMessageBox::Warning << ok << QMessageBox::Ok << QMessageBox::Ok;
    // An empty title is replaced by the program's default title. A Yes/No box makes Yes the
    // default and No the escape button.
    QTest::newRow("question without title")
        << "" << PromptIcon::Question << PromptButtons::YesNo << "Tarvex" << QMessageBox::Question << yesNo
        << QMessageBox::Yes << QMessageBox::No;
    QTest::newRow("critical") << "Calibration Error" << PromptIcon::Critical << PromptButtons::Ok
                              << "Calibration Error" << QMessageBox::Critical << ok << QMessageBox::Ok
                              << QMessageBox::Ok;
    QTest::newRow("information") << "" << PromptIcon::Information << PromptButtons::Ok << "Tarvex"
                                 << QMessageBox::Information << ok << QMessageBox::Ok << QMessageBox::Ok;
    QTest::newRow("no icon") << "About" << PromptIcon::None << PromptButtons::YesNo << "About"
                             << QMessageBox::NoIcon << yesNo << QMessageBox::Yes << QMessageBox::No;
}

void TestQtPrompts::messageBoxSetUp()
{
    QFETCH(QString, title);
    QFETCH(PromptIcon, icon);
    QFETCH(PromptButtons, buttons);
    QFETCH(QString, shownTitle);
    QFETCH(QMessageBox::Icon, shownIcon);
    QFETCH(QMessageBox::StandardButtons, shownButtons);
    QFETCH(QMessageBox::StandardButton, defaultButton);
    QFETCH(QMessageBox::StandardButton, escapeButton);

    QMessageBox box;
    // The text includes a blank line to prove it reaches the box unchanged.
    const QString text = QStringLiteral("First line\n\nSecond line");
    setUpMessageBox(box, Message{title, text, icon, buttons});

    QCOMPARE(box.windowTitle(), shownTitle);
    QCOMPARE(box.text(), text);
    QCOMPARE(box.icon(), shownIcon);
    QCOMPARE(box.standardButtons(), shownButtons);
    // standardButton maps the QAbstractButton pointers back to enum values so they can be
    // compared.
    QCOMPARE(box.standardButton(box.defaultButton()), defaultButton);
    QCOMPARE(box.standardButton(box.escapeButton()), escapeButton);
}

// Closing a box without a button (NoButton) counts as Ok for an Ok box and as No for a Yes/No box.
void TestQtPrompts::answers_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("clicked");
    QTest::addColumn<PromptButtons>("buttons");
    QTest::addColumn<PromptAnswer>("answer");
    QTest::newRow("ok") << QMessageBox::Ok << PromptButtons::Ok << PromptAnswer::Ok;
    QTest::newRow("ok box closed otherwise") << QMessageBox::NoButton << PromptButtons::Ok << PromptAnswer::Ok;
    QTest::newRow("yes") << QMessageBox::Yes << PromptButtons::YesNo << PromptAnswer::Yes;
    QTest::newRow("no") << QMessageBox::No << PromptButtons::YesNo << PromptAnswer::No;
    QTest::newRow("yes/no box closed otherwise") << QMessageBox::NoButton << PromptButtons::YesNo << PromptAnswer::No;
}

void TestQtPrompts::answers()
{
    QFETCH(QMessageBox::StandardButton, clicked);
    QFETCH(PromptButtons, buttons);
    QFETCH(PromptAnswer, answer);
    QCOMPARE(answerFor(clicked, buttons), answer);
}

// FileDialogRequest fields are, in order: kind, default extension without a dot, filter string,
// title, a flag, and initial folder. In these rows the flag alone decides whether overwriting is
// confirmed.
void TestQtPrompts::fileDialogSetUp_data()
{
    QTest::addColumn<FileDialogRequest>("request");
    QTest::addColumn<QFileDialog::AcceptMode>("mode");
    QTest::addColumn<QStringList>("nameFilters");
    QTest::addColumn<bool>("confirmsOverwrite");

    using Kind = FileDialogRequest::Kind;
    QTest::newRow("open setup")
        << FileDialogRequest{Kind::Open, "", "Text files (*.txt)|*.txt", "Select Data File to Open", false, ""}
        << QFileDialog::AcceptOpen << QStringList{"Text files (*.txt)"} << false;
    QTest::newRow("save setup")
        << FileDialogRequest{Kind::Save, "txt", "Initilization File (*.txt)|*.txt", "Save Data File as", true, ""}
        << QFileDialog::AcceptSave << QStringList{"Initilization File (*.txt)"} << true;
    QTest::newRow("record to")
        << FileDialogRequest{Kind::Save, "csv", "CSV (Comma Delimited) (*.csv)|*.csv", "Record Data File to...", true, ""}
        << QFileDialog::AcceptSave << QStringList{"CSV (Comma Delimited) (*.csv)"} << true;
    // Here the flag turns on overwrite confirmation even though the dialog is for opening.
    QTest::newRow("open calibration")
        << FileDialogRequest{Kind::Open, "txt", "Calibration Data File (*.txt)|*.txt",
                             "Open Calibration Data File from...", true, ""}
        << QFileDialog::AcceptOpen << QStringList{"Calibration Data File (*.txt)"} << true;
}

void TestQtPrompts::fileDialogSetUp()
{
    QFETCH(FileDialogRequest, request);
    QFETCH(QFileDialog::AcceptMode, mode);
    QFETCH(QStringList, nameFilters);
    QFETCH(bool, confirmsOverwrite);

    QFileDialog dialog;
    // Forces Qt's own widget dialog, so the properties read back belong to it and no platform
    // dialog is involved.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    setUpFileDialog(dialog, request);

    QCOMPARE(dialog.acceptMode(), mode);
    // Opening requires an existing file, while saving accepts any name.
    QCOMPARE(dialog.fileMode(), mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QCOMPARE(dialog.windowTitle(), request.title);
    QCOMPARE(dialog.nameFilters(), nameFilters);
    QCOMPARE(dialog.defaultSuffix(), request.defaultExtension);
    // Negated because Qt states this option as "don't confirm".
    QCOMPARE(!dialog.testOption(QFileDialog::DontConfirmOverwrite), confirmsOverwrite);
}

// An empty initial folder leaves the dialog's directory where it was, and a given folder moves it
// there.
void TestQtPrompts::fileDialogOpensInInitialFolder()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Records the directory before setup so the empty-folder request can be shown to leave it
    // alone.
    const QString before = dialog.directory().absolutePath();

    setUpFileDialog(dialog, FileDialogRequest{FileDialogRequest::Kind::Save, "txt", "", "Save", true, ""});
    QCOMPARE(dialog.directory().absolutePath(), before);

    setUpFileDialog(dialog, FileDialogRequest{FileDialogRequest::Kind::Save, "txt", "", "Save", true, folder.path()});
    // Both sides are made absolute so that differing path forms still compare equal.
    QCOMPARE(dialog.directory().absolutePath(), QDir(folder.path()).absolutePath());
}

// Uses QTEST_MAIN rather than the GUI-less form, because QMessageBox and QFileDialog need a
// QApplication.
QTEST_MAIN(TestQtPrompts)
#include "tst_qtprompts.moc"
