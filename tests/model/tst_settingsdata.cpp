/*
 * Follows CSettingsData along its two ways out of memory: the settings store, through save() and
 * load(), and a QDataStream. One filled sample object feeds both, and the tests compare what comes
 * back, the exact key names and the order and width of the streamed elements. The two ways treat
 * bad input differently: load() replaces unusable values with defaults, while a stream that ends
 * early leaves empty and zero values behind. The store is shared by the tests, so it is cleared
 * after each of them.
 */
#include "StreamHelpers.h"

#include "model/CSettingsData.h"
#include "model/SettingsStore.h"

#include <QtTest>

#include <memory>

namespace {

using StreamHelpers::written;

// Wraps the pointer from create() so that the QSettings is deleted, and its changes written out,
// when the caller lets go. Used as a temporary, it lives until the end of the statement.
std::unique_ptr<QSettings> store()
{
    return std::unique_ptr<QSettings>(SettingsStore::create());
}

// Every field differs from both the constructor's and the loader's defaults.
CSettingsData sampleSettings()
{
    CSettingsData s;
    s.setGuestCarsVisible(true);
    s.setNewBestLapSound("a.wav");
    s.setDriveThroughSound("b.wav");
    s.setFuelReserveSound("c.wav");
    s.setFuelEmptySound("d.wav");
    s.setRedLightSound("e.wav");
    s.setGreenLightSound("f.wav");
    s.setRaceEndSound("g.wav");
    s.setDisplayShowLaps(false);
    s.setDisplayShowLapTime(false);
    s.setDisplayShowBestLapTime(false);
    s.setDisplayShowStatus(false);
    s.setDisplayShowAverageLapTime(true);
    s.setDisplayShowSectorTimes(true);
    s.setDisplayShowIntermediateTimes(true);
    s.setDisplaySpeed(true);
    s.setSpeedDisplayType(2);
    s.setDisplayFuel(true);
    s.setDisplayShowPosition(true);
    s.setSoundEnhanced(true);
    s.setSoundVoiceOutputLaps(true);
    // The one voice flag set to false. It breaks up a run of true values, so a flag read from the
    // wrong position nearby is noticed.
    s.setSoundVoiceOutputLapTime(false);
    s.setSoundVoiceOutputBestLapTime(true);
    s.setSoundVoiceOutputSectorTimes(true);
    // Pads the lane to two digits, so lane 3 gets #000003. Each lane has its own colour, which
    // makes mixed-up lanes visible.
    for (int lane = 0; lane < CSettingsData::numberOfTrackColors; ++lane)
        s.setColorTrack(lane, QStringLiteral("#0000%1").arg(lane, 2, 10, QLatin1Char('0')));
    s.setColorBestLapAndStatus("#123456");
    s.setStorageApproach(1);
    s.setStorageDefaultPath("/tmp/rennen");
    s.setStorageCsvTimeFormat(2);
    s.setDisplaySize(4);
    s.setDisplayType(1);
    // Above 32767, so it also tests the port's way through a signed 16-bit number in the stream.
    s.setPort(50000);
    s.setSendShutdownToClients(true);
    s.setShutdownWaitTime(30);
    s.setClientsMuted(false);
    s.setQrCodeHandlingEnabled(true);
    s.setQrCodeHandlingCamera("/dev/video0");
    return s;
}

} // namespace

class TestSettingsData : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and after each data row. Without it, values
    // saved by one test would be loaded by the next as if they were defaults.
    void cleanup() { store()->clear(); }

    void firstStartGivesTheLoadDefaults()
    {
        // Starts from the sample rather than a new object, so a field that load() failed to touch
        // would keep its sample value and be caught.
        CSettingsData loaded = sampleSettings();
        loaded.load();
        QVERIFY(!loaded.guestCarsVisible());
        QCOMPARE(loaded.newBestLapSound(), QStringLiteral("./Sounds/newBestLap.wav"));
        QCOMPARE(loaded.raceEndSound(), QStringLiteral("./Sounds/raceEnd.wav"));
        QVERIFY(!loaded.displaySpeed());
        QVERIFY(!loaded.displayFuel());
        QVERIFY(!loaded.soundEnhanced());
        QVERIFY(!loaded.soundVoiceOutputLaps());
        QVERIFY(loaded.displayShowLaps());
        QVERIFY(loaded.displayShowLapTime());
        QVERIFY(loaded.displayShowBestLapTime());
        QVERIFY(loaded.displayShowStatus());
        QCOMPARE(loaded.colorTrack(7), QStringLiteral("#FFC80A"));
        QCOMPARE(loaded.colorBestLapAndStatus(), QStringLiteral("#FF3214"));
        QCOMPARE(loaded.displaySize(), 2);
        QCOMPARE(loaded.port(), quint16(47624));
        QCOMPARE(loaded.shutdownWaitTime(), 15);
        QVERIFY(loaded.clientsMuted());
        QVERIFY(!loaded.qrCodeHandlingEnabled());
        QCOMPARE(loaded.qrCodeHandlingCamera(), QString());

        // The constructor differs from the loader in exactly these seven flags.
        CSettingsData constructed;
        // Shows first that the two sets of defaults really differ; otherwise the adjustments below
        // would prove nothing.
        QVERIFY(constructed != loaded);
        constructed.setDisplaySpeed(false);
        constructed.setDisplayFuel(false);
        constructed.setSoundEnhanced(false);
        constructed.setSoundVoiceOutputLaps(false);
        constructed.setSoundVoiceOutputLapTime(false);
        constructed.setSoundVoiceOutputBestLapTime(false);
        constructed.setSoundVoiceOutputSectorTimes(false);
        // Covers the remaining fields too, such as the storage settings, which have no check of
        // their own above. A new field with different defaults in constructor and loader fails
        // here.
        QVERIFY(constructed == loaded);
    }

    void laneOutsideTheEightColours_data()
    {
        QTest::addColumn<int>("lane");
        QTest::newRow("past the end") << 8;
        QTest::newRow("negative") << -1;
    }

    void laneOutsideTheEightColours()
    {
        QFETCH(int, lane);
        CSettingsData s = sampleSettings();
        const CSettingsData before = s;
        // The answer is a fixed colour and not that of the nearest lane: in the sample, lane 7 has
        // #000007 and lane 0 has #000000.
        QCOMPARE(s.colorTrack(lane), QStringLiteral("#FFC80A"));
        s.setColorTrack(lane, "#000000");
        // Writing to such a lane must change nothing at all, neither a neighbouring lane nor
        // another field.
        QVERIFY(s == before);
    }

    void saveAndLoadRoundTrip()
    {
        const CSettingsData s = sampleSettings();
        s.save();
        // A new object, so the sample values can have come from the store alone.
        CSettingsData loaded;
        loaded.load();
        QVERIFY(loaded == s);
        QCOMPARE(loaded.colorTrack(3), QStringLiteral("#000003"));
    }

    // The names are the contract with settings already saved: after a rename, load() would no
    // longer find the old value and would fall back to its default. The comparison is exact, so an
    // additional key fails as well as a missing one.
    void storedKeys()
    {
        sampleSettings().save();
        QStringList keys = store()->allKeys();
        QStringList expected = {"cars/GuestCarsVisible",
                                "sound/NewBestLapSound",
                                "sound/DriveThroughSound",
                                "sound/FuelReserveSound",
                                "sound/FuelEmptySound",
                                "sound/RedLightSound",
                                "sound/GreenLightSound",
                                "sound/RaceEndSound",
                                "sound/SoundEnhanced",
                                "sound/SoundVoiceOutputLaps",
                                "sound/SoundVoiceOutputLapTime",
                                "sound/SoundVoiceOutputBestLapTime",
                                "sound/SoundVoiceOutputSectorTimes",
                                "display/DisplayShowLaps",
                                "display/DisplayShowLapTime",
                                "display/DisplayShowBestLapTime",
                                "display/DisplayShowStatus",
                                "display/DisplayShowAverageLapTime",
                                "display/DisplayShowSectorTimes",
                                "display/DisplayShowIntermediateTimes",
                                "display/DisplaySpeed",
                                "display/SpeedDisplayType",
                                "display/DisplayFuel",
                                "display/DisplaySize",
                                "display/ColorBestLapAndStatus",
                                "display/DisplayType",
                                "display/DisplayShowPosition",
                                "storage/StorageApproach",
                                "storage/StorageDefaultPath",
                                "storage/StorageCsvTimeFormat",
                                "network/Port",
                                "network/SendShutdownToClients",
                                "network/ShutdownWaitTime",
                                "network/ClientsMuted",
                                "qr/qrCodeHandlingEnabled",
                                "qr/qrCodeHandlingCamera"};
        // The keys count lanes from 1 while colorTrack() counts from 0, so lane 0 is stored as
        // ColorTrack1, as the last check confirms.
        for (int lane = 1; lane <= 8; ++lane)
            expected << QStringLiteral("display/ColorTrack%1").arg(lane);
        // The order in which allKeys() lists the keys is of no interest here, so both lists are
        // sorted before comparing.
        keys.sort();
        expected.sort();
        QCOMPARE(keys, expected);
        QCOMPARE(store()->value("qr/qrCodeHandlingCamera").toString(),
                 QStringLiteral("/dev/video0"));
        QCOMPARE(store()->value("display/ColorTrack1").toString(), QStringLiteral("#000000"));
    }

    // Values from the store are bounded as read: what does not convert, or lies outside what
    // the program can use, takes the load default.
    void storedValuesOfOtherKinds_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("port") << "network/Port" << QVariant(8080) << 8080;
        // Text that is no number converts to 0 in Qt, so the default here shows that a failed
        // conversion is noticed.
        QTest::newRow("port as text") << "network/Port" << QVariant("abc") << 47624;
        // Cut down to 16 bits, 70000 would become port 4464. The range therefore has to be checked
        // before narrowing.
        QTest::newRow("port above 16 bits") << "network/Port" << QVariant(70000) << 47624;
        QTest::newRow("port 0") << "network/Port" << QVariant(0) << 47624;
        QTest::newRow("display size") << "display/DisplaySize" << QVariant(4) << 4;
        QTest::newRow("display size too big") << "display/DisplaySize" << QVariant(99999) << 2;
        QTest::newRow("display size as text") << "display/DisplaySize" << QVariant("groß") << 2;
        QTest::newRow("display type") << "display/DisplayType" << QVariant(7) << 0;
        QTest::newRow("speed unit") << "display/SpeedDisplayType" << QVariant(-1) << 0;
        QTest::newRow("storage approach") << "storage/StorageApproach" << QVariant(3) << 0;
        QTest::newRow("CSV time format") << "storage/StorageCsvTimeFormat" << QVariant(9) << 0;
        // An accepted value well away from the default 15, so the two rejected rows that follow
        // cannot pass merely because the stored time is ignored.
        QTest::newRow("wait time") << "network/ShutdownWaitTime" << QVariant(150) << 150;
        QTest::newRow("wait time negative") << "network/ShutdownWaitTime" << QVariant(-5) << 15;
        QTest::newRow("wait time too long") << "network/ShutdownWaitTime" << QVariant(601) << 15;
        // Qt converts the text "false" to false. As the load default is true, a 0 shows that the
        // text was understood and not replaced.
        QTest::newRow("flag as text") << "network/ClientsMuted" << QVariant("false") << 0;
    }

    void storedValuesOfOtherKinds()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(int, expected);
        // Stores a single key; the others are missing and take their defaults. The temporary store
        // is gone before load() reads.
        store()->setValue(key, stored);
        CSettingsData loaded;
        loaded.load();
        // Puts each field into an int, the flag as 0 or 1 and the port widened, so one expected
        // column serves all rows.
        const QHash<QString, int> fields = {
            {"network/Port", loaded.port()},
            {"display/DisplaySize", loaded.displaySize()},
            {"display/DisplayType", loaded.displayType()},
            {"display/SpeedDisplayType", loaded.speedDisplayType()},
            {"storage/StorageApproach", loaded.storageApproach()},
            {"storage/StorageCsvTimeFormat", loaded.storageCsvTimeFormat()},
            {"network/ShutdownWaitTime", loaded.shutdownWaitTime()},
            {"network/ClientsMuted", loaded.clientsMuted() ? 1 : 0}};
        // A key missing from the table gives -1000, which no row expects, so a misspelt key fails
        // instead of passing unnoticed.
        QCOMPARE(fields.value(key, -1000), expected);
    }

    void dataStreamRoundTrip()
    {
        const CSettingsData s = sampleSettings();
        const QByteArray bytes = written(s);
        QDataStream in(bytes);
        CSettingsData read;
        in >> read;
        QCOMPARE(in.status(), QDataStream::Ok);
        // Nothing may be left over: an element that is written but not read would show up here
        // even if the objects were equal.
        QVERIFY(in.atEnd());
        QVERIFY(read == s);
    }

    // The element order and widths the display client relies on.
    void dataStreamLayout()
    {
        const CSettingsData s = sampleSettings();
        const QByteArray bytes = written(s);
        // Reads element by element with the types declared below instead of using CSettingsData's
        // own operator. A change made to writing and reading alike passes the round trip but fails
        // here.
        QDataStream in(bytes);
        QString text;
        bool flag = false;
        qint32 number = 0;
        qint16 port = 0;
        const QStringList sounds = {"a.wav", "b.wav", "c.wav", "d.wav", "e.wav", "f.wav", "g.wav"};
        for (const QString& sound : sounds) {
            in >> text;
            QCOMPARE(text, sound);
        }
        // The flags for laps, lap time, best lap time and status are false in the sample; average,
        // sector and intermediate times and speed are true.
        for (bool expected : {false, false, false, false, true, true, true, true}) {
            in >> flag;
            QCOMPARE(flag, expected);
        }
        in >> number;
        QCOMPARE(number, 2); // speed display type
        in >> flag;
        QVERIFY(flag); // fuel
        in >> number;
        QCOMPARE(number, 1); // display type
        // Enhanced sound, then the voice output for laps, lap time, best lap time and sector
        // times.
        for (bool expected : {true, true, false, true, true}) {
            in >> flag;
            QCOMPARE(flag, expected);
        }
        for (int lane = 0; lane < 8; ++lane) {
            in >> text;
            QCOMPARE(text, s.colorTrack(lane));
        }
        in >> number;
        QCOMPARE(number, 1); // storage approach
        in >> text;
        QCOMPARE(text, QStringLiteral("/tmp/rennen"));
        in >> number;
        QCOMPARE(number, 2); // CSV time format
        in >> number;
        QCOMPARE(number, 4); // display size
        in >> port;
        // As a signed number 50000 reads as -15536; the cast brings the unsigned value back.
        QCOMPARE(quint16(port), quint16(50000));
        in >> flag;
        QVERIFY(flag); // send shutdown
        in >> number;
        QCOMPARE(number, 30);
        in >> flag;
        QVERIFY(!flag); // clients muted
        in >> text;
        // The colour for best lap and status travels here, far behind the eight lane colours.
        QCOMPARE(text, QStringLiteral("#123456"));
        in >> flag;
        QVERIFY(flag); // QR codes
        in >> text;
        QCOMPARE(text, QStringLiteral("/dev/video0"));
        in >> flag;
        // Position and guest cars come last, apart from the display and car settings they belong
        // with in the store.
        QVERIFY(flag); // position
        in >> flag;
        QVERIFY(flag); // guest cars
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
    }

    void truncatedStream()
    {
        const QByteArray bytes = written(sampleSettings());
        // "a.wav" takes 4 bytes of length and 10 of text, 14 in all. The remaining 6 bytes hold
        // the length of the second name and its first character, so the cut falls inside a string.
        QDataStream in(bytes.left(20));
        CSettingsData read;
        in >> read;
        QCOMPARE(in.status(), QDataStream::ReadPastEnd);
        QCOMPARE(read.newBestLapSound(), QStringLiteral("a.wav"));
        // The half-read name comes back empty instead of as "b".
        QCOMPARE(read.driveThroughSound(), QString());
        QCOMPARE(read.colorTrack(7), QString());
        // The constructor had set 47624. Fields after the cut are overwritten with zero or empty
        // values, so a caller has to look at the stream status before using the object.
        QCOMPARE(read.port(), quint16(0));
        QVERIFY(!read.guestCarsVisible());
    }
};

// Runs without a GUI; the colours are plain strings here, so no window system is required.
QTEST_GUILESS_MAIN(TestSettingsData)
#include "tst_settingsdata.moc"
