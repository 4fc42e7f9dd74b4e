/*
 * Checks the binary form of a race event, 77 bytes long, at both the compiled default stream
 * version and version 16. One sample event and a hand-written hex text describe the same record;
 * writing is compared with the bytes and reading with the event, so a mistake shared by writer and
 * reader cannot cancel itself out. Much of the rest concerns times, which may be unset, zero or
 * invalid: unset travels as FFFFFFFF, missing input reads as zero, and a value outside the day is
 * dropped with a warning.
 */
#include "StreamHelpers.h"

#include "model/CRaceEvent.h"

#include <QtTest>

namespace {

using StreamHelpers::hex;
using StreamHelpers::written;

// Counts from midnight, because addMSecs() on an unset QTime stays unset. So ms(0) is a valid time
// and differs from QTime().
QTime ms(int milliseconds)
{
    return QTime(0, 0, 0, 0).addMSecs(milliseconds);
}

CRaceEvent readBack(const QByteArray& bytes, int version)
{
    QDataStream stream(bytes);
    // The version has to be set before the first read, and must be the one the bytes were written
    // with.
    stream.setVersion(version);
    CRaceEvent event;
    stream >> event;
    return event;
}

CRaceEvent memberUpdate()
{
    CRaceEvent event;
    event.setType(6);
    event.setSubType(2);
    event.setTrack(1);
    event.setLaps(12);
    event.setLapTime(ms(3200));
    event.setSector1Time(ms(1000));
    event.setSector2Time(ms(1200));
    // One time stays unset so that the sample covers the FFFFFFFF form next to ordinary times.
    event.setSector3Time(QTime());
    event.setIntermediateTime1(ms(1000));
    event.setIntermediateTime2(ms(2200));
    event.setIntermediateTime3(ms(3500));
    event.setBestLapTime(ms(3000));
    event.setStatus(4);
    event.setAverageLapTime(ms(3100));
    event.setSpeed(5.0);
    event.setScale(32);
    event.setFuelLevelPercent(45);
    event.setPosition(2);
    event.setRaceActive(true);
    return event;
}

// Big-endian, with times in milliseconds: 3200 is 00000C80. The lap time starts at offset 16, the
// status at 48 and the speed at 56. The average lap time stands apart from the other eight times,
// after the status.
const char* memberUpdateBytes = "00000006 00000002 00000001 0000000C" // type, kind, track, laps
                                "00000C80 000003E8 000004B0 FFFFFFFF" // lap, sectors 1-3
                                "000003E8 00000898 00000DAC 00000BB8" // intermediates, best
                                "00000004"                            // status
                                "00000C1C"                            // average
                                "4014000000000000"                    // speed 5.0
                                "00000020 0000002D 00000002"          // scale, fuel, position
                                "01";                                 // race active

// Compares getter by getter, so a new field needs a line here or a difference in it goes
// unnoticed. A failed QCOMPARE returns from this helper only; the calling test is marked as failed
// but runs on.
void compareEvents(const CRaceEvent& actual, const CRaceEvent& expected)
{
    QCOMPARE(actual.type(), expected.type());
    QCOMPARE(actual.subType(), expected.subType());
    QCOMPARE(actual.track(), expected.track());
    QCOMPARE(actual.laps(), expected.laps());
    QCOMPARE(actual.lapTime(), expected.lapTime());
    QCOMPARE(actual.sector1Time(), expected.sector1Time());
    QCOMPARE(actual.sector2Time(), expected.sector2Time());
    QCOMPARE(actual.sector3Time(), expected.sector3Time());
    QCOMPARE(actual.sector3Time().isNull(), expected.sector3Time().isNull());
    QCOMPARE(actual.intermediateTime1(), expected.intermediateTime1());
    QCOMPARE(actual.intermediateTime2(), expected.intermediateTime2());
    QCOMPARE(actual.intermediateTime3(), expected.intermediateTime3());
    QCOMPARE(actual.bestLapTime(), expected.bestLapTime());
    QCOMPARE(actual.status(), expected.status());
    QCOMPARE(actual.averageLapTime(), expected.averageLapTime());
    QCOMPARE(actual.speed(), expected.speed());
    QCOMPARE(actual.scale(), expected.scale());
    QCOMPARE(actual.fuelLevelPercent(), expected.fuelLevelPercent());
    QCOMPARE(actual.position(), expected.position());
    QCOMPARE(actual.raceActive(), expected.raceActive());
}

QList<QTime> allTimes(const CRaceEvent& event)
{
    return {event.lapTime(),           event.sector1Time(),       event.sector2Time(),
            event.sector3Time(),       event.intermediateTime1(), event.intermediateTime2(),
            event.intermediateTime3(), event.bestLapTime(),       event.averageLapTime()};
}

// Shared by the _data slots below. The first row follows the Qt version used for the build, the
// second stays at 16; since both are held to the same expected bytes, a layout that depended on
// the version would fail in one of them.
void streamVersions_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("default version") << int(QDataStream::Qt_DefaultCompiledVersion);
    QTest::newRow("display link version 16") << 16;
}

} // namespace

class TestRaceEvent : public QObject
{
    Q_OBJECT

private slots:

    void defaultEvent()
    {
        const CRaceEvent event;
        QCOMPARE(event.type(), 0);
        // The default constructor sets the times to midnight, whereas the constructor that takes a
        // type leaves them unset.
        for (const QTime& time : allTimes(event))
            QCOMPARE(time, ms(0));
        QCOMPARE(event.speed(), 0.0);
        QVERIFY(!event.raceActive());
    }

    void defaultEventBytes_data() { streamVersions_data(); }

    void defaultEventBytes()
    {
        QFETCH(int, version);
        const QByteArray bytes = written(CRaceEvent(), version);
        // Twelve 4-byte fields (four numbers and eight times), then status, average time, speed,
        // three more numbers and the one-byte flag: 48 + 4 + 4 + 8 + 12 + 1 = 77.
        QCOMPARE(bytes, QByteArray(4 * 12 + 4 + 4 + 8 + 12, '\0') + hex("00"));
        const CRaceEvent read = readBack(bytes, version);
        QCOMPARE(read.type(), 0);
        for (const QTime& time : allTimes(read)) {
            QVERIFY(!time.isNull());
            QCOMPARE(time, ms(0));
        }
    }

    void raceEndEvent_data() { streamVersions_data(); }

    void raceEndEvent()
    {
        QFETCH(int, version);
        const CRaceEvent end(5);
        for (const QTime& time : allTimes(end))
            QVERIFY(time.isNull());

        const QByteArray bytes = written(end, version);
        // The eight times in a row give 32 bytes of FF. Four zero bytes of status separate them
        // from the average time, which is unset too, and the last 21 bytes are speed, three
        // numbers and the flag.
        QCOMPARE(bytes, hex("00000005 00000000 00000000 00000000") + QByteArray(8 * 4, '\xFF') +
                            QByteArray(4, '\0') + QByteArray(4, '\xFF') +
                            QByteArray(8 + 12 + 1, '\0'));
        const CRaceEvent read = readBack(bytes, version);
        QCOMPARE(read.type(), 5);
        for (const QTime& time : allTimes(read))
            QVERIFY(time.isNull());
        QCOMPARE(read.subType(), 0);
        QCOMPARE(read.status(), 0);
        QCOMPARE(read.speed(), 0.0);
        QCOMPARE(read.position(), 0);
        QVERIFY(!read.raceActive());
    }

    void memberUpdateBytesAndRoundTrip_data() { streamVersions_data(); }

    void memberUpdateBytesAndRoundTrip()
    {
        QFETCH(int, version);
        QCOMPARE(written(memberUpdate(), version), hex(memberUpdateBytes));
        compareEvents(readBack(hex(memberUpdateBytes), version), memberUpdate());

        const CRaceEvent copy = memberUpdate();
        compareEvents(copy, memberUpdate());
    }

    void truncatedStreamReadsZero()
    {
        // Sixteen bytes of numbers plus two times, so the input ends after sector 1. Sector 2 then
        // reads as midnight, not as unset.
        const QByteArray bytes = hex(memberUpdateBytes).left(16 + 8);
        const CRaceEvent read = readBack(bytes, 16);
        QCOMPARE(read.laps(), 12);
        QCOMPARE(read.lapTime(), ms(3200));
        QCOMPARE(read.sector1Time(), ms(1000));
        QCOMPARE(read.sector2Time(), ms(0));
        QCOMPARE(read.status(), 0);
        QCOMPARE(read.speed(), 0.0);
        QVERIFY(!read.raceActive());
    }

    void timeOutsideTheDayBecomesNull()
    {
        // The lap time takes bytes 16 to 19. As a number 0x80000000 is 2147483648, far beyond the
        // 86400000 milliseconds of a day.
        QByteArray bytes = hex(memberUpdateBytes);
        // A lap time of 0x80000000 ms is no time of day.
        bytes.replace(16, 4, hex("80000000"));
        QTest::ignoreMessage(
            QtWarningMsg, "Race event in data stream with a time outside the day; time dropped.");
        const CRaceEvent read = readBack(bytes, 16);
        QVERIFY(read.lapTime().isNull());
        // The bad time still uses up its four bytes, so the fields after it keep their places.
        QCOMPARE(read.sector1Time(), ms(1000));
    }

    void setters()
    {
        CRaceEvent event(6);
        event.setSpeed(2.5);
        event.setScale(24);
        event.setFuelLevelPercent(100);
        // A position of -1 is stored as given; the setter does not clamp it.
        event.setPosition(-1);
        QCOMPARE(event.type(), 6);
        QCOMPARE(event.speed(), 2.5);
        QCOMPARE(event.scale(), 24);
        QCOMPARE(event.fuelLevelPercent(), 100);
        QCOMPARE(event.position(), -1);
        QVERIFY(event.lapTime().isNull());
    }
};

QTEST_GUILESS_MAIN(TestRaceEvent)
#include "tst_raceevent.moc"
