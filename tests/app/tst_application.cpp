/*
 * Checks that an exception thrown from an event handler is caught by TarvexApplication and passed
 * to its failure reporter as the exception's text, and that the event loop keeps delivering events
 * afterwards.
 */
#include "app/ProgramSetup.h"
#include "app/TarvexApplication.h"

#include <QEvent>
#include <QTest>

#include <stdexcept>

namespace {

// An object whose handler fails, as a handler with a fault would.
class FailingHandler : public QObject {
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("the log folder vanished");
        return QObject::event(event);
    }
};

}  // namespace

class ApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void aFailureEscapingAHandlerIsShownAndTheProgramGoesOn();
};

void ApplicationTest::aFailureEscapingAHandlerIsShownAndTheProgramGoesOn()
{
    auto* application = qobject_cast<TarvexApplication*>(QCoreApplication::instance());
    QVERIFY(application);
    QStringList shown;
    // Replaces the reporter so the description is collected rather than shown.
    application->setFailureReporter([&shown](const QString& description) { shown.append(description); });

    FailingHandler handler;
    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
    // Delivers the posted event now, so the throw happens inside the application's dispatch before
    // the comparison.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(shown, QStringList{QStringLiteral("the log folder vanished")});

    // The event loop still runs: a later event is handled as usual.
    bool later = false;
    QMetaObject::invokeMethod(&handler, [&later] { later = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(later);
    QVERIFY(unexpectedFailureText(shown.front()).contains(QStringLiteral("the log folder vanished")));
}

// Builds a TarvexApplication before running the tests, which the qobject_cast in the test
// requires.
int main(int argc, char* argv[])
{
    TarvexApplication application(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
