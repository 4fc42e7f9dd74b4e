/*
 * Tests the client's shutdown countdown by calling tick() by hand, so that a wait of up to ten
 * minutes passes at once. init() gives every test a new window and CClientShutdown and installs
 * the counting FakePowerOff as the CPowerOff instance; cleanup() undoes this. The tests act
 * through request(), tick() and clicks on the box's buttons. They judge the result by the box's
 * texts and by m_powerOff.calls, which must not go past 1 however many ticks follow.
 */
#include "KurvomatTranslations.h"
#include "app/CClientShutdown.h"
#include "platform/session/CPowerOff.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Counts the calls instead of switching anything off.
class FakePowerOff : public CPowerOff
{
public:
    bool powerOff(QString* error) override
    {
        // Counted before the outcome is decided, so that a failed attempt shows in calls too.
        ++calls;
        // An empty failure means success; any other text is handed back through error, which must
        // then point to a string.
        if (failure.isEmpty())
            return true;
        *error = failure;
        return false;
    }
    int calls = 0;
    QString failure;
};

// The box as the operator sees it, into KURVOMAT_RENDER_DIR for a look.
void render(QMessageBox* box, const QString& name)
{
    const QString dir = qEnvironmentVariable("KURVOMAT_RENDER_DIR");
    // Without the variable the tests run the same and write no image.
    if (dir.isEmpty())
        return;
    box->adjustSize();
    box->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Returns the first button with the role, or null. The callers use the result unchecked, so the
// box must have a button with the role they ask for.
QAbstractButton* buttonWithRole(QMessageBox* box, QMessageBox::ButtonRole role)
{
    for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == role)
            return button;
    return nullptr;
}

} // namespace

class TestClientShutdown : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void countsDownToOnePowerOff_data();
    void countsDownToOnePowerOff();
    void cancelledCountRestartsFromZero();
    void newRequestRestartsTheCount();
    void shutdownAtOnce();
    void failureIsShownInTheBox();
    void boxLooksRight();
    void englishTexts();

private:
    FakePowerOff m_powerOff;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<CClientShutdown> m_shutdown;
};

void TestClientShutdown::init()
{
    // Qt Test runs all test functions on one object, so calls and failure left by the previous
    // test are cleared here. The address stays the same.
    m_powerOff = FakePowerOff();
    CPowerOff::setInstance(&m_powerOff);
    m_window = std::make_unique<QWidget>();
    m_shutdown = std::make_unique<CClientShutdown>(m_window.get());
}

void TestClientShutdown::cleanup()
{
    // The box is a child of the window, so the countdown goes first; the window would otherwise
    // delete the box while m_shutdown still exists.
    m_shutdown.reset();
    m_window.reset();
    CPowerOff::setInstance(nullptr);
    // A window or box left behind by a test fails that test here.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestClientShutdown::countsDownToOnePowerOff_data()
{
    QTest::addColumn<int>("requested");
    // Both the seconds first shown and the number of ticks until the power-off.
    QTest::addColumn<int>("ticks");
    QTest::newRow("default wait of 15 s") << 15 << 15;
    // The wait is held between 5 and 600 s: 0 and -5 become 5, 100000 becomes 600.
    QTest::newRow("0 s is the minimum of 5 s") << 0 << 5;
    QTest::newRow("negative wait is the minimum of 5 s") << -5 << 5;
    QTest::newRow("absurd wait is ten minutes") << 100000 << 600;
}

void TestClientShutdown::countsDownToOnePowerOff()
{
    QFETCH(int, requested);
    QFETCH(int, ticks);

    m_shutdown->request(requested);
    QVERIFY(m_shutdown->isCounting());
    QCOMPARE(m_shutdown->timer().interval(), 1000);
    QCOMPARE(m_shutdown->box()->text(),
             QStringLiteral("Das System wird in %1 Sekunden heruntergefahren").arg(ticks));
    QVERIFY(m_shutdown->box()->isVisible());

    // Stops one tick short: for 15 s these are 14 ticks, after which the box shows 1 and nothing
    // has been switched off.
    for (int i = 1; i < ticks; ++i)
        m_shutdown->tick();
    QCOMPARE(m_powerOff.calls, 0);
    QCOMPARE(m_shutdown->box()->text(),
             QStringLiteral("Das System wird in 1 Sekunden heruntergefahren"));

    m_shutdown->tick();
    QCOMPARE(m_powerOff.calls, 1);
    QVERIFY(!m_shutdown->isCounting());
    // Ticks after the end must not ask for a second power-off.
    for (int i = 0; i < 3; ++i)
        m_shutdown->tick();
    QCOMPARE(m_powerOff.calls, 1);
}

void TestClientShutdown::cancelledCountRestartsFromZero()
{
    m_shutdown->request(15);
    for (int i = 0; i < 10; ++i)
        m_shutdown->tick();
    buttonWithRole(m_shutdown->box(), QMessageBox::RejectRole)->click();
    QVERIFY(!m_shutdown->isCounting());
    QVERIFY(!m_shutdown->box()->isVisible());
    // A tick that comes after the cancel must not count on.
    m_shutdown->tick();
    QCOMPARE(m_powerOff.calls, 0);

    m_shutdown->request(15);
    QCOMPARE(m_shutdown->remainingSeconds(), 15);
    // The cancelled count had 5 s left. Had it been resumed, the power-off would come within these
    // 14 ticks.
    for (int i = 0; i < 14; ++i)
        m_shutdown->tick();
    QCOMPARE(m_powerOff.calls, 0);
    m_shutdown->tick();
    QCOMPARE(m_powerOff.calls, 1);
}

void TestClientShutdown::newRequestRestartsTheCount()
{
    m_shutdown->request(15);
    for (int i = 0; i < 10; ++i)
        m_shutdown->tick();
    // With 5 s left, the new 8 s replace the rest: they are neither added to it nor ignored, so
    // the power-off comes on the eighth tick.
    m_shutdown->request(8);
    QCOMPARE(m_shutdown->remainingSeconds(), 8);
    for (int i = 0; i < 7; ++i)
        m_shutdown->tick();
    QCOMPARE(m_powerOff.calls, 0);
    m_shutdown->tick();
    QCOMPARE(m_powerOff.calls, 1);
}

void TestClientShutdown::shutdownAtOnce()
{
    m_shutdown->request(15);
    buttonWithRole(m_shutdown->box(), QMessageBox::AcceptRole)->click();
    // Checked straight after the click: the power-off happens within it, without waiting for a
    // tick.
    QCOMPARE(m_powerOff.calls, 1);
    QVERIFY(!m_shutdown->isCounting());
    m_shutdown->tick();
    QCOMPARE(m_powerOff.calls, 1);
}

void TestClientShutdown::failureIsShownInTheBox()
{
    m_powerOff.failure = QStringLiteral("Interactive authentication required.");
    m_shutdown->request(5);
    // The fifth tick makes the attempt that fails; the three after it must neither repeat it nor
    // hide the message.
    for (int i = 0; i < 8; ++i)
        m_shutdown->tick();
    QCOMPARE(m_powerOff.calls, 1);
    QVERIFY(m_shutdown->box()->isVisible());
    QCOMPARE(m_shutdown->box()->text(),
             QStringLiteral("Das System konnte nicht heruntergefahren werden: "
                            "Interactive authentication required."));
}

void TestClientShutdown::boxLooksRight()
{
    QMessageBox* box = m_shutdown->box();
    QCOMPARE(box->parentWidget(), m_window.get());
    QCOMPARE(box->windowTitle(), QStringLiteral("System herunterfahren"));
    QCOMPARE(box->informativeText(), QStringLiteral("Vorgang fortsetzen?"));
    QCOMPARE(box->buttons().size(), 2);
    QCOMPARE(buttonWithRole(box, QMessageBox::RejectRole)->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(buttonWithRole(box, QMessageBox::AcceptRole)->text(),
             QStringLiteral("Sofort herunterfahren"));
    // Cancel is the default, so pressing Enter does not shut down. The cast gives both sides of
    // QCOMPARE the same type.
    QCOMPARE(static_cast<QAbstractButton*>(box->defaultButton()),
             buttonWithRole(box, QMessageBox::RejectRole));
    QVERIFY(box->isModal());
    m_shutdown->request(15);
    render(box, QStringLiteral("shutdown_de"));
}

void TestClientShutdown::englishTexts()
{
    QTranslator translator;
    QVERIFY(KurvomatTranslations::load(translator, QStringLiteral("en")));
    QCoreApplication::installTranslator(&translator);
    // A countdown of its own, because init() built m_shutdown before the translator was installed.
    CClientShutdown shutdown(m_window.get());
    shutdown.request(15);
    QCoreApplication::removeTranslator(&translator);

    QMessageBox* box = shutdown.box();
    render(box, QStringLiteral("shutdown_en"));
    QCOMPARE(box->windowTitle(), QStringLiteral("Shutdown"));
    QCOMPARE(box->text(), QStringLiteral("The system will be shut down in 15 seconds"));
    QCOMPARE(buttonWithRole(box, QMessageBox::RejectRole)->text(), QStringLiteral("&Cancel"));
    QCOMPARE(buttonWithRole(box, QMessageBox::AcceptRole)->text(),
             QStringLiteral("Shutdown immediately"));
}

QTEST_MAIN(TestClientShutdown)
#include "tst_clientshutdown.moc"
