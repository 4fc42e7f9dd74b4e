// The main window's lanes: their arrangement, the events they show, the drivers and cars they
// choose.

#include "MainWindowFixture.h"

#include "app/CRichComboBox.h"
#include "app/CRichLabel.h"
#include "model/CRaceMember.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Checks how the main window lays out its lanes, which lane a race event lands on, and that the
// drivers and cars on the lanes are those that enter the race. trackDisplays() holds lanes and
// captions together, while the fixture's lanes() holds the lanes alone, so an index in one is not
// an index in the other. Most tests build a window for every row. The rows of eventRouting share
// one in m_routing, and cleanup() decides after each row whether it survives.
class TestMainWindowLanes : public MainWindowTestCase
{
    Q_OBJECT

private slots:
    void laneArrangement_data();
    void laneArrangement();
    void eventRouting_data();
    void eventRouting();
    void sectorFieldsFollowTheSetting();
    void memberIdentity_data();
    void memberIdentity();
    void qrKeysAndButtons();

    void cleanupTestCase();
    void cleanup();

private:
    // The window that the rows of eventRouting with one arrangement share; building a window takes
    // far longer than routing an event.
    std::unique_ptr<MainWindowFixture> m_routing;
    // Set by an eventRouting row that has further rows of its arrangement after it. cleanup()
    // reads it and clears it, so it holds for one row only.
    bool m_keepRouting = false;
};

// A window can still be kept here, for instance when only a single row was selected on the command
// line. It goes before the base class cleans up.
void TestMainWindowLanes::cleanupTestCase()
{
    m_routing.reset();
    MainWindowTestCase::cleanupTestCase();
}

// Qt Test calls this after every row of every test. Tests that never set m_keepRouting therefore
// always drop the window.
void TestMainWindowLanes::cleanup()
{
    // Kept up to the arrangement's last row, unless a row failed.
    if (!m_keepRouting || QTest::currentTestFailed())
        m_routing.reset();
    m_keepRouting = false;
    // The base class's cleanup waits as long as a window is kept, since that window is still in
    // use; it runs once the window is gone.
    if (!m_routing)
        MainWindowTestCase::cleanup();
}

// Columns put a caption between neighbouring lanes, so 4 tracks have 3 captions and 8 tracks have
// 7. With 4 tracks the last caption is hidden, with 8 the middle one. Table rows have a single
// caption in front of the lanes.
void TestMainWindowLanes::laneArrangement_data()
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

void TestMainWindowLanes::laneArrangement()
{
    QFETCH(int, displayType);
    QFETCH(int, tracks);
    QFETCH(QString, modes);
    installRaceway(tracks);
    CSettingsData settings;
    settings.setDisplayType(displayType);
    MainWindowFixture f(settings);
    CKovexMainDialog& w = f.create();
    // isVisible() is false for every child of a window that is not shown, so without this each
    // caption would count as hidden.
    w.show();
    QString actual;
    for (CTrackDisplay* display : w.trackDisplays())
        actual += display->displayMode() == CTrackDisplay::LaneMode ? 'L'
                  : display->isVisible()                            ? 'C'
                                                                    : 'h';
    QCOMPARE(actual, modes);
    w.close();
}

void TestMainWindowLanes::eventRouting_data()
{
    QTest::addColumn<int>("displayType");
    QTest::addColumn<int>("tracks");
    QTest::addColumn<int>("track");
    // The track varies fastest, so rows that can share a window follow each other. With n tracks
    // there are n + 2 rows, from -1 to n, both ends being no lane. That makes 156 rows but only 24
    // windows; another loop order would rebuild far more often.
    for (int type : {0, 1, 2})
        for (int tracks = 1; tracks <= 8; ++tracks)
            for (int track = -1; track <= tracks; ++track)
                QTest::addRow("type %d, %d tracks, track %d", type, tracks, track)
                    << type << tracks << track;
}

void TestMainWindowLanes::eventRouting()
{
    QFETCH(int, displayType);
    QFETCH(int, tracks);
    QFETCH(int, track);
    if (!m_routing || m_routing->settings.displayType() != displayType ||
        m_routing->lanes().size() != tracks) {
        // The old window goes before the new raceway is stored, so it never sees one that does not
        // fit its lanes.
        m_routing.reset();
        installRaceway(tracks);
        CSettingsData settings;
        settings.setDisplayType(displayType);
        m_routing = std::make_unique<MainWindowFixture>(settings);
        m_routing->create();
    }
    m_keepRouting = track < tracks;
    MainWindowFixture& f = *m_routing;
    CKovexMainDialog& w = *f.window;
    // Captions are recorded too, because an event must not write into them either.
    QStringList before;
    for (CTrackDisplay* display : w.trackDisplays())
        before << display->lapsLabel()->text();

    // Each row its own count: an event that strays onto a lane an earlier row hit still shows.
    const int laps = 50 + track;
    CRaceEvent event(CRaceEvent::TypeMemberUpdate);
    event.setTrack(track);
    event.setLaps(laps);
    w.HandleEventRace(event);

    const QList<CTrackDisplay*> lanes = f.lanes();
    QCOMPARE(lanes.size(), tracks);
    for (int i = 0; i < w.trackDisplays().size(); ++i) {
        CTrackDisplay* display = w.trackDisplays().at(i);
        // The contains() test is needed for track -1: indexOf() returns -1 for a caption, which
        // would otherwise pass for a hit. For tracks -1 and n no display is hit, so all of them
        // must keep their text.
        const bool hit = lanes.contains(display) && lanes.indexOf(display) == track;
        QCOMPARE(display->lapsLabel()->text(), hit ? CTrackDisplay::lapsText(laps) : before.at(i));
    }
}

void TestMainWindowLanes::sectorFieldsFollowTheSetting()
{
    installRaceway(1);
    for (bool intermediate : {false, true}) {
        CSettingsData settings;
        settings.setDisplayShowIntermediateTimes(intermediate);
        MainWindowFixture f(settings);
        CKovexMainDialog& w = f.create();
        CRaceEvent event(CRaceEvent::TypeMemberUpdate);
        // The two times differ, 2.2 s for the sector and 4.4 s for the intermediate time, so the
        // label's text tells which one the setting chose.
        event.setSector2Time(QTime(0, 0, 2, 200));
        event.setIntermediateTime2(QTime(0, 0, 4, 400));
        w.HandleEventRace(event);
        QCOMPARE(w.laneDisplay(0)->sectorLabel(2)->text(),
                 CTrackDisplay::timeText(intermediate ? event.intermediateTime2()
                                                      : event.sector2Time()));
    }
}

// Each lane's choice is made through its combo entries, as the operator makes it; after the quick
// race starts every member must be the driver and car that its lane shows.
void TestMainWindowLanes::memberIdentity_data()
{
    // The scenarios make an entry's place in the lane's list differ from its place in the stored
    // list, or change it after the choice. A lane that remembers places instead of ids would send
    // another driver or car into the race.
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

void TestMainWindowLanes::memberIdentity()
{
    QFETCH(QString, scenario);
    QFETCH(QString, driver1);
    QFETCH(QString, car1);
    installRaceway(2);
    RaceLogicHarness::storedDriver("Berta");
    RaceLogicHarness::storedDriver("Carl");
    CCar guest;
    // The guest car's name sorts before Ferrari and Lotus. When guest cars are hidden it is
    // missing from the lane's list, so the entries after it sit at other places than in the stored
    // list.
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
        // Stands in for the camera and returns the text of a code: the tag says that a car
        // follows, then comes its name. Only the car is chosen this way; the driver still comes
        // from the list.
        w.setQrCodeReader([car1]() { return QStringLiteral("<car>") + car1; });
        w.qrCodeShortcutTrack1();
    } else {
        lane1->carCombo()->setCurrentIndex(lane1->carCombo()->findText(car1));
    }
    if (scenario == "added") {
        // Aaron and Alfa sort before the chosen names. Reading the lists again moves Berta and
        // Ferrari down, and the lane has to keep its choice and not its position.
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
    // The second lane, where nothing was chosen, is checked as well. Ids and names are compared
    // separately, in the race's members and, by id, in the race settings, because the quick race
    // fills both.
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

void TestMainWindowLanes::qrKeysAndButtons()
{
    installRaceway(3);
    RaceLogicHarness::storedDriver("Berta");
    RaceLogicHarness::storedCar("Ferrari");
    CSettingsData settings;
    settings.setQrCodeHandlingEnabled(true);
    MainWindowFixture f(settings);
    CKovexMainDialog& w = f.create();
    // Counts how often a code was asked for, which shows whether a key was turned away before the
    // reader or only its result was dropped.
    int reads = 0;
    w.setQrCodeReader([&reads]() {
        ++reads;
        return QStringLiteral("<drv>Berta");
    });
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Alt+3 belongs to the third lane, index 2. The first lane is checked too, so that a driver
    // set on the wrong lane is noticed.
    QTest::keyClick(&w, Qt::Key_3, Qt::AltModifier);
    QCOMPARE(reads, 1);
    QCOMPARE(w.laneDisplay(2)->driverText(), QString("Berta"));
    QCOMPARE(w.laneDisplay(0)->driverText(), QString("Unbekannt"));
    QTest::keyClick(&w, Qt::Key_4, Qt::AltModifier); // no fourth lane
    QCOMPARE(reads, 1);

    w.vSetUiRaceStarted();
    // During a race neither the key nor the direct call may get as far as reading a code, so the
    // count stays at 1 and the lane keeps its driver.
    QTest::keyClick(&w, Qt::Key_1, Qt::AltModifier);
    w.showQrCodeDetectorDialog(w.laneDisplay(0));
    QCOMPARE(reads, 1);
    QCOMPARE(w.laneDisplay(0)->driverText(), QString("Unbekannt"));
    w.vSetUiRaceStopped();

    // No stored car has this name. The lane stays on the default and does not take over the text
    // that was read.
    w.setQrCodeReader([]() { return QStringLiteral("<car>Unbekanntes Auto"); });
    w.showQrCodeDetectorDialog(w.laneDisplay(0));
    QCOMPARE(w.laneDisplay(0)->carText(), QString("Unbekannt"));

    f.settings.setQrCodeHandlingEnabled(false);
    QTest::keyClick(&w, Qt::Key_1, Qt::AltModifier);
    QCOMPARE(reads, 1);
    w.close();
}

QTEST_MAIN(TestMainWindowLanes)
#include "tst_mainwindowlanes.moc"
