#include "KurvomatTranslations.h"
#include "MainWindowFixture.h"
#include "RecordingVoice.h"
#include "race/RaceLogicHarness.h"

#include "app/CClickableLabel.h"
#include "app/CInfoFrame.h"
#include "app/CKovexPortSimulator.h"
#include "app/CLights.h"
#include "app/CRaceManagementDialog.h"
#include "app/CRaceSummaryDialog.h"
#include "app/CRichComboBox.h"
#include "app/CRichLabel.h"
#include "app/CSoundHandler.h"
#include "common/CFakeDialogs.h"
#include "common/ModalDialogs.h"
#include "database/CCarList.h"
#include "database/CDriverList.h"
#include "model/CRaceMember.h"
#include "race/CRaceStart.h"
#include "settings/CKovexRaceAnalyzer.h"
#include "settings/CKovexSettings.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void startupMenus();
    void clientModeKeepsOnlyQuitAndHelp();
    void clientModeCommandsDoNothing_data();
    void clientModeCommandsDoNothing();
    void laneArrangement_data();
    void laneArrangement();
    void eventRouting_data();
    void eventRouting();
    void sectorFieldsFollowTheSetting();
    void lightsAndSounds_data();
    void lightsAndSounds();
    void raceEventEffects_data();
    void raceEventEffects();
    void mutedClientAnnouncesNothing_data();
    void mutedClientAnnouncesNothing();
    void memberIdentity_data();
    void memberIdentity();
    void raceStateRoundTrip();
    void heldKeysActOnce_data();
    void heldKeysActOnce();
    void raceKeysActFromTheSimulator_data();
    void raceKeysActFromTheSimulator();
    void finishedRaceKeepsItsMembersOnANewRaceway();
    void phaseQuestionAfterTraining();
    void lanePower();
    void qrKeysAndButtons();
    void summaryNotOverARunningRace();
    void quittingDuringARaceAsks();
    void escapeAsks();
    void raceSettingsDialogResult();
    void settingsDialogResult();
    void csvStore_data();
    void csvStore();
    void csvFileNameFitsAFileSystem_data();
    void csvFileNameFitsAFileSystem();
    void failedCsvWriteIsShown();
    void aboutBox();
    void englishShortcuts();

private:
    static CRaceway installRaceway(int lanes, bool power = false);

    QStringList m_voiceLog;
};

void TestMainWindow::initTestCase()
{
    qRegisterMetaType<CRace*>();
    // The lanes' voices would each start the desktop's speech service.
    RecordingVoice::install(m_voiceLog);
}

void TestMainWindow::cleanupTestCase()
{
    RecordingVoice::uninstall();
}

void TestMainWindow::init()
{
    CDriverList().deleteAll();
    CCarList().deleteAll();
}

void TestMainWindow::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

CRaceway TestMainWindow::installRaceway(int lanes, bool power)
{
    RaceLogicHarness::RacewayOptions options;
    options.lanes = lanes;
    options.powerSwitching = power;
    options.minTime = 1;
    return RaceLogicHarness::installRaceway(options);
}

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
    for (auto which :
         {CKovexMainDialog::CreateTournamentAction, CKovexMainDialog::TournamentStartStopAction,
          CKovexMainDialog::RecordedRaceAction})
        QVERIFY(!w.action(which)->isVisible());
    QStringList raceEntries;
    for (QAction* entry : w.raceMenu()->actions())
        if (entry->isVisible() && !entry->isSeparator())
            raceEntries << entry->text();
    QCOMPARE(raceEntries, QStringList({"Rennen &starten", "Rennen &pausieren", "Rennen sp&eichern",
                                       "&Zusammenfassung anzeigen", "&Einstellungen"}));
    QCOMPARE(w.action(CKovexMainDialog::RaceSettingsAction)->shortcut(), QKeySequence("Ctrl+R"));
    QCOMPARE(w.action(CKovexMainDialog::FastestLapsAction)->shortcut(), QKeySequence("Ctrl+A"));
    QCOMPARE(w.action(CKovexMainDialog::AboutAction)->shortcut(), QKeySequence("Ctrl+U"));
    QCOMPARE(w.laneDisplay(0)->driverText(), QString("Unbekannt"));
    QCOMPARE(f.race->numberOfRaceMembers(), 2);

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
    w.vSetUiRemoteClientConnected();
    w.vSetUiRemoteClientDisconnected();
    QVERIFY(w.action(CKovexMainDialog::ClientShutdownAction)->isVisible());
    QVERIFY(w.action(CKovexMainDialog::ClientShutdownAction)->isEnabled());
    w.vSetUiRemoteClientDisconnected();
    QVERIFY(!w.action(CKovexMainDialog::ClientShutdownAction)->isVisible());
}

void TestMainWindow::clientModeKeepsOnlyQuitAndHelp()
{
    installRaceway(2, true);
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    w.enableClientMode();
    QStringList menus;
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
    for (auto which : {CKovexMainDialog::StartStopAction, CKovexMainDialog::StoreAction,
                       CKovexMainDialog::RaceSettingsAction, CKovexMainDialog::SettingsAction,
                       CKovexMainDialog::SummaryAction, CKovexMainDialog::SimulatorAction})
        QVERIFY2(!w.action(which)->isEnabled(), qPrintable(w.action(which)->text()));
    QVERIFY(!w.lanePowerAction(0)->isEnabled());
}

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
    f.raceSettings.setDriver(anna, 0);
    const CRaceSettings before = f.raceSettings;
    QSignalSpy start(&w, &CKovexMainDialog::raceStartQuickRace);
    QSignalSpy settingsChanged(&w, &CKovexMainDialog::raceSettingsChanged);
    QVERIFY(start.isValid() && settingsChanged.isValid());
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_Return);
    int opened = 0;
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
    QCOMPARE(settingsChanged.count(), 0);
    w.close();
}

void TestMainWindow::laneArrangement_data()
{
    QTest::addColumn<int>("displayType");
    QTest::addColumn<int>("tracks");
    QTest::addColumn<QString>("modes"); // L lane, C caption, h hidden caption
    QTest::newRow("columns, 1 track") << 0 << 1 << "LC";
    QTest::newRow("columns, 3 tracks") << 0 << 3 << "LCLCL";
    QTest::newRow("columns, 4 tracks") << 0 << 4 << "LCLCLhL";
    QTest::newRow("columns, 8 tracks") << 0 << 8 << "LCLCLCLhLCLCLCL";
    QTest::newRow("table rows, 3 tracks") << 1 << 3 << "CLLL";
    QTest::newRow("type 2 builds columns") << 2 << 3 << "LCLCL";
}

void TestMainWindow::laneArrangement()
{
    QFETCH(int, displayType);
    QFETCH(int, tracks);
    QFETCH(QString, modes);
    installRaceway(tracks);
    CSettingsData settings;
    settings.setDisplayType(displayType);
    MainWindowFixture f(settings);
    CKovexMainDialog& w = f.create();
    w.show();
    QString actual;
    for (CTrackDisplay* display : w.trackDisplays())
        actual += display->displayMode() == CTrackDisplay::LaneMode ? 'L'
                  : display->isVisible()                            ? 'C'
                                                                    : 'h';
    QCOMPARE(actual, modes);
    w.close();
}

void TestMainWindow::eventRouting_data()
{
    QTest::addColumn<int>("displayType");
    QTest::addColumn<int>("tracks");
    QTest::addColumn<int>("track");
    for (int type : {0, 1, 2})
        for (int tracks = 1; tracks <= 8; ++tracks)
            for (int track = -1; track <= tracks; ++track)
                QTest::addRow("type %d, %d tracks, track %d", type, tracks, track)
                    << type << tracks << track;
}

void TestMainWindow::eventRouting()
{
    QFETCH(int, displayType);
    QFETCH(int, tracks);
    QFETCH(int, track);
    installRaceway(tracks);
    CSettingsData settings;
    settings.setDisplayType(displayType);
    MainWindowFixture f(settings);
    CKovexMainDialog& w = f.create();
    QStringList before;
    for (CTrackDisplay* display : w.trackDisplays())
        before << display->lapsLabel()->text();

    CRaceEvent event(CRaceEvent::TypeMemberUpdate);
    event.setTrack(track);
    event.setLaps(47);
    w.HandleEventRace(event);

    const QList<CTrackDisplay*> lanes = f.lanes();
    QCOMPARE(lanes.size(), tracks);
    for (int i = 0; i < w.trackDisplays().size(); ++i) {
        CTrackDisplay* display = w.trackDisplays().at(i);
        const bool hit = lanes.contains(display) && lanes.indexOf(display) == track;
        QCOMPARE(display->lapsLabel()->text(), hit ? CTrackDisplay::lapsText(47) : before.at(i));
    }
}

void TestMainWindow::sectorFieldsFollowTheSetting()
{
    installRaceway(1);
    for (bool intermediate : {false, true}) {
        CSettingsData settings;
        settings.setDisplayShowIntermediateTimes(intermediate);
        MainWindowFixture f(settings);
        CKovexMainDialog& w = f.create();
        CRaceEvent event(CRaceEvent::TypeMemberUpdate);
        event.setSector2Time(QTime(0, 0, 2, 200));
        event.setIntermediateTime2(QTime(0, 0, 4, 400));
        w.HandleEventRace(event);
        QCOMPARE(w.laneDisplay(0)->sectorLabel(2)->text(),
                 CTrackDisplay::timeText(intermediate ? event.intermediateTime2()
                                                      : event.sector2Time()));
    }
}

void TestMainWindow::lightsAndSounds_data()
{
    QTest::addColumn<bool>("client");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<QList<int>>("actions");
    QTest::addColumn<QList<int>>("effects");
    const int red = CSoundHandler::RedLight;
    const int green = CSoundHandler::GreenLight;
    const QList<int> countdown = {7, 8, 8, 8, 9};
    QTest::newRow("countdown") << false << true << countdown << QList<int>({red, red, red, green});
    QTest::newRow("green without countdown is silent")
        << false << true << QList<int>({7, 9}) << QList<int>();
    QTest::newRow("all red forgets the countdown")
        << false << true << QList<int>({8, 10, 9}) << QList<int>({red});
    QTest::newRow("muted client") << true << true << countdown << QList<int>();
    QTest::newRow("client with sound")
        << true << false << countdown << QList<int>({red, red, red, green});
}

void TestMainWindow::lightsAndSounds()
{
    QFETCH(bool, client);
    QFETCH(bool, muted);
    QFETCH(QList<int>, actions);
    QFETCH(QList<int>, effects);
    installRaceway(2);
    CSettingsData settings;
    settings.setClientsMuted(muted);
    MainWindowFixture f(settings);
    CKovexMainDialog& w = f.create();
    if (client)
        w.enableClientMode();
    QSignalSpy played(&w, &CKovexMainDialog::effectPlayed);
    QVERIFY(played.isValid());
    for (int action : actions)
        w.updateLightsDisplay(action);
    QList<int> actual;
    for (const QList<QVariant>& call : played)
        actual << call.at(0).toInt();
    QCOMPARE(actual, effects);
    if (actions.endsWith(9))
        QCOMPARE(w.lights()->nextLamp(), 0);
}

void TestMainWindow::raceEventEffects_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("enhanced");
    QTest::addColumn<int>("effect"); // -1 none
    QTest::newRow("drive through") << 1 << false << int(CSoundHandler::DriveThrough);
    QTest::newRow("drive through, voice output") << 1 << true << -1;
    QTest::newRow("best lap") << 2 << false << int(CSoundHandler::NewBestLap);
    QTest::newRow("fuel reserve") << 13 << false << int(CSoundHandler::FuelOnReserve);
    QTest::newRow("race end, voice output") << 5 << true << int(CSoundHandler::RaceEnd);
    QTest::newRow("unknown type") << 4 << false << -1;
}

void TestMainWindow::raceEventEffects()
{
    QFETCH(int, type);
    QFETCH(bool, enhanced);
    QFETCH(int, effect);
    installRaceway(2);
    CSettingsData settings;
    settings.setSoundEnhanced(enhanced);
    MainWindowFixture f(settings);
    CKovexMainDialog& w = f.create();
    QSignalSpy played(&w, &CKovexMainDialog::effectPlayed);
    QVERIFY(played.isValid());
    w.HandleEventRace(CRaceEvent(type));
    QCOMPARE(played.count(), effect < 0 ? 0 : 1);
    if (effect >= 0)
        QCOMPARE(played.at(0).at(0).toInt(), effect);
}

void TestMainWindow::mutedClientAnnouncesNothing_data()
{
    QTest::addColumn<bool>("client");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<bool>("speaks");
    QTest::newRow("main instance") << false << true << true;
    QTest::newRow("muted client") << true << true << false;
    QTest::newRow("client with sound") << true << false << true;
}

void TestMainWindow::mutedClientAnnouncesNothing()
{
    QFETCH(bool, client);
    QFETCH(bool, muted);
    QFETCH(bool, speaks);
    installRaceway(2);
    CSettingsData settings;
    settings.setClientsMuted(muted);
    settings.setSoundVoiceOutputLaps(true);
    MainWindowFixture f(settings);
    CKovexMainDialog& w = f.create();
    if (client)
        w.enableClientMode();
    m_voiceLog.clear();
    CRaceEvent event(CRaceEvent::TypeMemberUpdate);
    event.setTrack(1);
    event.setSubType(1);
    event.setLaps(3);
    event.setLapTime(QTime(0, 0, 5, 120));
    w.HandleEventRace(event);
    QCOMPARE(m_voiceLog.contains("play"), speaks);
    QCOMPARE(w.laneDisplay(1)->lapsLabel()->text(), CTrackDisplay::lapsText(3));
}

// Each lane's choice is made through its combo entries, as the operator makes it; after the quick
// race starts every member must be the driver and car that its lane shows.
void TestMainWindow::memberIdentity_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("driver1");
    QTest::addColumn<QString>("car1");
    QTest::newRow("plain choice") << "plain"
                                  << "Berta"
                                  << "Ferrari";
    QTest::newRow("guest cars hidden, a guest sorting first") << "guest"
                                                              << "Berta"
                                                              << "Ferrari";
    QTest::newRow("driver added, settings cancelled") << "added"
                                                      << "Berta"
                                                      << "Ferrari";
    QTest::newRow("QR code with guest cars hidden") << "qr"
                                                    << "Berta"
                                                    << "Ferrari";
}

void TestMainWindow::memberIdentity()
{
    QFETCH(QString, scenario);
    QFETCH(QString, driver1);
    QFETCH(QString, car1);
    installRaceway(2);
    RaceLogicHarness::storedDriver("Berta");
    RaceLogicHarness::storedDriver("Carl");
    CCar guest;
    guest.setName("Aston Gast");
    guest.setGuest(true);
    CCarList().addCar(guest);
    RaceLogicHarness::storedCar("Ferrari");
    RaceLogicHarness::storedCar("Lotus");

    CSettingsData settings;
    settings.setGuestCarsVisible(scenario == "plain");
    settings.setQrCodeHandlingEnabled(true);
    MainWindowFixture f(settings);
    CKovexMainDialog& w = f.create();
    CTrackDisplay* lane1 = w.laneDisplay(0);
    lane1->driverCombo()->setCurrentIndex(lane1->driverCombo()->findText(driver1));
    if (scenario == "qr") {
        w.setQrCodeReader([car1]() { return QStringLiteral("<car>") + car1; });
        w.qrCodeShortcutTrack1();
    } else {
        lane1->carCombo()->setCurrentIndex(lane1->carCombo()->findText(car1));
    }
    if (scenario == "added") {
        RaceLogicHarness::storedDriver("Aaron");
        RaceLogicHarness::storedCar("Alfa");
        w.applySettingsDialogResult(QDialog::Rejected);
        QVERIFY(lane1->driverCombo()->findText("Aaron") > 0);
    }
    QCOMPARE(lane1->driverText(), driver1);
    QCOMPARE(lane1->carText(), car1);

    QSignalSpy start(&w, &CKovexMainDialog::raceStartQuickRace);
    QVERIFY(start.isValid());
    w.quickRaceTrigger();
    QCOMPARE(start.count(), 1);
    const QList<CTrackDisplay*> lanes = f.lanes();
    QCOMPARE(f.race->numberOfRaceMembers(), lanes.size());
    for (int i = 0; i < lanes.size(); ++i) {
        const CRaceMember member = f.race->raceMember(i);
        QCOMPARE(member.driver().id(), lanes[i]->driverId());
        QCOMPARE(member.driver().name(), lanes[i]->driverText());
        QCOMPARE(member.car().id(), lanes[i]->carId());
        QCOMPARE(member.car().name(), lanes[i]->carText());
        QCOMPARE(f.raceSettings.driver(i).id(), lanes[i]->driverId());
        QCOMPARE(f.raceSettings.car(i).id(), lanes[i]->carId());
    }
    QCOMPARE(f.race->raceMember(0).driver().name(), driver1);
    QCOMPARE(f.race->raceMember(0).car().name(), car1);
}

// The window with the real race logic and the simulator, connected as the program connects them.
void TestMainWindow::raceStateRoundTrip()
{
    installRaceway(2);
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    CRaceLogic logic(&f.settings, f.race);
    useFakeInterface(logic);
    connectWindowAndLogic(&w, &logic);
    w.simulator()->setReceiver(&logic);
    f.raceSettings.setStartType(0);
    w.action(CKovexMainDialog::SimulatorAction)->setChecked(true);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    auto enabled = [&w]() {
        QString flags;
        for (auto which : {CKovexMainDialog::StartStopAction, CKovexMainDialog::PauseAction,
                           CKovexMainDialog::StoreAction, CKovexMainDialog::SummaryAction,
                           CKovexMainDialog::RaceSettingsAction, CKovexMainDialog::SettingsAction,
                           CKovexMainDialog::SimulatorAction})
            flags += w.action(which)->isEnabled() ? '1' : '0';
        return flags;
    };
    QCOMPARE(enabled(), QString("1011111"));

    QTest::keyClick(&w, Qt::Key_Return);
    QVERIFY(logic.isRunning());
    QVERIFY(w.isRaceRunning());
    QCOMPARE(w.action(CKovexMainDialog::StartStopAction)->text(), QString("Rennen beenden"));
    QCOMPARE(enabled(), QString("1100000"));
    QVERIFY(w.simulator()->isVisible());

    QTest::keyClick(&w, Qt::Key_Space);
    QVERIFY(logic.isPaused());
    QCOMPARE(w.action(CKovexMainDialog::PauseAction)->text(),
             QString("&Pausiertes Rennen fortsetzen"));
    QTest::keyClick(&w, Qt::Key_Space);
    QTRY_VERIFY(!logic.isPaused());
    QTRY_COMPARE(w.action(CKovexMainDialog::PauseAction)->text(), QString("Rennen &pausieren"));

    QTest::keyClick(&w, Qt::Key_Return);
    QTRY_VERIFY(!logic.isRunning());
    QTRY_VERIFY(!w.isRaceRunning());
    QCOMPARE(w.action(CKovexMainDialog::StartStopAction)->text(), QString("Rennen &starten"));
    QCOMPARE(enabled(), QString("1011111"));
    QVERIFY(!w.simulator()->isVisible());

    QTest::keyClick(&w, Qt::Key_Space);
    QVERIFY(!logic.isRunning());
    w.close();
}

void TestMainWindow::heldKeysActOnce_data()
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

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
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

void TestMainWindow::heldKeysActOnce()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, raceRunning);
    QFETCH(bool, marked);
    QFETCH(int, presses);
    QFETCH(QString, expected);

    installRaceway(2, true);
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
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
    const auto send = [&w, key, mods, shortcut](QEvent::Type type, ulong stamp) {
        if (shortcut) {
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                w.windowHandle(), stamp, type, key, mods);
            return;
        }
        QKeyEvent event(type, key, mods);
        event.setTimestamp(stamp);
        QCoreApplication::sendEvent(&w, &event);
    };
    // A held key: one press, then the keyboard's repeats, then the release.
    for (int press = 0; press < presses; ++press) {
        const ulong down = 10000 * (press + 1);
        if (marked) {
            QTest::simulateEvent(&w, true, key, mods, QString(), false);
            for (int repeat = 0; repeat < 5; ++repeat)
                QTest::simulateEvent(&w, true, key, mods, QString(), true);
            QTest::simulateEvent(&w, false, key, mods, QString(), false);
        } else {
            send(QEvent::KeyPress, down);
            for (ulong repeat = 0; repeat < 5; ++repeat) {
                send(QEvent::KeyRelease, down + 660 + 40 * repeat);
                send(QEvent::KeyPress, down + 660 + 40 * repeat);
            }
            send(QEvent::KeyRelease, down + 1500);
        }
    }

    const QString actual =
        QStringList({QString::number(starts.count()), QString::number(stops.count()),
                     QString::number(pauses.count()), QString::number(resumes.count()),
                     QString::number(toggles.count()), QString::number(dialogs.count("question"))})
            .join(' ');
    QCOMPARE(actual, expected);
    w.vSetUiRaceStopped();
    w.close();
}

void TestMainWindow::raceKeysActFromTheSimulator_data()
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

void TestMainWindow::raceKeysActFromTheSimulator()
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
    simulator->setReceiver(&logic);
    f.raceSettings.setStartType(0);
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
    QSignalSpy pressed(lap, &QPushButton::pressed);
    QVERIFY(pressed.isValid());
    simulator->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(simulator));
    QTest::mouseClick(lap, Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    QVERIFY(QApplication::focusWidget() != lap);

    QTest::keyClick(simulator->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(pressed.count(), 1);
    QCoreApplication::sendPostedEvents(&logic);
    QCOMPARE(f.race->raceMember(0).numberOfLaps(), 0);
    if (effect == "paused") {
        QVERIFY(logic.isPaused());
    } else if (effect == "stopped") {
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
    logic.vStop();
    QTRY_VERIFY(!w.isRaceRunning());
    w.close();
}

void TestMainWindow::finishedRaceKeepsItsMembersOnANewRaceway()
{
    installRaceway(2);
    const CDriver anna = RaceLogicHarness::storedDriver("Anna");
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    CRaceLogic logic(&f.settings, f.race);
    FakeRacewayIo* io = nullptr;
    useFakeInterface(logic, &io);
    connectWindowAndLogic(&w, &logic);
    f.raceSettings.setStartType(0);
    f.raceSettings.setDriver(anna, 0);
    w.vPublishDriversAndCarsToTrackDisplays();
    w.quickRaceTrigger();
    QVERIFY(logic.isRunning());
    for (int stamp : {1000, 4000}) {
        io->sendDriveThrough(FakeRacewayIo::inputs({CRacewayIo::trackSensorIndex(0)}), stamp);
        io->sendDriveThrough(FakeRacewayIo::inputs(), stamp + 20);
    }
    QTRY_COMPARE(f.race->raceMember(0).numberOfLaps(), 1);
    w.quickRaceTrigger();
    QTRY_VERIFY(!w.isRaceRunning());
    // The proposed CSV name after its date and time: the drivers who raced.
    const QString csvDrivers = w.makeCsvFileName().mid(15);

    // A raceway with four lanes made current, as the settings dialog does.
    installRaceway(4);
    w.newRacewaySelected();
    QCOMPARE(f.lanes().size(), 4);
    QCOMPARE(f.race->numberOfRaceMembers(), 2);
    QCOMPARE(f.race->raceMember(0).numberOfLaps(), 1);
    QCOMPARE(w.makeCsvFileName().mid(15), csvDrivers);

    w.quickRaceTrigger();
    QCOMPARE(f.race->numberOfRaceMembers(), 4);
    QCOMPARE(f.race->raceMember(0).numberOfLaps(), 0);
    w.quickRaceTrigger();
    QTRY_VERIFY(!w.isRaceRunning());
    w.close();
}

void TestMainWindow::phaseQuestionAfterTraining()
{
    installRaceway(1);
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    CRaceLogic logic(&f.settings, f.race);
    FakeRacewayIo* io = nullptr;
    useFakeInterface(logic, &io);
    connectWindowAndLogic(&w, &logic);
    f.raceSettings.setStartType(0);
    f.raceSettings.setTrainingType(2);
    f.raceSettings.setTrainingNumberOfLaps(1);
    QSignalSpy commands(&w, &CKovexMainDialog::emitRaceManagementCommand);
    QVERIFY(commands.isValid());
    w.show();

    for (int repeat = 0; repeat < 2; ++repeat) {
        w.quickRaceTrigger();
        QVERIFY(logic.isRunning());
        QVERIFY(io);
        int stamp = 10000 * (repeat + 1);
        for (int crossing = 0; crossing < 2; ++crossing) {
            io->sendDriveThrough(FakeRacewayIo::inputs({CRacewayIo::trackSensorIndex(0)}),
                                 stamp += 1500);
            io->sendDriveThrough(FakeRacewayIo::inputs(), stamp += 20);
        }
        QTRY_VERIFY(w.trainingQuestion()->isVisible());
        if (repeat == 0) {
            w.trainingQuestion()->noButton()->click();
            QCOMPARE(commands.count(), 1);
            QCOMPARE(commands.last().at(0).value<CRaceManagementCommand>().type(),
                     int(CRaceManagementCommand::Repeat));
            QVERIFY(!w.trainingQuestion()->isVisible());
            w.quickRaceTrigger(); // stops the repeated training
            QTRY_VERIFY(!logic.isRunning());
        }
    }
    // Stopping the race closes the open question without an answer.
    w.quickRaceTrigger();
    QTRY_VERIFY(!logic.isRunning());
    QVERIFY(!w.trainingQuestion()->isVisible());
    QCOMPARE(commands.count(), 1);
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
    QSignalSpy all(&w, qOverload<bool>(&CKovexMainDialog::raceTrackPowerSwitch));
    QVERIFY(toggles.isValid() && all.isValid());
    w.lanePowerAction(2)->trigger();
    w.action(CKovexMainDialog::AllOffAction)->trigger();
    QCOMPARE(toggles.count(), 1);
    QCOMPARE(toggles.at(0).at(0).toInt(), 2);
    QCOMPARE(all.count(), 1);
    QCOMPARE(all.at(0).at(0).toBool(), false);

    w.trackPowerNotification(0, true);
    QCOMPARE(w.lanePowerAction(0)->text(), QString("Spur &1 ausschalten"));
    w.trackPowerNotification(2, false);
    QCOMPARE(w.lanePowerAction(2)->text(), QString("Spur &3 einschalten"));
    w.trackPowerNotification(8, true);
    w.trackPowerNotification(-1, true);

    installRaceway(2, false);
    w.newRacewaySelected();
    QVERIFY(!w.lanePowerMenu()->menuAction()->isVisible());
}

void TestMainWindow::qrKeysAndButtons()
{
    installRaceway(3);
    RaceLogicHarness::storedDriver("Berta");
    RaceLogicHarness::storedCar("Ferrari");
    CSettingsData settings;
    settings.setQrCodeHandlingEnabled(true);
    MainWindowFixture f(settings);
    CKovexMainDialog& w = f.create();
    int reads = 0;
    w.setQrCodeReader([&reads]() {
        ++reads;
        return QStringLiteral("<drv>Berta");
    });
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_3, Qt::AltModifier);
    QCOMPARE(reads, 1);
    QCOMPARE(w.laneDisplay(2)->driverText(), QString("Berta"));
    QCOMPARE(w.laneDisplay(0)->driverText(), QString("Unbekannt"));
    QTest::keyClick(&w, Qt::Key_4, Qt::AltModifier); // no fourth lane
    QCOMPARE(reads, 1);

    w.vSetUiRaceStarted();
    QTest::keyClick(&w, Qt::Key_1, Qt::AltModifier);
    w.showQrCodeDetectorDialog(w.laneDisplay(0));
    QCOMPARE(reads, 1);
    QCOMPARE(w.laneDisplay(0)->driverText(), QString("Unbekannt"));
    w.vSetUiRaceStopped();

    w.setQrCodeReader([]() { return QStringLiteral("<car>Unbekanntes Auto"); });
    w.showQrCodeDetectorDialog(w.laneDisplay(0));
    QCOMPARE(w.laneDisplay(0)->carText(), QString("Unbekannt"));

    f.settings.setQrCodeHandlingEnabled(false);
    QTest::keyClick(&w, Qt::Key_1, Qt::AltModifier);
    QCOMPARE(reads, 1);
    w.close();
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
    w.infoFrame()->additionalInfoClicked();
    w.raceSummaryDialogTrigger();
    QCOMPARE(opened, 0);
    w.vSetUiRaceStopped();
    onNextModal(closeIt);
    w.infoFrame()->additionalInfoClicked();
    QCOMPARE(opened, 1);
    w.setRaceSummaryDialog(nullptr);
}

void TestMainWindow::quittingDuringARaceAsks()
{
    installRaceway(2);
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    CFakeDialogs dialogs;
    w.show();
    w.vSetUiRaceStarted();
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
    QCOMPARE(dialogs.count("question"), 3);
    QCOMPARE(dialogs.unexpected, 1); // the close without an answer counted as "No"
}

void TestMainWindow::escapeAsks()
{
    installRaceway(2);
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    CFakeDialogs dialogs;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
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

void TestMainWindow::raceSettingsDialogResult()
{
    installRaceway(2);
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    QSignalSpy changed(&w, &CKovexMainDialog::raceSettingsChanged);
    QSignalSpy raceway(&w, &CKovexMainDialog::racewayChanged);
    QVERIFY(changed.isValid() && raceway.isValid());
    const QList<CTrackDisplay*> before = w.trackDisplays();

    onNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    w.showRaceSettings();
    QCOMPARE(changed.count(), 0);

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
    const CDriver berta = RaceLogicHarness::storedDriver("Berta");
    f.raceSettings.setDriver(berta, 1);
    QSignalSpy settings(&w, &CKovexMainDialog::settingsChanged);
    QSignalSpy race(&w, &CKovexMainDialog::raceSettingsChanged);
    QVERIFY(settings.isValid() && race.isValid());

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
    w.showSettings();
    QCOMPARE(settings.count(), 1);
    onNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
    w.showSettings();
    QCOMPARE(settings.count(), 2);
    QCOMPARE(race.count(), 2);

    // Another raceway made current in the settings dialog rebuilds the lanes at once.
    installRaceway(4);
    CKovexSettings* dialog = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<CKovexSettings*>(widget))
            dialog = found;
    QVERIFY(dialog);
    emit dialog->raceTrackChanged();
    QCOMPARE(f.lanes().size(), 4);

    int viewers = 0;
    onNextModal([&viewers](QWidget* modal) {
        viewers += qobject_cast<CKovexRaceAnalyzer*>(modal) ? 1 : 0;
        static_cast<QDialog*>(modal)->reject();
    });
    w.showRaceAnalyzer();
    QCOMPARE(viewers, 1);
}

void TestMainWindow::csvStore_data()
{
    QTest::addColumn<int>("approach");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("drivers"); // per lane; empty: the lane's default driver
    QTest::addColumn<QString>("path");        // "ask:" and the proposed name when the dialog asks
    const QStringList anna{"Anna", ""};
    for (const QString& folder : {QString(), QString("/x"), QString("/x/")}) {
        const QString shown = folder.isEmpty() ? QString("empty") : folder;
        QTest::addRow("ask, folder %s", qPrintable(shown))
            << 0 << folder << anna << "ask:_Anna_Unbekannt.csv";
        QTest::addRow("default folder %s", qPrintable(shown))
            << 1 << folder << anna
            << (folder.isEmpty() ? "ask:_Anna_Unbekannt.csv" : "/x/_Anna_Unbekannt.csv");
    }
    QTest::newRow("slash in a name")
        << 1 << "/x" << QStringList{"AC/DC", ""} << "/x/_AC_DC_Unbekannt.csv";
    QTest::newRow("colon and space in a name")
        << 0 << "" << QStringList{"Dr. No: 007", ""} << "ask:_Dr. No: 007_Unbekannt.csv";
    QTest::newRow("umlauts and Cyrillic stay")
        << 1 << "/x" << QStringList{"Müller", "Антон"} << "/x/_Müller_Антон.csv";
    QTest::newRow("slash and control character replaced")
        << 1 << "/x" << QStringList{"A/B", "Anna\tMaria Berg"} << "/x/_A_B_Anna_Maria Berg.csv";
    // Eight names of 30 characters would make a name of 267 bytes, more than a file system
    // takes (255): each name keeps its first 28 characters.
    QStringList longNames;
    QString shortened;
    for (const char* first :
         {"Anna", "Bert", "Carla", "Dieter", "Emma", "Fritz", "Greta", "Hans"}) {
        longNames << (QString(first) + " von Hohenzollern-Sigmaringen").left(30);
        shortened += "_" + longNames.last().left(28);
    }
    QTest::newRow("eight long names, ask") << 0 << "" << longNames << "ask:" + shortened + ".csv";
    QTest::newRow("eight long names, default folder")
        << 1 << "/x" << longNames << "/x/" + shortened + ".csv";
    QStringList oneLong{"Anna", "Bert", "Carla", "Dieter", "Emma", "Fritz", "Greta"};
    oneLong << longNames.last();
    QTest::newRow("eight names that fit stay whole")
        << 1 << "/x" << oneLong << "/x/_" + oneLong.join('_') + ".csv";
}

void TestMainWindow::csvStore()
{
    QFETCH(int, approach);
    QFETCH(QString, folder);
    QFETCH(QStringList, drivers);
    QFETCH(QString, path);
    installRaceway(drivers.size());
    for (const QString& driver : drivers)
        if (!driver.isEmpty())
            RaceLogicHarness::storedDriver(driver);
    CSettingsData settings;
    settings.setStorageApproach(approach);
    settings.setStorageDefaultPath(folder);
    MainWindowFixture f(settings);
    CKovexMainDialog& w = f.create();
    for (int i = 0; i < drivers.size(); ++i) {
        if (drivers.at(i).isEmpty())
            continue;
        CTrackDisplay* lane = w.laneDisplay(i);
        lane->driverCombo()->setCurrentIndex(lane->driverCombo()->findText(drivers.at(i)));
        QCOMPARE(lane->driverCombo()->currentText(), drivers.at(i));
    }
    w.quickRaceTrigger(); // the members are taken from the lanes
    // A choice changed after the race does not rename the stored race's file.
    w.laneDisplay(0)->driverCombo()->setCurrentIndex(0);

    CFakeDialogs dialogs;
    dialogs.fileNames = QStringList{QStringLiteral("/chosen/race.csv")};
    QSignalSpy stored(&w, &CKovexMainDialog::raceStoreToCsv);
    QVERIFY(stored.isValid());
    const QString before = QDateTime::currentDateTime().toString("yyyyMMdd_hhmmss");
    w.action(CKovexMainDialog::StoreAction)->trigger();
    const QString after = QDateTime::currentDateTime().toString("yyyyMMdd_hhmmss");
    QCOMPARE(stored.count(), 1);
    const QString written = stored.at(0).at(0).toString();
    QString folderPart;
    QString name;
    if (path.startsWith("ask:")) {
        QCOMPARE(dialogs.count("save"), 1);
        QCOMPARE(written, QString("/chosen/race.csv"));
        // The dialog proposes the name alone, so that it starts in the working directory.
        name = dialogs.lastText("save");
        path = path.mid(4);
    } else {
        QCOMPARE(dialogs.count("save"), 0);
        name = QFileInfo(written).fileName();
        QVERIFY(written.startsWith("/x/") && !written.startsWith("/x//"));
        folderPart = written.left(3);
        QCOMPARE(written, folderPart + name);
    }
    QVERIFY2(name.startsWith(before) || name.startsWith(after), qPrintable(name));
    QVERIFY2(name.toUtf8().size() <= 255, qPrintable(name));
    QCOMPARE(folderPart + name.mid(before.size()), path);
}

void TestMainWindow::csvFileNameFitsAFileSystem_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("expected");
    const QString stamp = "20260315_142530";
    QTest::newRow("no members") << QStringList() << stamp + ".csv";
    QTest::newRow("short names stay whole")
        << QStringList{"Red", "Blue"} << stamp + "_Red_Blue.csv";
    // 236 bytes are left for the names: eight of at most 28 bytes and their "_".
    QTest::newRow("one long name among short ones stays whole")
        << QStringList{QString(200, 'a'), "b", "c"} << stamp + "_" + QString(200, 'a') + "_b_c.csv";
    QTest::newRow("two long names are cut alike")
        << QStringList{QString(200, 'a'), QString(200, 'b')}
        << stamp + "_" + QString(117, 'a') + "_" + QString(117, 'b') + ".csv";
    // "ä" takes two bytes, "😀" four: a cut at 117 bytes keeps 58 of the one and 29 of the other.
    QTest::newRow("two-byte characters are not cut in half")
        << QStringList{QString(200, QChar(0xe4)), QString(200, QChar(0xe4))}
        << stamp + "_" + QString(58, QChar(0xe4)) + "_" + QString(58, QChar(0xe4)) + ".csv";
    QTest::newRow("four-byte characters are not cut in half")
        << QStringList{QString::fromUtf8("😀").repeated(60), QString(200, 'b')}
        << stamp + "_" + QString::fromUtf8("😀").repeated(29) + "_" + QString(117, 'b') + ".csv";
}

// The file name of eight long names would be longer than a file system takes.
void TestMainWindow::csvFileNameFitsAFileSystem()
{
    QFETCH(QStringList, names);
    QFETCH(QString, expected);
    const QString name = CKovexMainDialog::csvFileName("20260315_142530", names);
    QCOMPARE(name, expected);
    QVERIFY(name.toUtf8().size() <= 255);
    QVERIFY(QString::fromUtf8(name.toUtf8()) == name); // no character cut in half
}

void TestMainWindow::failedCsvWriteIsShown()
{
    installRaceway(1);
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    CRaceLogic logic(&f.settings, f.race);
    useFakeInterface(logic);
    connectWindowAndLogic(&w, &logic);
    f.raceSettings.setStartType(0);
    w.quickRaceTrigger();
    w.quickRaceTrigger();
    QTRY_VERIFY(!w.isRaceRunning());

    QSignalSpy finished(&logic, &CRaceLogic::storeFinished);
    QVERIFY(finished.isValid());
    CFakeDialogs dialogs;
    dialogs.fileNames = QStringList{QStringLiteral("/no/such/folder/race.csv")};
    w.raceStoreTrigger();
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    const QString message = finished.at(0).at(1).toString();
    QVERIFY(!message.isEmpty());
    QCOMPARE(w.infoFrame()->findChild<CClickableLabel*>()->text(), message);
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
    QFile manual("Bedienungsanleitung.pdf");
    const QString manualUrl = QUrl::fromLocalFile(QFileInfo(manual).absoluteFilePath()).toString();
    QVERIFY(!text.contains(manualUrl)); // no manual here: nothing to link to
    QVERIFY(manual.open(QIODevice::WriteOnly));
    manual.close();
    text = w.aboutText();
    QVERIFY(text.contains(manualUrl));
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
    QCoreApplication::installTranslator(&translator);
    MainWindowFixture f;
    CKovexMainDialog& w = f.create();
    const QString about = w.aboutText();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(w.windowTitle(), QString("Vel's lap counter"));
    QCOMPARE(w.action(CKovexMainDialog::StartStopAction)->text(), QString("&start race"));
    QCOMPARE(w.action(CKovexMainDialog::RaceSettingsAction)->shortcut(), QKeySequence("Ctrl+I"));
    QCOMPARE(w.action(CKovexMainDialog::FastestLapsAction)->shortcut(), QKeySequence("Ctrl+F"));
    QCOMPARE(w.action(CKovexMainDialog::AboutAction)->shortcut(), QKeySequence("Ctrl+A"));
    QVERIFY(about.contains("UserManual.pdf"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
