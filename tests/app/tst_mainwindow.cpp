// The main window: menus, commands and the dialogs it opens.

#include "KurvomatTranslations.h"
#include "MainWindowFixture.h"

#include "app/CInfoFrame.h"
#include "app/CRaceSummaryDialog.h"
#include "app/CRichComboBox.h"
#include "common/CFakeDialogs.h"
#include "common/ModalDialogs.h"
#include "settings/CKovexRaceAnalyzer.h"
#include "settings/CKovexSettings.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

// Drives the main window through its actions, keys and dialogs and checks what it shows and which
// signals it sends. Each test stores a raceway first, because the window takes its lanes and menus
// from it, and then lets the fixture create the window. QSignalSpy objects stand where the race
// logic would listen, and calls such as vSetUiRaceStarted play the logic's part towards the
// window. A dialog is answered by a callback given to onNextModal before the call that opens it.
// Texts are expected in German, except in the last test, which loads the English translation.
class TestMainWindow : public MainWindowTestCase
{
    Q_OBJECT

private slots:
    void startupMenus();
    void clientModeKeepsOnlyQuitAndHelp();
    void clientModeCommandsDoNothing_data();
    void clientModeCommandsDoNothing();
    void lanePower();
    void summaryNotOverARunningRace();
    void raceSettingsDialogResult();
    void settingsDialogResult();
    void aboutBox();
    void englishShortcuts();
};

void TestMainWindow::startupMenus()
{
    installRaceway(2);
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    QVERIFY(!w.menuBar()->isNativeMenuBar());
    QCOMPARE(w.windowTitle(), QString("Vel's Kurvomat"));
    QCOMPARE(w.action(CKovexMainDialog::StartStopAction)->text(), QString("Rennen &starten"));
    QVERIFY(!w.action(CKovexMainDialog::PauseAction)->isEnabled());
    QVERIFY(!w.action(CKovexMainDialog::ClientShutdownAction)->isVisible());
    // These actions exist in the window even when the menus do not offer them, so they are checked
    // by visibility and not by absence.
    for (auto which :
         {CKovexMainDialog::CreateTournamentAction, CKovexMainDialog::TournamentStartStopAction,
          CKovexMainDialog::RecordedRaceAction})
        QVERIFY(!w.action(which)->isVisible());
    // Hidden entries and separators are left out, so the list is what an operator reads from top
    // to bottom. The comparison covers the order as well as the texts.
    QStringList raceEntries;
    for (QAction* entry : w.raceMenu()->actions())
        if (entry->isVisible() && !entry->isSeparator())
            raceEntries << entry->text();
    QCOMPARE(raceEntries, QStringList({"Rennen &starten", "Rennen &pausieren", "Rennen sp&eichern",
                                       "&Zusammenfassung anzeigen", "&Einstellungen"}));
    // Shortcuts are translated along with the texts: these are the German ones, and
    // englishShortcuts expects other keys for the same three actions.
    QCOMPARE(w.action(CKovexMainDialog::RaceSettingsAction)->shortcut(), QKeySequence("Ctrl+R"));
    QCOMPARE(w.action(CKovexMainDialog::FastestLapsAction)->shortcut(), QKeySequence("Ctrl+A"));
    QCOMPARE(w.action(CKovexMainDialog::AboutAction)->shortcut(), QKeySequence("Ctrl+U"));
    // Nobody has been chosen yet, so the lane shows the default driver. The race still has one
    // member for each of the two lanes.
    QCOMPARE(w.laneDisplay(0)->driverText(), QString("Unbekannt"));
    QCOMPARE(f.race->numberOfRaceMembers(), 2);

    // The shutdown action appears with the first connected client and goes with the last one.
    // Triggering it only sends the signal; the window does not hide the action by itself.
    w.vSetUiRemoteClientConnected();
    QVERIFY(w.action(CKovexMainDialog::ClientShutdownAction)->isVisible());
    QSignalSpy shutdown(&w, &CKovexMainDialog::remoteClientShutdownTrigger);
    QVERIFY(shutdown.isValid());
    w.action(CKovexMainDialog::ClientShutdownAction)->trigger();
    QCOMPARE(shutdown.count(), 1);
    w.vSetUiRemoteClientDisconnected();
    QVERIFY(!w.action(CKovexMainDialog::ClientShutdownAction)->isVisible());

    // Two displays, one leaves: the other can still be shut down.
    w.vSetUiRemoteClientConnected();
    // The window has to count its clients: two connects and one disconnect leave one, so the
    // action stays, and the second disconnect brings the count to zero and hides it. A plain
    // on/off flag would fail after the first disconnect.
    w.vSetUiRemoteClientConnected();
    w.vSetUiRemoteClientDisconnected();
    QVERIFY(w.action(CKovexMainDialog::ClientShutdownAction)->isVisible());
    QVERIFY(w.action(CKovexMainDialog::ClientShutdownAction)->isEnabled());
    w.vSetUiRemoteClientDisconnected();
    QVERIFY(!w.action(CKovexMainDialog::ClientShutdownAction)->isVisible());
}

void TestMainWindow::clientModeKeepsOnlyQuitAndHelp()
{
    // The raceway has switchable lane power, so the lane action checked at the end is off because
    // of client mode and not because the raceway lacks the feature.
    installRaceway(2, true);
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    w.enableClientMode();
    QStringList menus;
    // Hidden menus remain in the menu bar's action list, so only the visible ones are collected.
    for (QAction* menu : w.menuBar()->actions())
        if (menu->isVisible())
            menus << menu->text();
    QCOMPARE(menus, QStringList({"&Programm", "&?"}));
    QStringList programEntries;
    for (QAction* entry : w.programMenu()->actions())
        if (entry->isVisible())
            programEntries << entry->text();
    QCOMPARE(programEntries, QStringList({"&Beenden"}));
    // A race reported by the server leaves every command off, also once it has stopped.
    w.vSetUiRaceStarted();
    w.vSetUiRaceStopped();
    // QVERIFY2 prints the action's text, which tells which pass of the loop failed.
    for (auto which : {CKovexMainDialog::StartStopAction, CKovexMainDialog::StoreAction,
                       CKovexMainDialog::RaceSettingsAction, CKovexMainDialog::SettingsAction,
                       CKovexMainDialog::SummaryAction, CKovexMainDialog::SimulatorAction})
        QVERIFY2(!w.action(which)->isEnabled(), qPrintable(w.action(which)->text()));
    QVERIFY(!w.lanePowerAction(0)->isEnabled());
}

// Both rows press the same keys. The main instance is the control: it shows that Return and Ctrl+R
// do reach their commands, without which the zeros expected of the client would prove nothing.
void TestMainWindow::clientModeCommandsDoNothing_data()
{
    QTest::addColumn<bool>("client");
    QTest::newRow("main instance") << false;
    QTest::newRow("display client") << true;
}

void TestMainWindow::clientModeCommandsDoNothing()
{
    QFETCH(bool, client);
    installRaceway(2);
    const CDriver anna = RaceLogicHarness::storedDriver("Anna");
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    if (client)
        w.enableClientMode();
    // Written straight into the race settings after the window was built, so the lanes still show
    // the default driver. If a quick race starts, it copies the lanes' choice and Anna is
    // replaced; if she is still there, the key did nothing.
    f.raceSettings.setDriver(anna, 0);
    const CRaceSettings before = f.raceSettings;
    QSignalSpy start(&w, &CKovexMainDialog::raceStartQuickRace);
    QSignalSpy settingsChanged(&w, &CKovexMainDialog::raceSettingsChanged);
    QVERIFY(start.isValid() && settingsChanged.isValid());
    w.show();
    // Key presses and their shortcuts need an active window, so the test waits for the activation
    // before it sends any.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_Return);
    int opened = 0;
    // The callback has to be in place before the key press, because the dialog runs inside the
    // handling of that key. It rejects the dialog, which lets keyClick return.
    if (!client)
        onNextModal([&opened](QWidget* modal) {
            ++opened;
            static_cast<QDialog*>(modal)->reject();
        });
    QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(opened, client ? 0 : 1);
    if (client) {
        QCOMPARE(start.count(), 0);
        QCOMPARE(f.raceSettings.driver(0).name(), QString("Anna"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    } else {
        QCOMPARE(start.count(), 1);
        // The lanes showed the default driver, so the quick race took it.
        QCOMPARE(f.raceSettings.driver(0).id(), 0);
    }
    // Zero holds for both rows: the client opens no dialog, and in the main instance the dialog
    // was rejected, which must not report changed settings.
    QCOMPARE(settingsChanged.count(), 0);
    w.close();
}

void TestMainWindow::lanePower()
{
    installRaceway(3, true);
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    QVERIFY(w.lanePowerMenu()->menuAction()->isVisible());
    QStringList entries;
    for (QAction* entry : w.lanePowerMenu()->actions())
        if (entry->isVisible() && !entry->isSeparator())
            entries << entry->text();
    QCOMPARE(entries,
             QStringList({"Spur &1", "Spur &2", "Spur &3", "Alle Spuren an", "Alle Spuren aus"}));
    QSignalSpy toggles(&w, &CKovexMainDialog::raceTrackPowerToggle);
    // The signal is overloaded, so qOverload has to pick the variant with a single bool; the plain
    // member pointer would be ambiguous.
    QSignalSpy all(&w, qOverload<bool>(&CKovexMainDialog::raceTrackPowerSwitch));
    QVERIFY(toggles.isValid() && all.isValid());
    // Lane numbers in the code start at 0 and in the menu at 1: action 2 is "Spur &3" and its
    // signal carries 2. Switching everything off goes out as one signal with false, not as a
    // toggle for each lane.
    w.lanePowerAction(2)->trigger();
    w.action(CKovexMainDialog::AllOffAction)->trigger();
    QCOMPARE(toggles.count(), 1);
    QCOMPARE(toggles.at(0).at(0).toInt(), 2);
    QCOMPARE(all.count(), 1);
    QCOMPARE(all.at(0).at(0).toBool(), false);

    // The entry names what a click will do next, not the present state: a lane reported as on
    // offers "ausschalten", one reported as off offers "einschalten".
    w.trackPowerNotification(0, true);
    QCOMPARE(w.lanePowerAction(0)->text(), QString("Spur &1 ausschalten"));
    w.trackPowerNotification(2, false);
    QCOMPARE(w.lanePowerAction(2)->text(), QString("Spur &3 einschalten"));
    // Neither 8 nor -1 is a lane of this three-lane raceway. The window has to ignore such
    // reports, and the test passes here by getting past them without a crash.
    w.trackPowerNotification(8, true);
    w.trackPowerNotification(-1, true);

    // Storing another raceway does not reach the window by itself; newRacewaySelected makes it
    // read the raceway again. This one has no switchable power, so the whole menu goes.
    installRaceway(2, false);
    w.newRacewaySelected();
    QVERIFY(!w.lanePowerMenu()->menuAction()->isVisible());
}

void TestMainWindow::summaryNotOverARunningRace()
{
    installRaceway(2);
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    CRaceSummaryDialog summary(&w);
    w.setRaceSummaryDialog(&summary);
    int opened = 0;
    auto closeIt = [&opened](QWidget* modal) {
        ++opened;
        static_cast<QDialog*>(modal)->reject();
    };
    w.vSetUiRaceStarted();
    // The summary can be asked for from the info frame and through the trigger. Both are tried
    // while the race runs, and neither may put a dialog over it.
    w.infoFrame()->additionalInfoClicked();
    w.raceSummaryDialogTrigger();
    QCOMPARE(opened, 0);
    w.vSetUiRaceStopped();
    // The same click as before now opens the dialog, which shows that the running race held it
    // back and not a missing connection.
    onNextModal(closeIt);
    w.infoFrame()->additionalInfoClicked();
    QCOMPARE(opened, 1);
    // The dialog is a local declared after the fixture, so it is destroyed before the window.
    // Taking the pointer back keeps the window from holding a dead one while it is torn down.
    w.setRaceSummaryDialog(nullptr);
}

void TestMainWindow::raceSettingsDialogResult()
{
    installRaceway(2);
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    QSignalSpy changed(&w, &CKovexMainDialog::raceSettingsChanged);
    QSignalSpy raceway(&w, &CKovexMainDialog::racewayChanged);
    QVERIFY(changed.isValid() && raceway.isValid());
    // The list holds pointers, so comparing it later tells whether these very widgets are still in
    // place; rebuilt lanes would be other objects even if they looked the same.
    const QList<CTrackDisplay*> before = w.trackDisplays();

    onNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    w.showRaceSettings();
    QCOMPARE(changed.count(), 0);

    // Accepting without a change still reports the race settings once, but not a new raceway,
    // since the same one is still selected.
    onNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
    w.showRaceSettings();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(raceway.count(), 0);
    QCOMPARE(w.trackDisplays(), before); // same raceway: the lanes stay
}

void TestMainWindow::settingsDialogResult()
{
    installRaceway(2);
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    // Berta is stored after the window was built, so its driver lists do not know her until a
    // dialog result makes the window read them again.
    const CDriver berta = RaceLogicHarness::storedDriver("Berta");
    f.raceSettings.setDriver(berta, 1);
    QSignalSpy settings(&w, &CKovexMainDialog::settingsChanged);
    QSignalSpy race(&w, &CKovexMainDialog::raceSettingsChanged);
    QVERIFY(settings.isValid() && race.isValid());

    // A rejected dialog sends no signal, yet the driver lists are refreshed, because drivers may
    // have been added before the cancel. findText gives -1 for a missing entry; above 0 means she
    // is listed, but not first. The lane's own choice stays as it was.
    w.applySettingsDialogResult(QDialog::Rejected);
    QCOMPARE(settings.count() + race.count(), 0);
    QVERIFY(w.laneDisplay(1)->driverCombo()->findText("Berta") > 0);
    QCOMPARE(w.laneDisplay(1)->driverText(), QString("Unbekannt"));

    // Accepted, the lanes show the race settings' drivers again.
    w.applySettingsDialogResult(QDialog::Accepted);
    QCOMPARE(settings.count(), 1);
    QCOMPARE(race.count(), 1);
    QCOMPARE(w.laneDisplay(1)->driverText(), QString("Berta"));

    // Through the dialog itself: cancelled sends nothing, accepted sends both.
    onNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    // The counts run on from the checks above: still 1 after the cancel, then 2 for both signals
    // after the accept.
    w.showSettings();
    QCOMPARE(settings.count(), 1);
    onNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
    w.showSettings();
    QCOMPARE(settings.count(), 2);
    QCOMPARE(race.count(), 2);

    // Another raceway made current in the settings dialog rebuilds the lanes at once.
    installRaceway(4);
    // The window offers no access to its settings dialog, so it is looked up among the
    // application's top-level widgets. It outlives its closing, which is why it can be found after
    // showSettings has returned.
    CKovexSettings* dialog = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<CKovexSettings*>(widget))
            dialog = found;
    QVERIFY(dialog);
    // The signal is emitted by hand in place of a choice in the dialog. The lanes go from two to
    // four without the dialog being accepted.
    emit dialog->raceTrackChanged();
    QCOMPARE(f.lanes().size(), 4);

    int viewers = 0;
    // The cast yields null for other dialog types, so only the race analyzer is counted. The
    // dialog is rejected whatever it is, so that showRaceAnalyzer can return.
    onNextModal([&viewers](QWidget* modal) {
        viewers += qobject_cast<CKovexRaceAnalyzer*>(modal) ? 1 : 0;
        static_cast<QDialog*>(modal)->reject();
    });
    w.showRaceAnalyzer();
    QCOMPARE(viewers, 1);
}

void TestMainWindow::aboutBox()
{
    installRaceway(1);
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    QString text = w.aboutText();
    QVERIFY(text.contains(QLatin1String(qVersion())));
    QVERIFY(text.contains("zxing-cpp"));
    QVERIFY(!text.contains("href=\"LICENSE"));
    // No README beside this test program: no link that leads nowhere.
    QVERIFY(!QFileInfo::exists(QCoreApplication::applicationDirPath() + "/README.md"));
    QVERIFY(!text.contains("README.md"));
    QVERIFY(text.contains("<b>Autor:</b> Vel<br></p>"));
    QVERIFY(text.contains("Bedienungsanleitung.pdf"));
    // The relative name is resolved against the current directory, and the about text links to the
    // manual only if the file exists there. Before that, the name appears without a link.
    QFile manual("Bedienungsanleitung.pdf");
    const QString manualUrl = QUrl::fromLocalFile(QFileInfo(manual).absoluteFilePath()).toString();
    QVERIFY(!text.contains(manualUrl)); // no manual here: nothing to link to
    // Opening for writing creates an empty file, which is enough: only its existence counts. The
    // text is then fetched again, as it is put together on each call.
    QVERIFY(manual.open(QIODevice::WriteOnly));
    manual.close();
    text = w.aboutText();
    QVERIFY(text.contains(manualUrl));
    // Removed again for the check at the end, where showUserManual must find no manual and say so
    // in a message.
    manual.remove();

    QString title;
    onNextModal([&title](QWidget* modal) {
        title = modal->windowTitle();
        static_cast<QDialog*>(modal)->accept();
    });
    w.showAboutDialog();
    QCOMPARE(title, QString("Über den Kurvomat"));

    CFakeDialogs dialogs;
    w.showUserManual();
    QCOMPARE(dialogs.count("information"), 1);
    QVERIFY(dialogs.lastText("information").contains("Bedienungsanleitung.pdf"));
}

void TestMainWindow::englishShortcuts()
{
    installRaceway(2);
    QTranslator translator;
    QVERIFY(KurvomatTranslations::load(translator, "en"));
    // Installed before the window is created, because its menu texts and shortcuts are translated
    // while it is being built.
    QCoreApplication::installTranslator(&translator);
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    // The about text is translated when it is asked for, so it is fetched while the translator is
    // still installed. The window keeps the texts it was built with, so the checks after the
    // removal still see English.
    const QString about = w.aboutText();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(w.windowTitle(), QString("Vel's lap counter"));
    QCOMPARE(w.action(CKovexMainDialog::StartStopAction)->text(), QString("&start race"));
    // Ctrl+A opens the about box in English but shows the fastest laps in German, so a translation
    // that moves one of these keys must move the other too.
    QCOMPARE(w.action(CKovexMainDialog::RaceSettingsAction)->shortcut(), QKeySequence("Ctrl+I"));
    QCOMPARE(w.action(CKovexMainDialog::FastestLapsAction)->shortcut(), QKeySequence("Ctrl+F"));
    QCOMPARE(w.action(CKovexMainDialog::AboutAction)->shortcut(), QKeySequence("Ctrl+A"));
    QVERIFY(about.contains("UserManual.pdf"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
