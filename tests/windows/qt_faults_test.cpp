// The workarounds of faults of Qt's (app/qt_faults/) against the Qt that runs
// them: each test fails when a newer Qt than the ones checked has come, or
// when a name of Qt's that a workaround finds its way by has changed, rather
// than leaving the workaround to do nothing unseen. The tests that need Qt's
// bridge to screen readers run on a private desktop with the accessibility
// bus (qt_faults_test_bridge, tests/windows/under_atspi.py); on the
// offscreen platform, which has no bridge, they are skipped.
#include "app/qt_faults/announcement.h"
#include "app/qt_faults/box_text.h"
#include "app/qt_faults/bridge_warnings.h"
#include "app/qt_faults/checked.h"
#include "app/qt_faults/visible_state.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageLogContext>
#include <QStringList>
#include <QTest>
#include <QVersionNumber>
#include <QWidget>
#include <QtGlobal>

#ifndef _WIN32
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>
#endif

#include <cstring>

class QtFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void qtIsNoNewerThanTheNewestChecked();
    void boxesAreReadAsOneRun();
    void noticeIsANotification();
    void visibleStateReachesScreenReaders();
    void goneObjectWarningsAreLeftOut();
};

namespace {

QVersionNumber newestChecked() {
    const int version = qt_faults::kNewestChecked;
    return QVersionNumber((version >> 16) & 0xff, (version >> 8) & 0xff, version & 0xff);
}

}  // namespace

void QtFaultsTest::qtIsNoNewerThanTheNewestChecked() {
    const QVersionNumber running = QLibraryInfo::version();
    QVERIFY2(running <= newestChecked(),
             qPrintable(QStringLiteral("Qt %1 is newer than %2, the newest Qt the workarounds of app/qt_faults/ were "
                                       "checked on: check each against it, drop those it no longer needs and raise "
                                       "kNewestChecked (app/qt_faults/checked.h)")
                            .arg(running.toString(), newestChecked().toString())));
}

// Qt's own interface of a line edit, and the program's once it is asked for
// by the class name QLineEdit.
void QtFaultsTest::boxesAreReadAsOneRun() {
    QLineEdit qtOwn(QStringLiteral("8.673"));
    int start = -1;
    int end = -1;
    QAccessible::queryAccessibleInterface(&qtOwn)->textInterface()->attributes(2, &start, &end);
    QVERIFY2(start == end,
             "Qt's line edit now reports a run of attributes around an offset: check whether box_text.h is needed");

    QAccessible::installFactory(box_text::standIn);
    QLineEdit box(QStringLiteral("8.673"));
    QAccessible::queryAccessibleInterface(&box)->textInterface()->attributes(2, &start, &end);
    QVERIFY2(start == 0 && end == 5, "the program's interface for edit boxes is not the one a box is read through");
}

// The notice stands in for Qt's announcement before Qt 6.8; a plain widget's
// interface is asked for by the class name QWidget.
void QtFaultsTest::noticeIsANotification() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt 6.8 and newer announce a text themselves");
#else
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    announcement::speak(&window, QStringLiteral("Capacitance 4.7 nF"));
    QAccessibleInterface* heard = nullptr;
    for (QWidget* child : window.findChildren<QWidget*>())
        if (QAccessibleInterface* control = QAccessible::queryAccessibleInterface(child);
            control->role() == QAccessible::Notification)
            heard = control;
    QVERIFY2(heard, "the notice is not presented as a notification: screen readers would not say it");
    QCOMPARE(heard->text(QAccessible::Name), QStringLiteral("Capacitance 4.7 nF"));
    QVERIFY(heard->object() && static_cast<QWidget*>(heard->object())->isVisible());
    QCOMPARE(static_cast<QWidget*>(heard->object())->size(), QSize(0, 0));
#endif
}

#ifndef _WIN32

namespace {

// The object paths of the bridge, as the accessibility bus defines them.
const QString kPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");

// Where Qt's bridge is: not on the offscreen platform.
bool bridgeExpected() {
    return QGuiApplication::platformName() != u"offscreen";
}

// The accessibility bus, found as Qt's bridge finds it: through the session
// bus. Qt 6.4 leaves its bridge off where AT_SPI_BUS_ADDRESS gives the bus.
QString busAddress() {
    const QDBusMessage reply = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toString() : QString();
}

bool bridgeUp() {
    return QTest::qWaitFor([] { return !visible_state::bridgeService().isEmpty(); }, 5000);
}

// A call to the bridge from another connection, answered once the event loop
// has run: the bridge answers in this thread.
QDBusMessage ask(QDBusConnection& bus, const QString& path, const QString& interface, const QString& method,
                 const QVariantList& arguments = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(visible_state::bridgeService(), path, interface, method);
    call.setArguments(arguments);
    QDBusPendingCall pending = bus.asyncCall(call, 5000);
    if (!QTest::qWaitFor([&pending] { return pending.isFinished(); }, 6000))
        return QDBusMessage::createError(QStringLiteral("org.freedesktop.DBus.Error.NoReply"), QStringLiteral("none"));
    return pending.reply();
}

}  // namespace

// The visible states told on the accessibility bus, as a screen reader hears them.
class StateChanges : public QObject {
    Q_OBJECT

public:
    struct Change {
        QString path;
        int on;
        QString applicationService;
        QString applicationPath;
    };
    QList<Change> seen;

public slots:
    void received(const QDBusMessage& message) {
        const QVariantList arguments = message.arguments();
        if (arguments.size() < 5 || arguments[0].toString() != u"visible")
            return;
        Change change{message.path(), arguments[1].toInt(), {}, {}};
        const QDBusArgument application = arguments[4].value<QDBusArgument>();
        QDBusObjectPath path;
        application.beginStructure();
        application >> change.applicationService >> path;
        application.endStructure();
        change.applicationPath = path.path();
        seen << change;
    }
};

#endif

// A control hidden and shown again is told visible again on the bridge's own
// connection, under the path the bridge answers for it, as part of the
// application the bridge presents.
void QtFaultsTest::visibleStateReachesScreenReaders() {
#ifdef _WIN32
    QSKIP("UI Automation asks for a control's state each time");
#else
    if (!bridgeExpected())
        QSKIP("no bridge on the offscreen platform: qt_faults_test_bridge runs this on X11");
    QVERIFY2(!busAddress().isEmpty(), "no accessibility bus");
    visible_state::follow();
    QWidget window;
    auto* probe = new QLabel(QStringLiteral("Probe"), &window);
    probe->setAccessibleName(QStringLiteral("Visible state probe"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY2(bridgeUp(),
             "Qt's bridge has no connection by the name the program looks for: the visible state goes "
             "nowhere (visible_state.cpp)");

    QDBusConnection listener = QDBusConnection::connectToBus(busAddress(), QStringLiteral("state listener"));
    QVERIFY(listener.isConnected());
    StateChanges changes;
    // D-Bus hands a signal to a slot it is told by name; it has no typed form.
    QVERIFY(listener.connect(visible_state::bridgeService(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                             QStringLiteral("StateChanged"), &changes, SLOT(received(QDBusMessage))));
    // Once the bridge answers, and the match has reached the bus, the control
    // changes.
    QDBusMessage rootRole;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     rootRole = ask(listener, kPathPrefix + QStringLiteral("root"),
                                    QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetRole"));
                     return rootRole.type() == QDBusMessage::ReplyMessage;
                 },
                 5000),
             qPrintable(rootRole.errorMessage()));
    probe->hide();
    probe->show();
    QVERIFY2(QTest::qWaitFor([&changes] { return changes.seen.size() >= 2; }, 5000),
             "the control was not told hidden and visible again");
    QCOMPARE(changes.seen.first().on, 0);
    const StateChanges::Change told = changes.seen.last();
    QCOMPARE(told.on, 1);
    QCOMPARE(told.path, changes.seen.first().path);

    const QDBusMessage name =
        ask(listener, told.path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
            {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
    QVERIFY2(name.type() == QDBusMessage::ReplyMessage,
             qPrintable(QStringLiteral("the bridge knows no object on %1, the path the control was told visible on")
                            .arg(told.path)));
    QCOMPARE(name.arguments().value(0).value<QDBusVariant>().variant().toString(),
             QStringLiteral("Visible state probe"));

    QCOMPARE(told.applicationService, visible_state::bridgeService());
    const QDBusMessage role =
        ask(listener, told.applicationPath, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetRole"));
    QVERIFY2(role.type() == QDBusMessage::ReplyMessage,
             qPrintable(QStringLiteral("the bridge knows no object on %1, the path of the application the control "
                                       "was told in")
                            .arg(told.applicationPath)));
    const uint kApplicationRole = 75;  // of the accessibility bus's roles
    QCOMPARE(role.arguments().value(0).toUInt(), kApplicationRole);
#endif
}

#ifndef _WIN32

namespace {

QtMessageHandler passedOn = nullptr;
QStringList bridgeWarnings;

void keepBridgeWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && context.category && std::strcmp(context.category, "qt.accessibility.atspi") == 0)
        bridgeWarnings << text;
    passedOn(type, context, text);
}

}  // namespace

#endif

// Qt's warning about a request for an object that is gone, which the bridge
// writes where the program leaves it in, and not once it has quietened it.
void QtFaultsTest::goneObjectWarningsAreLeftOut() {
#ifdef _WIN32
    QSKIP("Qt for Windows has no bridge to the accessibility bus");
#else
    if (QLibraryInfo::version() < QVersionNumber(6, 8))
        QSKIP("Qt before 6.8 writes the line at debug level, which is off");
    if (!bridgeExpected())
        QSKIP("no bridge on the offscreen platform: qt_faults_test_bridge runs this on X11");
    QVERIFY2(!busAddress().isEmpty(), "no accessibility bus");
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(bridgeUp());
    QDBusConnection asker = QDBusConnection::connectToBus(busAddress(), QStringLiteral("asker"));
    QVERIFY(asker.isConnected());
    // A control that screen readers could have asked about, gone since.
    auto* control = new QLabel(QStringLiteral("Gone"), &window);
    control->show();
    const QString gone =
        kPathPrefix + QString::number(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(control)));
    delete control;
    const auto askAboutTheGoneObject = [&] {
        bridgeWarnings.clear();
        return ask(asker, gone, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetRole"));
    };

    passedOn = qInstallMessageHandler(keepBridgeWarnings);
    QVERIFY(askAboutTheGoneObject().type() == QDBusMessage::ErrorMessage);
    QVERIFY2(bridgeWarnings.size() == 1 && bridgeWarnings[0].startsWith(u"Could not find accessible on path:"),
             qPrintable(QStringLiteral("Qt's bridge warns of a gone object otherwise now, which bridge_warnings.cpp "
                                       "would not leave out: \"%1\"")
                            .arg(bridgeWarnings.join(u'|'))));

    bridge_warnings::quieten();
    QVERIFY(askAboutTheGoneObject().type() == QDBusMessage::ErrorMessage);
    QVERIFY2(bridgeWarnings.isEmpty(), qPrintable(bridgeWarnings.join(u'|')));
#endif
}

QTEST_MAIN(QtFaultsTest)
#include "qt_faults_test.moc"
