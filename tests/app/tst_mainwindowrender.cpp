// Renders the main window to PNG files in German and English, in both lane arrangements and all
// four display sizes, for a look by eye: KURVOMAT_RENDER_DIR=<folder> tst_mainwindowrender.
// Without the variable only the sizes are checked.

#include "InfoLine.h"
#include "KurvomatTranslations.h"
#include "MainWindowFixture.h"
#include "RecordingVoice.h"
#include "common/ScreenSize.h"
#include "race/RaceLogicHarness.h"

#include "app/CClickableLabel.h"
#include "app/CInfoFrame.h"
#include "app/CKovexPortSimulator.h"
#include "app/CTrackDisplay.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTranslator>

#include <algorithm>

// Fills the main window with made-up lane data and checks that it fits the given screen, then
// checks where the simulator opens when a race starts. The data functions multiply the display
// choices by the screens from screenSizes(), and each row builds its own raceway, settings and
// window. No race logic takes part: the events and the start and stop of the race are handed
// straight to the window. One recording voice serves the whole run, and after each row no window
// may be left.
class TestMainWindowRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void render_data();
    void render();
    void simulatorOpensBesideTheLanes_data();
    void simulatorOpensBesideTheLanes();

private:
    // Handed to RecordingVoice for the whole run; no test in this class reads it.
    QStringList m_voiceLog;
};

void TestMainWindowRender::initTestCase()
{
    RecordingVoice::install(m_voiceLog);
}

void TestMainWindowRender::cleanupTestCase()
{
    RecordingVoice::uninstall();
}

// Runs after every data row, when the row's fixture is already destroyed. A window left over would
// otherwise carry over into the rows that follow.
void TestMainWindowRender::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestMainWindowRender::render_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("displayType");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("lanes");
    QTest::addColumn<bool>("client");
    QTest::addColumn<QSize>("screen");
    for (const QSize& screen : screenSizes()) {
        // Sixteen rows for each screen: two languages, two arrangements and four sizes. Size 4 is
        // shown with eight lanes, the others with four.
        for (const char* language : {"de", "en"})
            for (int type : {0, 1})
                for (int size = 1; size <= 4; ++size)
                    QTest::addRow("%s type %d size %d, %dx%d", language, type, size, screen.width(),
                                  screen.height())
                        << QString(language) << type << size << (size == 4 ? 8 : 4) << false
                        << screen;
        // The most lanes: eight as table rows were 1272 pixels tall at size 2.
        for (int type : {0, 1})
            QTest::addRow("de type %d size 2, 8 lanes, %dx%d", type, screen.width(),
                          screen.height())
                << "de" << type << 2 << 8 << false << screen;
    }
    // The client rows have fixed screens and stand outside the loop, one for each language and
    // each arrangement.
    QTest::newRow("de client") << "de" << 0 << 2 << 3 << true << QSize(1920, 1080);
    QTest::newRow("en client") << "en" << 1 << 2 << 3 << true << QSize(1366, 768);
}

void TestMainWindowRender::render()
{
    QFETCH(QString, language);
    QFETCH(int, displayType);
    QFETCH(int, size);
    QFETCH(int, lanes);
    QFETCH(bool, client);
    QFETCH(QSize, screen);
    // The screen size is set before the window is created and laid out, as the window's choice of
    // lane size depends on it.
    setScreenSize(screen);

    // Installed before the window is created, so that its texts are translated as they are set.
    // Being declared before the fixture, the translator also outlives the window.
    QTranslator translator;
    QVERIFY(KurvomatTranslations::load(translator, language));
    QCoreApplication::installTranslator(&translator);

    RaceLogicHarness::RacewayOptions options;
    options.lanes = lanes;
    options.sectors = 3;
    options.powerSwitching = true;
    RaceLogicHarness::installRaceway(options);
    // Counts across the rows, so each row stores a driver and a car under new names: "Anna Schmidt
    // 1", then "Anna Schmidt 2". The driver's line raises the number and the car's line uses it
    // again.
    static int stored = 0;
    const CDriver driver =
        RaceLogicHarness::storedDriver(QStringLiteral("Anna Schmidt %1").arg(++stored));
    const CCar car =
        RaceLogicHarness::storedCar(QStringLiteral("Porsche 911 GT3 RSR %1").arg(stored));

    CSettingsData settings;
    settings.setDisplayType(displayType);
    settings.setDisplaySize(size);
    settings.setDisplayShowSectorTimes(true);
    settings.setDisplayShowPosition(true);
    settings.setDisplayFuel(true);
    MainWindowFixture f(settings);
    f.raceSettings.setDriver(driver, 0);
    f.raceSettings.setCar(car, 0);
    CKovexMainDialog& w = f.create();
    if (client)
        w.enableClientMode();
    // Full screen, as the program shows it.
    w.resize(screen);
    w.show();
    // One update for each lane, with values that tell the lanes apart. The fuel stays above zero
    // even on the eighth lane: 80 - 10 * 7 = 10.
    for (int track = 0; track < lanes; ++track) {
        CRaceEvent event(CRaceEvent::TypeMemberUpdate);
        event.setTrack(track);
        event.setLaps(12 + track);
        // The last lane's lap lasted over an hour: its hours are shown.
        event.setLapTime(track == lanes - 1 ? QTime(1, 2, 3, 4) : QTime(0, 0, 5, 321 + track));
        event.setBestLapTime(QTime(0, 0, 5, 101));
        event.setAverageLapTime(QTime(0, 0, 5, 812));
        // The three sectors add up to the first lane's lap: 2.001 + 1.802 + 1.518 = 5.321 seconds.
        event.setSector1Time(QTime(0, 0, 2, 1));
        event.setSector2Time(QTime(0, 0, 1, 802));
        event.setSector3Time(QTime(0, 0, 1, 518));
        event.setStatus(4);
        event.setPosition(track + 1);
        event.setFuelLevelPercent(80 - 10 * track);
        event.setScale(32);
        event.setSpeed(3.2);
        event.setRaceActive(false);
        w.HandleEventRace(event);
    }
    // Two red steps of the countdown without the green one, so the lights stand in the middle of a
    // countdown.
    w.updateLightsDisplay(8);
    w.updateLightsDisplay(8);
    w.setRaceTime(QTime(0, 3, 27));
    w.setAdditionalInfo(language == "de" ? "Rennen wurde beendet" : "Race was stopped");
    // Pending layout and paint events are worked off here, because the sizes below are measured
    // without any further wait.
    QApplication::processEvents();

    auto* area = w.findChild<QScrollArea*>();
    QVERIFY(area);
    // Every lane stays inside the window, and the window inside the screen.
    QVERIFY2(w.width() <= screen.width() && w.height() <= screen.height(),
             qPrintable(QStringLiteral("%1x%2").arg(w.width()).arg(w.height())));
    // The lanes are checked against the widget inside the scroll area, not against its visible
    // part. A lane that has to be scrolled to is therefore still inside; one cut off by the
    // widget's edge is not.
    QWidget* lanesWidget = area->widget();
    for (CTrackDisplay* display : w.trackDisplays())
        if (display->isVisible())
            QVERIFY2(lanesWidget->rect().contains(
                         QRect(display->mapTo(lanesWidget, QPoint(0, 0)), display->size())),
                     qPrintable(QStringLiteral("%1 in %2").arg(display->width()).arg(w.width())));
    // A smaller size than the chosen one, or lanes that scroll, are told.
    const bool scrolls = area->widget()->height() > area->viewport()->height() ||
                         area->widget()->width() > area->viewport()->width();
    // The window may show the lanes at another size than the settings ask for; the first lane's
    // size stands for all of them.
    const bool reduced = w.trackDisplays().first()->displaySize() != size;
    // The check works both ways: the notice must appear when the lanes are reduced or scroll, and
    // must be absent when neither is so. The text given to setAdditionalInfo() contains neither of
    // the two words.
    QCOMPARE(infoLineShows(w, language == "de" ? "Bildschirm" : "screen"), reduced || scrolls);

    const QString dir = qEnvironmentVariable("KURVOMAT_RENDER_DIR");
    if (!dir.isEmpty()) {
        // Creates missing parent folders too; save() does not create folders and would fail.
        QDir().mkpath(dir);
        // Everything that varies between the rows goes into the name, so that no picture
        // overwrites another. The German client row gives
        // "mainwindow_de_type0_size2_client_3lanes_1920x1080".
        const QString name =
            QStringLiteral("%1/mainwindow_%2_type%3_size%4%5")
                .arg(dir, language)
                .arg(displayType)
                .arg(size)
                .arg(client ? "_client" : "") +
            QStringLiteral("_%1lanes_%2x%3").arg(lanes).arg(screen.width()).arg(screen.height());
        QVERIFY(w.grab().save(name + ".png"));
        if (!client && size == 2) {
            QMenu* menu = w.raceMenu();
            // popup() returns at once, where exec() would block until the menu is closed. The
            // events are then processed so that the menu is laid out before it is grabbed.
            menu->popup(QPoint(0, 0));
            QApplication::processEvents();
            QVERIFY(menu->grab().save(name + "_racemenu.png"));
            menu->hide();
            w.programMenu()->popup(QPoint(0, 0));
            QApplication::processEvents();
            QVERIFY(w.programMenu()->grab().save(name + "_programmenu.png"));
            w.programMenu()->hide();
        }
    }
    w.close();
    // Taken out again so that the next row starts without this language.
    QCoreApplication::removeTranslator(&translator);
}

void TestMainWindowRender::simulatorOpensBesideTheLanes_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("displayType");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("lanes");
    // Each screen gets one case for each arrangement: two lanes of type 0 at size 3, and four
    // lanes of type 1 at size 4.
    for (const QSize& screen : screenSizes()) {
        QTest::addRow("%dx%d, two lanes side by side", screen.width(), screen.height())
            << screen << 0 << 3 << 2;
        QTest::addRow("%dx%d, four table rows", screen.width(), screen.height())
            << screen << 1 << 4 << 4;
    }
}

// The simulator opened over lanes 3 and 4; where the screen has room beside the lanes, it opens
// there.
void TestMainWindowRender::simulatorOpensBesideTheLanes()
{
    QFETCH(QSize, screen);
    QFETCH(int, displayType);
    QFETCH(int, size);
    QFETCH(int, lanes);
    setScreenSize(screen);
    RaceLogicHarness::RacewayOptions options;
    options.lanes = lanes;
    RaceLogicHarness::installRaceway(options);
    CSettingsData settings;
    settings.setDisplayType(displayType);
    settings.setDisplaySize(size);
    MainWindowFixture f(settings);
    CKovexMainDialog& w = f.create();
    w.resize(screen);
    w.show();
    // Positions on the screen are compared below, and they can be relied on only once the window
    // is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Checking the action only selects the simulator; it is the change to the started state in the
    // next line that opens it.
    w.action(CKovexMainDialog::SimulatorAction)->setChecked(true);
    w.vSetUiRaceStarted();
    CKovexPortSimulator* simulator = w.simulator();
    QTRY_VERIFY(simulator->isVisible());
    // For a window, pos() is the corner including the frame, while size() leaves the frame out.
    // The rectangle is thus a little smaller than what the user sees.
    const QRect placed(simulator->pos(), simulator->size());
    QVERIFY2(QRect(QPoint(0, 0), screen).contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                          .arg(placed.x())
                                                                          .arg(placed.y())
                                                                          .arg(placed.width())
                                                                          .arg(placed.height())));
    // Starts as a null rectangle, which leaves the first united lane unchanged. Lanes and
    // simulator are both in global coordinates, so they can be compared.
    QRect laneArea;
    for (CTrackDisplay* display : w.trackDisplays())
        if (display->isVisible())
            laneArea |= QRect(display->mapToGlobal(QPoint(0, 0)), display->size());
    // Room beside the lanes for the simulator and a window frame.
    const int room = std::max(screen.width() - 1 - laneArea.right(), laneArea.left());
    // With 520 free columns a simulator up to 480 wide must keep clear of the lanes. With less
    // room it may cover them, and only staying on the screen is required.
    if (room >= placed.width() + 40)
        QVERIFY2(!placed.intersects(laneArea), qPrintable(QStringLiteral("room %1").arg(room)));
    w.vSetUiRaceStopped();
    QVERIFY(!simulator->isVisible());
    w.close();
}

QTEST_MAIN(TestMainWindowRender)
#include "tst_mainwindowrender.moc"
