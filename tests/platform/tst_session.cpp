/*
 * Checks keeping the display awake over D-Bus and swapping the object that powers the machine off.
 * The first test puts a fake screen saver on the session bus under its own service name and lets
 * CDisplayKeepAwake talk to it; the second names a service that nobody registers here. Both are
 * skipped without a session bus. The last test replaces CPowerOff's instance and afterwards takes
 * the replacement out again.
 */
#include "platform/session/CDisplayKeepAwake.h"
#include "platform/session/CPowerOff.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QtTest>

// Stands in for the desktop's screen saver on the test's own session bus.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    int inhibits = 0;
    QList<uint> released;

public slots:
    uint Inhibit(const QString&, const QString&)
    {
        ++inhibits;
        // The first request gets cookie 41 and the second 42, so the released list shows which
        // request was given back.
        return 40 + uint(inhibits);
    }
    void UnInhibit(uint cookie) { released << cookie; }
};

class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void keepAwakeHoldsOneRequest();
    void keepAwakeWithoutServiceIsSilent();
    void powerOffCanBeReplaced();
};

void TestSession::keepAwakeHoldsOneRequest()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        QSKIP("no session bus (dbus-run-session is not installed)");
    // The process id keeps two runs on the same bus from claiming the same name.
    const QString service =
        QStringLiteral("org.kurvomat.TestScreenSaver%1").arg(QCoreApplication::applicationPid());
    FakeScreenSaver fake;
    QVERIFY(bus.registerService(service));
    QVERIFY(
        bus.registerObject("/org/freedesktop/ScreenSaver", &fake, QDBusConnection::ExportAllSlots));
    {
        CDisplayKeepAwake keepAwake(bus, service);
        keepAwake.setKeepAwake(true);
        keepAwake.setKeepAwake(true);
        QVERIFY(keepAwake.isHeld());
        QCOMPARE(fake.inhibits, 1);
        keepAwake.setKeepAwake(false);
        keepAwake.setKeepAwake(false);
        QCOMPARE(fake.released, QList<uint>({41}));
        QVERIFY(!keepAwake.isHeld());
        // Left held on purpose, so that the destructor at the end of this scope has cookie 42 to
        // release.
        keepAwake.setKeepAwake(true);
    }
    // Letting the object go releases what it still held.
    QCOMPARE(fake.released, QList<uint>({41, 42}));
    bus.unregisterObject("/org/freedesktop/ScreenSaver");
    bus.unregisterService(service);
}

void TestSession::keepAwakeWithoutServiceIsSilent()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        QSKIP("no session bus (dbus-run-session is not installed)");
    CDisplayKeepAwake keepAwake(bus, QStringLiteral("org.kurvomat.NobodyHere"));
    QElapsedTimer clock;
    clock.start();
    keepAwake.setKeepAwake(true);
    keepAwake.setKeepAwake(true);
    QVERIFY(!keepAwake.isHeld());
    // Covers both calls together: a missing service must not hold the caller up until a D-Bus
    // timeout.
    QVERIFY(clock.elapsed() < 2000);
    keepAwake.setKeepAwake(false);
}

class RecordingPowerOff : public CPowerOff
{
public:
    int calls = 0;
    bool powerOff(QString* error) override
    {
        ++calls;
        *error = QStringLiteral("nicht erlaubt");
        return false;
    }
};

void TestSession::powerOffCanBeReplaced()
{
    RecordingPowerOff fake;
    CPowerOff::setInstance(&fake);
    QString error;
    QVERIFY(!CPowerOff::instance().powerOff(&error));
    QCOMPARE(error, QString("nicht erlaubt"));
    QCOMPARE(fake.calls, 1);
    // The fake lives on this test's stack, so the instance must stop pointing to it before the
    // test returns.
    CPowerOff::setInstance(nullptr);
    QVERIFY(&CPowerOff::instance() != &fake);
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
