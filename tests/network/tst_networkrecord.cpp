/*
 * Tests the binary records a race server sends to its clients, from writing through framing to
 * checked reading. CNetworkRecord's write functions fill a byte array with a big-endian type
 * number and payload, frame() puts a 16-bit length in front, CNetworkFrameReader cuts the byte
 * stream back into records, and CDisplayRecord::read() either rejects a record or hands out values
 * that were checked. Fixed samples feed both the byte-for-byte comparisons and the round trips,
 * while other rows change one sample value at a time. The last test drives reader and checks
 * together with random bytes.
 */
#include "network/CDisplayRecord.h"
#include "network/CNetworkFrameReader.h"
#include "network/CNetworkRecord.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Lets a test name a writer and get its bytes back as a value. Writers without arguments can be
// passed by address, others are wrapped in a lambda, which may also append bytes of its own after
// the writer has run.
QByteArray record(const std::function<void(QByteArray*)>& write)
{
    QByteArray bytes;
    write(&bytes);
    return bytes;
}

// goldenBytes_data() spells this event out in hex, and the rows of checksValues_data() print its
// track 2 and speed 1.5, so a value changed here has to be changed there too.
CRaceEvent sampleEvent()
{
    CRaceEvent event;
    event.setType(CRaceEvent::TypeMemberUpdate);
    event.setSubType(1);
    event.setTrack(2);
    event.setLaps(3);
    event.setLapTime(QTime(0, 0, 5, 734));
    event.setBestLapTime(QTime(0, 0, 4, 321));
    event.setStatus(4);
    event.setSpeed(1.5);
    event.setScale(24);
    event.setFuelLevelPercent(80);
    event.setPosition(1);
    event.setRaceActive(true);
    return event;
}

// Display size 3 and type 1 differ from the 2 and 0 that rows with untouched settings show in
// checksValues_data(), so a field lost in the round trip does not go unnoticed.
CSettingsData sampleSettings()
{
    CSettingsData settings;
    settings.setDisplaySize(3);
    settings.setDisplayType(1);
    settings.setColorTrack(2, "#112233");
    settings.setClientsMuted(true);
    settings.setNewBestLapSound("/home/club/best.wav");
    return settings;
}

CRaceSettings sampleRaceSettings()
{
    CRaceSettings settings;
    CDriver driver;
    // The letter outside ASCII makes the round trip fail if the text encoding loses characters.
    driver.setName(QString::fromUtf8("Jörg"));
    settings.setDriver(driver, 0);
    CCar car;
    car.setName("Porsche 917");
    settings.setCar(car, 0);
    settings.setNumberOfLaps(40);
    return settings;
}

// Every record type as the server writes it.
QList<QPair<QString, QByteArray>> everyRecord()
{
    // Types 105 to 109 carry no payload and are not in this list; goldenBytes_data() has their
    // bytes. The name in each pair is used for the failure message of everyCutRecordIsDropped().
    return {
        {"100 text", record([](QByteArray* r) { CNetworkRecord::writeAdditionalInfo("Hi", r); })},
        {"101 race event",
         record([](QByteArray* r) { CNetworkRecord::writeRaceEvent(sampleEvent(), r); })},
        {"102 lights", record([](QByteArray* r) { CNetworkRecord::writeLights(7, r); })},
        {"103 race time",
         record([](QByteArray* r) { CNetworkRecord::writeRaceTime(QTime(0, 1, 2, 500), r); })},
        {"104 track power",
         record([](QByteArray* r) { CNetworkRecord::writeTrackPower(3, true, r); })},
        {"110 settings",
         record([](QByteArray* r) { CNetworkRecord::writeSettings(sampleSettings(), r); })},
        {"111 race settings", record([](QByteArray* r) {
             CNetworkRecord::writeRaceSettingsChanged(sampleRaceSettings(), r);
         })},
        {"112 race start settings",
         record([](QByteArray* r) { CNetworkRecord::writeRaceSettings(sampleRaceSettings(), r); })},
        {"113 shutdown", record([](QByteArray* r) { CNetworkRecord::writeAppTermination(15, r); })},
    };
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data only fills the
// table for the slot of the same name, which then runs once per row.
class TestNetworkRecord : public QObject
{
    Q_OBJECT

private slots:
    void goldenBytes_data();
    void goldenBytes();
    void largeRecordsRoundTrip();
    void framing();
    void readerCutsAnySplitIntoRecords();
    void readerResetForgetsAPartialFrame();
    void everyCutRecordIsDropped();
    void checksValues_data();
    void checksValues();
    void randomBytesGiveOnlyCheckedValues();
};

// The expected bytes are written by hand instead of being produced by the code under test, so a
// change of field order, width or byte order shows up even if writer and reader change together.
void TestNetworkRecord::goldenBytes_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("expected");

    // A string is its length in bytes followed by UTF-16 units: two characters give 00000004, then
    // 0048 and 0069.
    QTest::newRow("100 text") << record([](QByteArray* r) {
        CNetworkRecord::writeAdditionalInfo("Hi", r);
    })
                              << QByteArray::fromHex("0064"
                                                     "00000004"
                                                     "00480069");
    // Times travel as milliseconds in 32 bits: 5.734 s is 5734 or 00001666, and the best lap of
    // 4.321 s is 4321 or 000010e1, with six zero words between them. The speed 1.5 is the 64-bit
    // double 3ff8000000000000, and the race flag takes a single byte. The whole record is 79 bytes
    // long.
    QTest::newRow("101 race event")
        << record([](QByteArray* r) { CNetworkRecord::writeRaceEvent(sampleEvent(), r); })
        << QByteArray::fromHex("0065"
                               "00000006000000010000000200000003"
                               "00001666000000000000000000000000"
                               "000000000000000000000000000010e1"
                               "00000004"
                               "00000000"
                               "3ff8000000000000"
                               "000000180000005000000001"
                               "01");
    QTest::newRow("102 lights") << record([](QByteArray* r) { CNetworkRecord::writeLights(7, r); })
                                << QByteArray::fromHex("006600000007");
    // 1 min 2.5 s is 62500 ms, which is f424 in hex.
    QTest::newRow("103 race time")
        << record([](QByteArray* r) { CNetworkRecord::writeRaceTime(QTime(0, 1, 2, 500), r); })
        << QByteArray::fromHex("00670000f424");
    QTest::newRow("104 track power")
        << record([](QByteArray* r) { CNetworkRecord::writeTrackPower(3, true, r); })
        << QByteArray::fromHex("00680000000301");
    QTest::newRow("105 started") << record(&CNetworkRecord::writeRaceStarted)
                                 << QByteArray::fromHex("0069");
    QTest::newRow("106 recorded") << record(&CNetworkRecord::writeRecordedRaceStarted)
                                  << QByteArray::fromHex("006a");
    QTest::newRow("107 stopped") << record(&CNetworkRecord::writeRaceStopped)
                                 << QByteArray::fromHex("006b");
    QTest::newRow("108 paused") << record(&CNetworkRecord::writeRacePaused)
                                << QByteArray::fromHex("006c");
    QTest::newRow("109 resumed") << record(&CNetworkRecord::writeRaceResumed)
                                 << QByteArray::fromHex("006d");
    QTest::newRow("113 shutdown") << record([](QByteArray* r) {
        CNetworkRecord::writeAppTermination(15, r);
    }) << QByteArray::fromHex("00710000000f");
}

void TestNetworkRecord::goldenBytes()
{
    // This local hides the record() helper for the rest of the function. The name has to match the
    // column added in goldenBytes_data().
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, expected);
    // Comparing hex text keeps the bytes readable in a failure message.
    QCOMPARE(record.toHex(), expected.toHex());

    CDisplayRecord checked;
    QCOMPARE(CDisplayRecord::read(record, &checked), CDisplayRecord::Result::Ok);
    QCOMPARE(checked.type, CNetworkRecord(record).type());
    // The frame is the record's size, big-endian, then the record.
    const QByteArray frame = CNetworkRecord::frame(record);
    // The casts matter where char is signed: a length byte of 80 hex or more would otherwise count
    // as negative.
    QCOMPARE(quint8(frame.at(0)) * 256 + quint8(frame.at(1)), record.size());
    QCOMPARE(frame.mid(2), record);
}

void TestNetworkRecord::largeRecordsRoundTrip()
{
    const QByteArray settings =
        record([](QByteArray* r) { CNetworkRecord::writeSettings(sampleSettings(), r); });
    QCOMPARE(settings.left(2), QByteArray::fromHex("006e"));
    // The reader gets the whole record, type number included, and readSettings() is called without
    // reading the type first.
    CNetworkRecord settingsReader(settings);
    QCOMPARE(settingsReader.readSettings(), sampleSettings());
    QCOMPARE(settingsReader.status(), QDataStream::Ok);
    // A good status only says that no read ran past the end. This also catches bytes the writer
    // adds but the reader leaves behind.
    QVERIFY(settingsReader.atEnd());

    const QByteArray raceSettings =
        record([](QByteArray* r) { CNetworkRecord::writeRaceSettings(sampleRaceSettings(), r); });
    QCOMPARE(raceSettings.left(2), QByteArray::fromHex("0070"));
    CDisplayRecord checked;
    QCOMPARE(CDisplayRecord::read(raceSettings, &checked), CDisplayRecord::Result::Ok);
    QCOMPARE(checked.raceSettings.driver(0).name(), QString::fromUtf8("Jörg"));
    QCOMPARE(checked.raceSettings.car(0).name(), QString("Porsche 917"));
    QCOMPARE(checked.raceSettings.numberOfLaps(), 40);
}

void TestNetworkRecord::framing()
{
    // 40000 is 9c40 in hex. It is above 32767, so the length only comes out right if it is treated
    // as unsigned 16-bit.
    const QByteArray big(40000, 'x');
    const QByteArray frame = CNetworkRecord::frame(big);
    QCOMPARE(frame.left(2), QByteArray::fromHex("9c40"));
    QCOMPARE(frame.size(), 40002);
    QCOMPARE(CNetworkRecord::frame(QByteArray(65535, 'x')).size(), 65537);
    // 65535 is the largest length two bytes can hold. One byte more yields an empty result instead
    // of a frame with a wrapped length, so callers have to expect an empty array.
    QVERIFY(CNetworkRecord::frame(QByteArray(65536, 'x')).isEmpty());
}

void TestNetworkRecord::readerCutsAnySplitIntoRecords()
{
    QByteArray stream;
    QList<QByteArray> sent;
    for (const auto& entry : everyRecord()) {
        sent << entry.second;
        stream += CNetworkRecord::frame(entry.second);
    }
    // The reader has to report this as an empty record and not mistake it for having nothing to
    // deliver.
    sent << QByteArray(); // a frame of length 0
    stream += QByteArray::fromHex("0000");
    sent << QByteArray(40000, 'y');
    stream += CNetworkRecord::frame(sent.last());

    // The same stream, in pieces of every size from one byte to all of it at once.
    for (int piece : {1, 2, 3, 7, 64, 1000, 65536, int(stream.size())}) {
        CNetworkFrameReader reader;
        QList<QByteArray> received;
        for (int at = 0; at < stream.size(); at += piece) {
            QByteArray bytes = stream.mid(at, piece);
            QByteArray one;
            // take() removes what it uses from bytes and returns true once per finished record, so
            // it is called until it returns false. One piece may complete several records or none.
            while (reader.take(bytes, &one))
                received << one;
            // The start of an unfinished frame must have moved into the reader, because this piece
            // is gone when the next one arrives.
            QVERIFY(bytes.isEmpty());
        }
        // Comparing the counts first makes a lost or extra record show up as a plain number.
        QCOMPARE(received.size(), sent.size());
        QCOMPARE(received, sent);
        QVERIFY(!reader.hasPartialFrame());
    }
}

void TestNetworkRecord::readerResetForgetsAPartialFrame()
{
    CNetworkFrameReader reader;
    // The length 0010 announces 16 bytes but only 3 follow, so 13 are still wanted.
    QByteArray bytes = QByteArray::fromHex("0010") + "abc";
    QByteArray one;
    QVERIFY(!reader.take(bytes, &one));
    QVERIFY(reader.hasPartialFrame());
    QCOMPARE(reader.bytesWanted(), 13);
    reader.reset();
    QVERIFY(!reader.hasPartialFrame());
    // This frame is four bytes, 0002006b. Had reset() kept the old state, they would be swallowed
    // as part of the 13 missing bytes and take() would return false.
    QByteArray next = CNetworkRecord::frame(record(&CNetworkRecord::writeRaceStopped));
    QVERIFY(reader.take(next, &one));
    QCOMPARE(one, QByteArray::fromHex("006b"));
}

void TestNetworkRecord::everyCutRecordIsDropped()
{
    for (const auto& entry : everyRecord()) {
        const QByteArray& whole = entry.second;
        // Runs from the empty record to one byte short of the whole. Either kind of rejection will
        // do; only Ok is a failure.
        for (int length = 0; length < whole.size(); ++length) {
            CDisplayRecord checked;
            // A marker value that shows whether read() touched its output before rejecting the
            // record.
            checked.value = -12345;
            const CDisplayRecord::Result result =
                CDisplayRecord::read(whole.left(length), &checked);
            if (result == CDisplayRecord::Result::Ok)
                QFAIL(qPrintable(
                    QString("%1 cut to %2 bytes was accepted").arg(entry.first).arg(length)));
            QCOMPARE(checked.value, -12345); // nothing written on a drop
        }
    }
}

// Two outcomes are kept apart here: some bad values make the whole record malformed, others are
// replaced and the record is still accepted. Rows that are not accepted have an empty expected
// text, since checksValues() stops before comparing it.
void TestNetworkRecord::checksValues_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("expected"); // a short form of the checked value

    // Starts from the valid sample and applies one change, so the result of a row depends on that
    // change alone.
    const auto event = [](const std::function<void(CRaceEvent&)>& change) {
        CRaceEvent e = sampleEvent();
        change(e);
        return record([e](QByteArray* r) { CNetworkRecord::writeRaceEvent(e, r); });
    };
    // The column holds plain int, so the enum class values are converted here and again in
    // checksValues().
    const int ok = int(CDisplayRecord::Result::Ok);
    const int malformed = int(CDisplayRecord::Result::Malformed);
    const int unknown = int(CDisplayRecord::Result::UnknownType);

    QTest::newRow("track a million")
        << event([](CRaceEvent& e) { e.setTrack(1000000); }) << malformed << "";
    QTest::newRow("track -1") << event([](CRaceEvent& e) { e.setTrack(-1); }) << malformed << "";
    QTest::newRow("race end on track 0")
        << event([](CRaceEvent& e) { e.setTrack(0); }) << ok << "track 0 speed 1.5";
    // A speed that is not a number, like a negative one, becomes 0 without costing the rest of the
    // event.
    QTest::newRow("NaN speed") << event([](CRaceEvent& e) {
        e.setSpeed(std::numeric_limits<double>::quiet_NaN());
    }) << ok << "track 2 speed 0";
    QTest::newRow("negative speed")
        << event([](CRaceEvent& e) { e.setSpeed(-3); }) << ok << "track 2 speed 0";
    QTest::newRow("one byte too many") << record([](QByteArray* r) {
        CNetworkRecord::writeLights(7, r);
        // The lights record is complete after 6 bytes; the seventh makes it malformed, because
        // leftover bytes are not ignored.
        r->append('\0');
    }) << malformed << "";
    QTest::newRow("power for track 9")
        << record([](QByteArray* r) { CNetworkRecord::writeTrackPower(9, true, r); }) << malformed
        << "";
    // The server counts lanes from 0: lane 1 is track 0, lane 8 track 7.
    QTest::newRow("power for lane 1")
        << record([](QByteArray* r) { CNetworkRecord::writeTrackPower(0, true, r); }) << ok
        << "track 0";
    QTest::newRow("power for lane 8")
        << record([](QByteArray* r) { CNetworkRecord::writeTrackPower(7, false, r); }) << ok
        << "track 7";
    QTest::newRow("power for track 8")
        << record([](QByteArray* r) { CNetworkRecord::writeTrackPower(8, true, r); }) << malformed
        << "";
    QTest::newRow("event on lane 8")
        << event([](CRaceEvent& e) { e.setTrack(7); }) << ok << "track 7 speed 1.5";
    QTest::newRow("event on track 8")
        << event([](CRaceEvent& e) { e.setTrack(8); }) << malformed << "";
    // Seconds are pulled into the range 5 to 600: -5 and 0 both become 5, and 86400 becomes 600.
    QTest::newRow("shutdown -5") << record([](QByteArray* r) {
        CNetworkRecord::writeAppTermination(-5, r);
    }) << ok << "seconds 5";
    QTest::newRow("shutdown 0") << record([](QByteArray* r) {
        CNetworkRecord::writeAppTermination(0, r);
    }) << ok << "seconds 5";
    QTest::newRow("shutdown a day")
        << record([](QByteArray* r) { CNetworkRecord::writeAppTermination(86400, r); }) << ok
        << "seconds 600";
    QTest::newRow("started with payload") << QByteArray::fromHex("006900") << malformed << "";
    // 99 and 114 lie directly below and above the known types 100 to 113.
    QTest::newRow("type 99") << QByteArray::fromHex("0063") << unknown << "";
    QTest::newRow("type 114") << QByteArray::fromHex("0072") << unknown << "";
    QTest::newRow("empty record") << QByteArray() << unknown << "";
    // Values out of range are replaced, not moved to the nearest limit: 99999 comes out as 2.
    // These are the same numbers the next row shows for settings it never touches.
    CSettingsData odd;
    odd.setDisplaySize(99999);
    odd.setDisplayType(7);
    odd.setSpeedDisplayType(3);
    QTest::newRow("settings out of range")
        << record([odd](QByteArray* r) { CNetworkRecord::writeSettings(odd, r); }) << ok
        << "size 2 type 0 speed 0 colours #FFC80A #FFC80A #FFC80A #FF3214";
    // Accepted colours keep the text they were sent with, be it a name, a short form or one with
    // alpha; nothing is converted to a common notation.
    CSettingsData colours;
    colours.setColorTrack(0, "red");
    colours.setColorTrack(1, "#80112233");
    colours.setColorTrack(2, "lightgoldenrodyellow");
    colours.setColorBestLapAndStatus("#123");
    QTest::newRow("colours QColor knows")
        << record([colours](QByteArray* r) { CNetworkRecord::writeSettings(colours, r); }) << ok
        << "size 2 type 0 speed 0 colours red #80112233 lightgoldenrodyellow #123";
    CSettingsData strange;
    strange.setColorTrack(0, QString(2000, 'a'));
    // Begins with a valid colour name, so the text has to be judged as a whole and not by its
    // start.
    strange.setColorTrack(1, "red; background-image: url(x.png)");
    strange.setColorTrack(2, "#" + QString(40, '1'));
    // Five hex digits are not a form QColor knows.
    strange.setColorBestLapAndStatus("#12345");
    // Rejected colours come out as empty texts while the settings are still accepted. Only the
    // four spaces of the format in checksValues() remain, so the trailing blanks in the expected
    // text count.
    QTest::newRow("colours left out")
        << record([strange](QByteArray* r) { CNetworkRecord::writeSettings(strange, r); }) << ok
        << "size 2 type 0 speed 0 colours    ";
}

void TestNetworkRecord::checksValues()
{
    QFETCH(QByteArray, record);
    QFETCH(int, result);
    QFETCH(QString, expected);

    CDisplayRecord checked;
    QCOMPARE(int(CDisplayRecord::read(record, &checked)), result);
    if (result != int(CDisplayRecord::Result::Ok))
        return;
    // Stays empty for types without a branch below, so a row that accepts another type needs a
    // branch of its own.
    QString shown;
    // The four colours go into one arg() call, which fills all its places in a single pass, so a
    // percent sign inside a colour text would not be taken for a place marker.
    if (checked.type == CNetworkRecord::RaceEvent)
        shown = QString("track %1 speed %2")
                    .arg(checked.raceEvent.track())
                    .arg(checked.raceEvent.speed());
    else if (checked.type == CNetworkRecord::AppTermination)
        shown = QString("seconds %1").arg(checked.value);
    else if (checked.type == CNetworkRecord::TrackPower)
        shown = QString("track %1").arg(checked.value);
    else if (checked.type == CNetworkRecord::Settings)
        shown = QString("size %1 type %2 speed %3 colours %4 %5 %6 %7")
                    .arg(checked.settings.displaySize())
                    .arg(checked.settings.displayType())
                    .arg(checked.settings.speedDisplayType())
                    .arg(checked.settings.colorTrack(0), checked.settings.colorTrack(1),
                         checked.settings.colorTrack(2), checked.settings.colorBestLapAndStatus());
    QCOMPARE(shown, expected);
}

void TestNetworkRecord::randomBytesGiveOnlyCheckedValues()
{
    // A megabyte of noise, cut into frames as a client would read it: no crash, bounded state,
    // and whatever passes the checks is in range.
    QRandomGenerator random(20261226);
    // Mostly frames of known types with random payloads of plausible sizes, now and then plain
    // garbage that throws the framing out of step.
    QByteArray noise;
    // Exact record sizes, type number included: 2 for a bare type, 6 with one 32-bit number, 7
    // with a number and a flag, 79 for a race event. Random lengths alone would seldom hit them,
    // and a wrong length is rejected before any value matters.
    const int sizes[] = {2, 6, 7, 79};
    while (noise.size() < 1024 * 1024) {
        if (random.bounded(20) == 0) {
            for (int i = random.bounded(64); i > 0; --i)
                noise.append(char(random.bounded(256)));
            continue;
        }
        const int size =
            random.bounded(3) == 0 ? int(random.bounded(300)) : sizes[random.bounded(4)];
        // Nine times out of ten this is a type from 100 to 113.
        const int type =
            random.bounded(10) == 0 ? int(random.bounded(65536)) : 100 + int(random.bounded(14));
        QByteArray one;
        one.append(char(type >> 8)).append(char(type & 0xFF));
        while (one.size() < size)
            one.append(char(random.bounded(256)));
        // The random size can be 0 or 1, less than the two type bytes already in place, so left()
        // cuts the record down and such stubs are sent as well.
        noise += CNetworkRecord::frame(one.left(size));
    }

    CNetworkFrameReader reader;
    int accepted = 0;
    // Pieces of 4096 bytes ignore the frame boundaries, so the reader has to carry partial frames
    // from one round to the next.
    for (int at = 0; at < noise.size(); at += 4096) {
        QByteArray bytes = noise.mid(at, 4096);
        QByteArray one;
        while (reader.take(bytes, &one)) {
            QVERIFY(one.size() <= CNetworkRecord::maximumRecordSize);
            CDisplayRecord checked;
            if (CDisplayRecord::read(one, &checked) != CDisplayRecord::Result::Ok)
                continue;
            ++accepted;
            switch (checked.type) {
            case CNetworkRecord::RaceEvent:
                QVERIFY(checked.raceEvent.track() >= 0 && checked.raceEvent.track() <= 8);
                // Noise can form doubles that are infinite or not a number, and neither may get
                // through.
                QVERIFY(std::isfinite(checked.raceEvent.speed()));
                QVERIFY(checked.raceEvent.speed() >= 0);
                break;
            case CNetworkRecord::TrackPower:
                QVERIFY(checked.value >= 1 && checked.value <= 8);
                break;
            case CNetworkRecord::AppTermination:
                QVERIFY(checked.value >= 5 && checked.value <= 600);
                break;
            default:
                break;
            }
        }
        // A frame's length has 16 bits, so no garbage can make the reader wait for more than this.
        QVERIFY(reader.bytesWanted() <= 65535);
    }
    // Without an accepted record none of the range checks above would have run, and the test would
    // pass while proving nothing.
    QVERIFY(accepted > 0);
}

// The guiless variant starts a QCoreApplication, so the test needs no display. The moc output is
// included below because a Q_OBJECT class is defined in this source file itself.
QTEST_GUILESS_MAIN(TestNetworkRecord)
#include "tst_networkrecord.moc"
