// The main window's lights, effects and announcements.

#include "MainWindowFixture.h"

#include "app/CLights.h"
#include "app/CRichLabel.h"
#include "app/CSoundHandler.h"

#include <QSignalSpy>
#include <QtTest>

// Hands light actions and race events directly to the main window and checks what is heard.
// Effects are counted through the effectPlayed signal, spoken announcements through m_voiceLog.
// The sound settings are filled in before the fixture is built from them, and client mode is
// switched on afterwards, before the first action or event. Muting silences only a window in
// client mode, and the display goes on working in silence.
class TestMainWindowSounds : public MainWindowTestCase
{
    Q_OBJECT

private slots:
    void lightsAndSounds_data();
    void lightsAndSounds();
    void raceEventEffects_data();
    void raceEventEffects();
    void mutedClientAnnouncesNothing_data();
    void mutedClientAnnouncesNothing();
};

void TestMainWindowSounds::lightsAndSounds_data()
{
    QTest::addColumn<bool>("client");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<QList<int>>("actions");
    QTest::addColumn<QList<int>>("effects");
    const int red = CSoundHandler::RedLight;
    const int green = CSoundHandler::GreenLight;
    // The first action makes no sound, each 8 plays the red effect and 9 the green one, so five
    // actions give four effects.
    const QList<int> countdown = {7, 8, 8, 8, 9};
    QTest::newRow("countdown") << false << true << countdown << QList<int>({red, red, red, green});
    // Green sounds only after a red step; 7 alone does not begin a countdown.
    QTest::newRow("green without countdown is silent")
        << false << true << QList<int>({7, 9}) << QList<int>();
    // The 8 plays one red, then 10 drops the countdown, so the 9 that follows is treated as a
    // green without one and stays silent.
    QTest::newRow("all red forgets the countdown")
        << false << true << QList<int>({8, 10, 9}) << QList<int>({red});
    QTest::newRow("muted client") << true << true << countdown << QList<int>();
    QTest::newRow("client with sound")
        << true << false << countdown << QList<int>({red, red, red, green});
}

void TestMainWindowSounds::lightsAndSounds()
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
    // The spy keeps the calls in order, so the comparison also catches the right effects played in
    // the wrong sequence.
    for (const QList<QVariant>& call : played)
        actual << call.at(0).toInt();
    QCOMPARE(actual, effects);
    // After green the lamps must be back at the first one, ready for the next countdown. This
    // holds in the silent rows too.
    if (actions.endsWith(9))
        QCOMPARE(w.lights()->nextLamp(), 0);
}

void TestMainWindowSounds::raceEventEffects_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("enhanced");
    QTest::addColumn<int>("effect"); // -1 none
    QTest::newRow("drive through") << 1 << false << int(CSoundHandler::DriveThrough);
    // Voice output takes the place of the drive-through effect, but not of the race end effect, as
    // the row for type 5 shows.
    QTest::newRow("drive through, voice output") << 1 << true << -1;
    QTest::newRow("best lap") << 2 << false << int(CSoundHandler::NewBestLap);
    QTest::newRow("fuel reserve") << 13 << false << int(CSoundHandler::FuelOnReserve);
    QTest::newRow("race end, voice output") << 5 << true << int(CSoundHandler::RaceEnd);
    QTest::newRow("unknown type") << 4 << false << -1;
}

void TestMainWindowSounds::raceEventEffects()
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
    // A single event must never play more than one effect, so the count is checked before the
    // effect itself.
    QCOMPARE(played.count(), effect < 0 ? 0 : 1);
    if (effect >= 0)
        QCOMPARE(played.at(0).at(0).toInt(), effect);
}

void TestMainWindowSounds::mutedClientAnnouncesNothing_data()
{
    QTest::addColumn<bool>("client");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<bool>("speaks");
    // The mute setting is on here as well, yet the window speaks, because it is not in client
    // mode.
    QTest::newRow("main instance") << false << true << true;
    QTest::newRow("muted client") << true << true << false;
    QTest::newRow("client with sound") << true << false << true;
}

void TestMainWindowSounds::mutedClientAnnouncesNothing()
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
    // Drops whatever was recorded while the window was being created, so that only the event below
    // can put "play" into the log.
    m_voiceLog.clear();
    CRaceEvent event(CRaceEvent::TypeMemberUpdate);
    event.setTrack(1);
    event.setSubType(1);
    event.setLaps(3);
    event.setLapTime(QTime(0, 0, 5, 120));
    w.HandleEventRace(event);
    QCOMPARE(m_voiceLog.contains("play"), speaks);
    // Checked in every row: a muted client still shows the new lap count. Tracks count from 0, so
    // track 1 is the second lane.
    QCOMPARE(w.laneDisplay(1)->lapsLabel()->text(), CTrackDisplay::lapsText(3));
}

QTEST_MAIN(TestMainWindowSounds)
#include "tst_mainwindowsounds.moc"
