// The main window's race keys, held keys and the quit question.

#include "MainWindowFixture.h"

#include "app/CKovexPortSimulator.h"
#include "common/CFakeDialogs.h"
#include "model/CRaceMember.h"

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

// Sends keys to the main window, and to the port simulator's window while that has the keyboard,
// and checks what they set off. One test watches the window's signals with no race logic behind
// it, so that a repeated key could act again; another connects a real CRaceLogic and checks the
// state it reaches. CFakeDialogs answers and counts the quit questions in place of message boxes.
// Closing the window during a race asks too, so tests that end with a race on stop it before they
// close the window.
class TestMainWindowKeys : public MainWindowTestCase
{
    Q_OBJECT

private slots:
    void heldKeysActOnce_data();
    void heldKeysActOnce();
    void raceKeysActFromTheSimulator_data();
    void raceKeysActFromTheSimulator();
    void quittingDuringARaceAsks();
    void escapeAsks();
};

void TestMainWindowKeys::heldKeysActOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("raceRunning");
    // Whether the windowing system marks the repeats; X11 under load leaves some unmarked, a
    // release and a press with the same time stamp.
    QTest::addColumn<bool>("marked");
    QTest::addColumn<int>("presses");
    // Emitted or asked: starts, stops, pauses, resumes, lane power toggles, quit questions.
    QTest::addColumn<QString>("expected");

    // Kept as int because the value streamed into a row must have exactly the type its column was
    // declared with.
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    // Ten key cases run once with marked and once with unmarked repeats, which gives 20 rows. The
    // suffix in how keeps their names apart.
    for (bool marked : {true, false}) {
        const QByteArray how = marked ? "" : ", repeats unmarked";
        QTest::newRow("Return without a race starts one" + how)
            << int(Qt::Key_Return) << none << false << marked << 1 << "1 0 0 0 0 0";
        QTest::newRow("Return during a race stops it" + how)
            << int(Qt::Key_Return) << none << true << marked << 1 << "0 1 0 0 0 0";
        QTest::newRow("Space during a race pauses it" + how)
            << int(Qt::Key_Space) << none << true << marked << 1 << "0 0 1 0 0 0";
        QTest::newRow("Escape asks once" + how)
            << int(Qt::Key_Escape) << none << true << marked << 1 << "0 0 0 0 0 1";
        // Two separate presses give two pauses and no resume, because nobody tells the window that
        // the race has paused, so it still takes it for running.
        QTest::newRow("Space held twice acts twice" + how)
            << int(Qt::Key_Space) << none << true << marked << 2 << "0 0 2 0 0 0";
        QTest::newRow("Ctrl+S without a race starts one" + how)
            << int(Qt::Key_S) << ctrl << false << marked << 1 << "1 0 0 0 0 0";
        QTest::newRow("Ctrl+S during a race stops it" + how)
            << int(Qt::Key_S) << ctrl << true << marked << 1 << "0 1 0 0 0 0";
        QTest::newRow("Ctrl+P during a race pauses it" + how)
            << int(Qt::Key_P) << ctrl << true << marked << 1 << "0 0 1 0 0 0";
        QTest::newRow("F2 switches lane 2 once" + how)
            << int(Qt::Key_F2) << none << true << marked << 1 << "0 0 0 0 1 0";
        QTest::newRow("F2 held twice switches twice" + how)
            << int(Qt::Key_F2) << none << true << marked << 2 << "0 0 0 0 2 0";
    }
}

// Each press is one key down, five repeats and one release, so a key held twice sends twelve downs
// and must act twice. A filter that is too weak gives higher counts; one that also swallows the
// second real press gives 1 instead of 2.
void TestMainWindowKeys::heldKeysActOnce()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, raceRunning);
    QFETCH(bool, marked);
    QFETCH(int, presses);
    QFETCH(QString, expected);

    // Lane power has to be switchable, or F2 would have nothing to toggle.
    installRaceway(2, true);
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    // Takes the quit question that Escape raises. No answer is laid out, which counts as "No", so
    // the window stays open for the rest of the sequence.
    CFakeDialogs dialogs;
    QSignalSpy starts(&w, &CKovexMainDialog::raceStartQuickRace);
    QSignalSpy stops(&w, &CKovexMainDialog::raceStop);
    QSignalSpy pauses(&w, &CKovexMainDialog::racePause);
    QSignalSpy resumes(&w, &CKovexMainDialog::raceResume);
    QSignalSpy toggles(&w, &CKovexMainDialog::raceTrackPowerToggle);
    QVERIFY(starts.isValid() && stops.isValid() && pauses.isValid() && resumes.isValid() &&
            toggles.isValid());
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // No race logic answers: the window stays in its state, so every repeat would act again.
    if (raceRunning)
        w.vSetUiRaceStarted();

    const auto mods = Qt::KeyboardModifiers(modifiers);
    // Shortcuts are found by the shortcut map, which only sees presses that come from the
    // windowing system; the race keys go to the window's key handler.
    const bool shortcut = key != Qt::Key_Return && key != Qt::Key_Space && key != Qt::Key_Escape;
    // Sends one event with a chosen time stamp by the route its key needs. Synchronous delivery
    // handles the event before the call returns, so the order of presses and releases is kept and
    // the counts are final after the loop.
    const auto send = [&w, key, mods, shortcut](QEvent::Type type, ulong stamp) {
        if (shortcut) {
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                w.windowHandle(), stamp, type, key, mods);
            return;
        }
        QKeyEvent event(type, key, mods);
        // The constructor used here takes no time stamp, so it is set afterwards. The unmarked
        // rows depend on it: nothing else tells their repeats from fresh presses.
        event.setTimestamp(stamp);
        QCoreApplication::sendEvent(&w, &event);
    };
    // A held key: one press, then the keyboard's repeats, then the release.
    for (int press = 0; press < presses; ++press) {
        // The first press is at 10000 and the second at 20000. The repeats fall at 10660, 10700
        // and so on up to 10820, and the real release at 11500, so there is a clear gap before the
        // next press.
        const ulong down = 10000 * (press + 1);
        if (marked) {
            // The last argument is the auto-repeat flag: false for the real press and release,
            // true for the repeats between them. No release is sent between marked repeats.
            QTest::simulateEvent(&w, true, key, mods, QString(), false);
            for (int repeat = 0; repeat < 5; ++repeat)
                QTest::simulateEvent(&w, true, key, mods, QString(), true);
            QTest::simulateEvent(&w, false, key, mods, QString(), false);
        } else {
            send(QEvent::KeyPress, down);
            for (ulong repeat = 0; repeat < 5; ++repeat) {
                // Release and press share one stamp, which is what gives a repeat away. The final
                // release below has a stamp of its own with no press beside it, so it really ends
                // the hold.
                send(QEvent::KeyRelease, down + 660 + 40 * repeat);
                send(QEvent::KeyPress, down + 660 + 40 * repeat);
            }
            send(QEvent::KeyRelease, down + 1500);
        }
    }

    // All six counts go into one string, so a failure shows at once what happened instead, for
    // instance a stop where a pause was expected.
    const QString actual =
        QStringList({QString::number(starts.count()), QString::number(stops.count()),
                     QString::number(pauses.count()), QString::number(resumes.count()),
                     QString::number(toggles.count()), QString::number(dialogs.count("question"))})
            .join(' ');
    QCOMPARE(actual, expected);
    // Closing while the window believes in a running race would raise the quit question once more.
    w.vSetUiRaceStopped();
    w.close();
}

void TestMainWindowKeys::raceKeysActFromTheSimulator_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // What the race logic does: "paused", "stopped" or "asked" (the quit question, answered No).
    QTest::addColumn<QString>("effect");

    QTest::newRow("Space pauses") << int(Qt::Key_Space) << int(Qt::NoModifier) << "paused";
    QTest::newRow("Return stops") << int(Qt::Key_Return) << int(Qt::NoModifier) << "stopped";
    QTest::newRow("Ctrl+P pauses") << int(Qt::Key_P) << int(Qt::ControlModifier) << "paused";
    QTest::newRow("Ctrl+S stops") << int(Qt::Key_S) << int(Qt::ControlModifier) << "stopped";
    QTest::newRow("Escape asks") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "asked";
    // The label "Slot &1" underlines the lane's digit, but that is no key for a lap.
    QTest::newRow("Alt+1 counts no lap") << int(Qt::Key_1) << int(Qt::AltModifier) << "nothing";
}

// Starts a race with a real logic, moves the keyboard to the simulator's window and sends the key
// there. The key must do what it does in the main window and must not press the simulator's
// focused button instead.
void TestMainWindowKeys::raceKeysActFromTheSimulator()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, effect);

    installRaceway(2);
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    CRaceLogic logic(&f.settings, f.race);
    useFakeInterface(logic);
    connectWindowAndLogic(&w, &logic);
    CKovexPortSimulator* simulator = w.simulator();
    // The simulator hands its laps to this logic, so a lap set off by mistake would show up in the
    // race.
    simulator->setReceiver(&logic);
    f.raceSettings.setStartType(0);
    // With the action checked, the simulator appears when the race starts and disappears when it
    // stops; the "stopped" rows rely on that.
    w.action(CKovexMainDialog::SimulatorAction)->setChecked(true);
    CFakeDialogs dialogs;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_Return);
    QVERIFY(logic.isRunning());
    QVERIFY(simulator->isVisible());

    // The operator clicks a button in the simulator's window, which then has the keyboard.
    auto* lap = simulator->findChild<QPushButton*>("lap1");
    QVERIFY(lap);
    // Space and Return can press a focused button. The spy notices that: the mouse click accounts
    // for one press and the key may not add a second.
    QSignalSpy pressed(lap, &QPushButton::pressed);
    QVERIFY(pressed.isValid());
    simulator->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(simulator));
    QTest::mouseClick(lap, Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    // The button must not take the focus when clicked, or it would receive the Space that is meant
    // to pause the race.
    QVERIFY(QApplication::focusWidget() != lap);

    // Sent to the QWindow and not to the widget, so the key takes the way of a real one, through
    // the shortcut map. Otherwise the Ctrl and Alt rows would not test the shortcuts.
    QTest::keyClick(simulator->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(pressed.count(), 1);
    // Delivers what is still queued for the logic, so a lap caused by the key would already be
    // counted in the next check.
    QCoreApplication::sendPostedEvents(&logic);
    QCOMPARE(f.race->raceMember(0).numberOfLaps(), 0);
    if (effect == "paused") {
        QVERIFY(logic.isPaused());
    } else if (effect == "stopped") {
        // Stopping is not finished when the key returns, so the state is polled while events are
        // processed. Pausing takes effect at once and is checked directly.
        QTRY_VERIFY(!logic.isRunning());
        QVERIFY(!simulator->isVisible());
    } else if (effect == "asked") {
        QCOMPARE(dialogs.count("question"), 1);
        QVERIFY(logic.isRunning());
        QVERIFY(w.isVisible());
    } else {
        QVERIFY(logic.isRunning());
        QVERIFY(!logic.isPaused());
    }
    // Most rows still have a race on. The window has to learn of its end before the close, or it
    // would ask instead of closing.
    logic.vStop();
    QTRY_VERIFY(!w.isRaceRunning());
    w.close();
}

void TestMainWindowKeys::quittingDuringARaceAsks()
{
    installRaceway(2);
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    CFakeDialogs dialogs;
    w.show();
    w.vSetUiRaceStarted();
    // Each list of answers serves one question. The quit action uses up this "No", so the close
    // that follows finds none left; that is also taken as "No" and counted as unexpected.
    dialogs.answers = {QMessageBox::No};
    w.action(CKovexMainDialog::QuitAction)->trigger();
    QVERIFY(w.isVisible());
    w.close();
    QVERIFY(w.isVisible());
    QCOMPARE(dialogs.count("question"), 2);
    dialogs.answers = {QMessageBox::Yes};
    w.action(CKovexMainDialog::QuitAction)->trigger();
    QVERIFY(!w.isVisible());

    // Without a race the quit action closes at once.
    w.vSetUiRaceStopped();
    w.show();
    w.action(CKovexMainDialog::QuitAction)->trigger();
    QVERIFY(!w.isVisible());
    // Still three: two questions were turned down, one was accepted, and quitting without a race
    // asked nothing.
    QCOMPARE(dialogs.count("question"), 3);
    QCOMPARE(dialogs.unexpected, 1); // the close without an answer counted as "No"
}

void TestMainWindowKeys::escapeAsks()
{
    installRaceway(2);
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    CFakeDialogs dialogs;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Unlike the quit action, Escape asks even without a race. Each pass asks twice, first refused
    // and then accepted, which makes four questions over both passes. The window is shown again at
    // the end of a pass because the "Yes" closed it.
    for (bool race : {false, true}) {
        if (race)
            w.vSetUiRaceStarted();
        dialogs.answers = {QMessageBox::No};
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        dialogs.answers = {QMessageBox::Yes};
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        w.show();
    }
    QCOMPARE(dialogs.count("question"), 4);
    QCOMPARE(dialogs.lastText("question"),
             QString("Sind Sie sicher, dass Sie das Programm beenden möchten?"));
    w.vSetUiRaceStopped();
    w.close();
}

QTEST_MAIN(TestMainWindowKeys)
#include "tst_mainwindowkeys.moc"
