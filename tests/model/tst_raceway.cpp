/*
 * Compares CRaceway and IoConfiguration results with bytes written out by hand as hex. The helpers
 * in the unnamed namespace supply the same sample as an object and as bytes, so a test can write
 * the object and compare bytes, or read the bytes back and compare objects. Ids take part in
 * equality but are not streamed, so tests that read must set the expected ids themselves. Tests
 * build their own raceways; what they share is the interface factory, which belongs to the class,
 * so the test that registers one takes it away again at its end.
 */
#include "StreamHelpers.h"

#include "model/CRaceway.h"
#include "model/IoConfiguration.h"

#include <QtTest>

namespace {

using StreamHelpers::hex;
using StreamHelpers::readBack;
using StreamHelpers::written;

// Parses the hex once and repeats the resulting bytes, so times counts groups and not digits:
// "0000000000" with 16 gives 16 groups of 5 bytes, 80 in all.
QByteArray repeated(const char* hexText, int times)
{
    return hex(hexText).repeated(times);
}

// The default parallel-port block, byte by byte.
QByteArray defaultParallelPortBytes()
{
    // The parts add up to 12 + 49 * 4 + 16 * 5 + 20 = 308 bytes, which streamBytes() expects as
    // length 00000134 in front of this block. The first four bytes are the type code 1.
    return hex("00000001 F102031F 0000007F") + repeated("00000000", 49) +
           repeated("0000000000", 16) + hex("F202032F 00000378 00000001 00000000 F902039F");
}

// The numbers all differ, so two fields swapped in the stream show up in the bytes. Id 42 has no
// place in sampleTrackBytes, which is why a track read back from them has to be compared with id
// -1.
CRacewayTrack sampleTrack()
{
    CRacewayTrack track;
    track.setPortOpenState(1);
    track.setPortClosedState(2);
    track.setLength(1500);
    track.setTrackPower(true);
    track.setFuelSensorClosedState(3);
    track.setFuelFinishedSensorClosedState(4);
    track.setSector2BeginSensorClosedState(5);
    track.setSector3BeginSensorClosedState(6);
    track.setEndSensorClosedState(7);
    track.setId(42);
    return track;
}

// Eight int32 and one bool.
constexpr int trackFormSize = 33;

// The open state comes before the closed state, and 5DC is the length 1500. The power flag takes a
// single byte, so the five sensor states after it do not start on four-byte boundaries.
const char* sampleTrackBytes = "00000001 00000002 000005DC 01 00000003 00000004 00000005 "
                               "00000006 00000007";

CRaceway sampleRaceway()
{
    CRaceway raceway;
    raceway.setName(QStringLiteral("Ab"));
    raceway.setScale(32);
    // Needs all 16 bits: passed through a signed 16-bit value it would come back as -2.
    raceway.setPortOpenState(0xFFFE);
    raceway.setChaosButtonState(0x0100);
    raceway.setChaosButtonAvailable(true);
    raceway.setChaosPhaseOutputAvailable(false);
    raceway.setRaceEndOutputAvailable(true);
    raceway.setPwrOffFeatureAvailable(true);
    raceway.setExternalLightsAvailable(false);
    raceway.setSeparateFuelSensorsAvailable(true);
    raceway.setStartAndEndSensorSeparate(true);
    raceway.setFuelSensorSetup(2);
    raceway.setIoSettings(hex("00000005"));
    raceway.setMinTime(300);
    raceway.setNumberOfSectors(3);
    raceway.setId(9);
    // A new raceway already has two tracks. Without this call the sample would have three and no
    // longer match the count of one in its bytes.
    raceway.clearTracks();
    raceway.addTrack(sampleTrack());
    return raceway;
}

// The fields before the track take 47 bytes and the track 33, 80 in all. The order is that of the
// stream, not of the setters above: the flag for separate start and end sensors follows the
// sectors instead of standing with the other six. The raceway id 9 does not appear.
QByteArray sampleRacewayBytes()
{
    return hex("00000004 00410062" // name "Ab"
               "00000020"          // scale 32
               "FFFE"              // open state, 16 bits
               "0100"              // chaos button state
               "01 00 01 01 00 01" // chaos button, chaos output, race end, power off,
                                   // lights, separate fuel sensors
               "00000002"          // fuel sensor setup
               "00000004 00000005" // interface block
               "0000012C"          // minimum lap time 300
               "00000003"          // sectors
               "01"                // start and end sensors separate
               "00000001") +       // one track
           hex(sampleTrackBytes);
}

// recordingFactory() is a free function, so it leaves what it was given here for the test to look
// at.
QByteArray recordedConfiguration;
int factoryCalls = 0;

CRacewayIo* recordingFactory(const QByteArray& configuration)
{
    recordedConfiguration = configuration;
    ++factoryCalls;
    // createIo() returns null here just as it does without a factory; the counter is what tells
    // the two cases apart.
    return nullptr;
}

} // namespace

class TestRaceway : public QObject
{
    Q_OBJECT

private slots:
    void defaultParallelPortConfiguration()
    {
        const QByteArray configuration = IoConfiguration::defaultParallelPortConfiguration();
        // QCOMPARE leaves the function on failure, so a wrong length is reported as a number
        // before the contents are compared.
        QCOMPARE(configuration.size(), 308);
        QCOMPARE(configuration, defaultParallelPortBytes());
    }

    void typeCode_data()
    {
        QTest::addColumn<QByteArray>("configuration");
        QTest::addColumn<int>("type");
        QTest::newRow("default parallel port") << defaultParallelPortBytes() << 1;
        QTest::newRow("carrera cu") << hex("00000005 F102031F") << 5;
        // Read with the low byte first, these bytes would give 65536, so this row pins the byte
        // order.
        QTest::newRow("big-endian") << hex("00000100") << 256;
        QTest::newRow("empty") << QByteArray() << 0;
        // Too short to hold a code, so the result is 0 and not the 5 in the last byte.
        QTest::newRow("three bytes") << hex("000005") << 0;
    }

    void typeCode()
    {
        QFETCH(QByteArray, configuration);
        QFETCH(int, type);
        QCOMPARE(IoConfiguration::typeCode(configuration), type);
        CRaceway raceway;
        raceway.setIoSettings(configuration);
        // Goes through a raceway as well: blocks that are empty or too short are accepted by the
        // setter and simply give false here.
        QCOMPARE(raceway.isCarreraCu(), type == 5);
    }

    void defaultRaceway()
    {
        const CRaceway raceway;
        QCOMPARE(raceway.name(), QStringLiteral("Default"));
        QCOMPARE(raceway.scale(), 24);
        QCOMPARE(raceway.numberOfTracks(), 2);
        for (int i = 0; i < 2; ++i) {
            const CRacewayTrack& track = raceway.track(i);
            QCOMPARE(track.length(), 0);
            // A new track has id -1, while a new raceway has id 0, as checked further down.
            QCOMPARE(track.id(), -1);
            QCOMPARE(track.portClosedState(), 255);
            QCOMPARE(track.portOpenState(), 127);
            QCOMPARE(track.fuelSensorClosedState(), 255);
            QCOMPARE(track.fuelFinishedSensorClosedState(), 255);
            QCOMPARE(track.sector2BeginSensorClosedState(), 255);
            QCOMPARE(track.sector3BeginSensorClosedState(), 255);
            QCOMPARE(track.endSensorClosedState(), 255);
            QVERIFY(!track.trackPower());
        }
        QCOMPARE(raceway.portOpenState(), quint16(127));
        QCOMPARE(raceway.chaosButtonState(), quint16(0));
        QVERIFY(!raceway.chaosButtonAvailable());
        QVERIFY(!raceway.chaosPhaseOutputAvailable());
        QVERIFY(!raceway.raceEndOutputAvailable());
        QVERIFY(!raceway.pwrOffFeatureAvailable());
        QVERIFY(!raceway.externalLightsAvailable());
        QVERIFY(!raceway.separateFuelSensorsAvailable());
        QVERIFY(!raceway.startAndEndSensorSeparate());
        QCOMPARE(raceway.id(), 0);
        QCOMPARE(raceway.minTime(), 200);
        QCOMPARE(raceway.numberOfSectors(), 1);
        QCOMPARE(raceway.fuelSensorSetup(), 0);
        QCOMPARE(raceway.ioSettings(), defaultParallelPortBytes());
        QVERIFY(!raceway.isCarreraCu());
    }

    // Each step changes one thing, expects a difference and then copies a back into b. Without
    // that reset, an earlier difference would hide a field that the comparison leaves out.
    void equality()
    {
        const CRaceway a;
        CRaceway b;
        QVERIFY(a == b);

        b.track(1).setTrackPower(true);
        QVERIFY(a != b);
        b = a;
        QVERIFY(a == b);

        b.setId(5);
        QVERIFY(a != b);
        b = a;
        b.setIoSettings(hex("00000001"));
        QVERIFY(a != b);
        b = a;
        b.setSeparateFuelSensorsAvailable(true);
        QVERIFY(a != b);
        b = a;
        b.track(0).setId(3);
        QVERIFY(a != b);
        b = a;
        // The first two tracks stay equal, so the difference has to come from the number of
        // tracks.
        b.addTrack(CRacewayTrack());
        QVERIFY(a != b);

        const CRaceway copy(sampleRaceway());
        QVERIFY(copy == sampleRaceway());
        QCOMPARE(copy.id(), 9);
    }

    void trackAccess()
    {
        CRaceway raceway;
        raceway.track(1).setLength(700);
        QCOMPARE(raceway.track(1).length(), 700);
        // Past the end: the first track.
        QCOMPARE(&raceway.track(2), &raceway.track(0));
        // Addresses are compared because equal contents would not prove that the very same track
        // is returned.
        QCOMPARE(&raceway.track(-1), &raceway.track(0));

        CRacewayTrack extra;
        extra.setLength(900);
        raceway.addTrack(extra);
        QCOMPARE(raceway.numberOfTracks(), 3);
        QCOMPARE(raceway.track(2).length(), 900);

        raceway.clearTracks();
        QCOMPARE(raceway.numberOfTracks(), 0);
    }

    void trackOfRacewayWithoutTracksIsDefault()
    {
        CRaceway raceway;
        raceway.clearTracks();
        // The calls below must again see default values. A fallback track that kept this write
        // would report length 1234.
        raceway.track(0).setLength(1234);
        raceway.track(0).setTrackPower(true);
        // Changes to the stand-in track do not stick and add no track.
        QCOMPARE(raceway.track(0).length(), 0);
        QVERIFY(!raceway.track(3).trackPower());
        QCOMPARE(raceway.numberOfTracks(), 0);
        // A const reference selects the const overload of track(), which needs the same fallback.
        const CRaceway& constRaceway = raceway;
        QCOMPARE(constRaceway.track(0).id(), -1);
        QCOMPARE(constRaceway.track(0).portClosedState(), 255);
    }

    void streamBytes_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("default version") << int(QDataStream::Qt_DefaultCompiledVersion);
        QTest::newRow("display link version 16") << 16;
    }

    // Both rows expect identical bytes, so the layout must not depend on the stream version.
    void streamBytes()
    {
        QFETCH(int, version);
        QCOMPARE(written(sampleRaceway(), version), sampleRacewayBytes());

        const CRacewayTrack defaultTrack;
        const QByteArray defaultTrackBytes =
            hex("0000007F 000000FF 00000000 00 000000FF 000000FF 000000FF 000000FF 000000FF");
        // The name has 7 UTF-16 units, hence 14 bytes or 0E. 18 is the scale 24, C8 the minimum
        // time 200, and the last number is the track count 2.
        const QByteArray defaultBytes =
            hex("0000000E 00440065006600610075006C0074 00000018 007F 0000 000000000000 "
                "00000000 00000134") +
            defaultParallelPortBytes() + hex("000000C8 00000001 00 00000002") + defaultTrackBytes +
            defaultTrackBytes;
        QCOMPARE(written(CRaceway(), version), defaultBytes);
    }

    void streamRoundTripKeepsTargetId()
    {
        CRaceway target;
        // The sample's id 9 is not in the bytes, so 77 has to survive the read.
        target.setId(77);
        const CRaceway read = readBack(sampleRacewayBytes(), target);
        CRaceway expected = sampleRaceway();
        expected.setId(77);
        // The stream carries no track id: the track read keeps -1.
        CRacewayTrack track = sampleTrack();
        track.setId(-1);
        expected.clearTracks();
        expected.addTrack(track);
        QVERIFY(read == expected);
        QCOMPARE(read.portOpenState(), quint16(0xFFFE));
    }

    void fourTracksReplaceTheTargetsTracks()
    {
        CRaceway source;
        source.clearTracks();
        for (int i = 0; i < 4; ++i) {
            CRacewayTrack track;
            track.setLength(100 * (i + 1));
            track.setId(i + 10);
            source.addTrack(track);
        }
        // The target starts with two tracks; appending instead of replacing would give six.
        const CRaceway read = readBack(written(source), CRaceway());
        QCOMPARE(read.numberOfTracks(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(read.track(i).length(), 100 * (i + 1));
            QCOMPARE(read.track(i).id(), -1);
        }
        QCOMPARE(read.id(), 0);
    }

    void shortTrackListYieldsFewerTracks()
    {
        CRaceway source;
        QByteArray bytes = written(source);
        // Count says 3, two track forms follow.
        const int countOffset = bytes.size() - 2 * trackFormSize - 4;
        // The default raceway takes 427 bytes, so the count starts at 427 - 66 - 4 = 357.
        bytes.replace(countOffset, 4, hex("00000003"));
        QDataStream::Status status = QDataStream::Ok;
        const CRaceway read = readBack(bytes, sampleRaceway(), &status);
        QCOMPARE(read.numberOfTracks(), 2);
        // The reader stops when the data end before the third track. Trying to read it would have
        // set ReadPastEnd.
        QCOMPARE(status, QDataStream::Ok);
        QCOMPARE(read.name(), QStringLiteral("Default"));
        QCOMPARE(read.ioSettings(), defaultParallelPortBytes());
    }

    void everyTruncationReadsSafely()
    {
        const QByteArray bytes = sampleRacewayBytes();
        // Cuts the 80 bytes at 0 to 79. Up to 46 the count or something before it is incomplete;
        // at 47 the count is whole and no track follows; from 48 on a started track is kept
        // although it is incomplete.
        for (int length = 0; length < bytes.size(); ++length) {
            QDataStream::Status status = QDataStream::Ok;
            const CRaceway read = readBack(bytes.left(length), CRaceway(), &status);
            QVERIFY(read.numberOfTracks() <= 1);
            // Cut right after the count: the missing track is skipped without reading.
            const bool cutAfterCount = length == bytes.size() - trackFormSize;
            QVERIFY2(
                status == (cutAfterCount ? QDataStream::Ok : QDataStream::ReadPastEnd),
                qPrintable(QStringLiteral("cut at %1, status %2").arg(length).arg(int(status))));
            QCOMPARE(read.numberOfTracks(), length > bytes.size() - trackFormSize ? 1 : 0);
        }
    }

    void hostileTrackCountIsRefused_data()
    {
        QTest::addColumn<QByteArray>("count");
        QTest::newRow("nine") << hex("00000009");
        QTest::newRow("huge") << hex("7FFFFFFF");
        QTest::newRow("negative") << hex("FFFFFFFF");
    }

    void hostileTrackCountIsRefused()
    {
        QFETCH(QByteArray, count);
        CRaceway empty;
        empty.clearTracks();
        QByteArray bytes = written(empty);
        // Without tracks, the count is the last thing written. Nine full track forms are appended,
        // so the row with nine is refused for its count and not because the data run out.
        bytes.replace(bytes.size() - 4, 4, count);
        bytes += QByteArray(9 * trackFormSize, '\0');

        const CRaceway original = sampleRaceway();
        // The test also fails if this warning does not appear. The pattern leaves the number open
        // because it differs from row to row.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Raceway in data stream with .* tracks ignored"));
        QDataStream::Status status = QDataStream::Ok;
        const CRaceway read = readBack(bytes, original, &status);
        QCOMPARE(status, QDataStream::ReadCorruptData);
        // The bytes carry the name "Default" and the original is called "Ab", so nothing read
        // ahead of the count may reach the target when the count is refused.
        QVERIFY(read == original);
    }

    void createIoGoesThroughTheRegisteredFactory()
    {
        // The call without a factory has to come first, since a registered factory serves all
        // raceways.
        CRaceway raceway;
        QTest::ignoreMessage(QtWarningMsg,
                             "No hardware interface factory registered; raceway creates no "
                             "interface.");
        QVERIFY(raceway.createIo() == nullptr);

        CRaceway::setIoFactory(&recordingFactory);
        factoryCalls = 0;
        // The extra byte after the type code shows that the whole block is handed on, not just the
        // code.
        raceway.setIoSettings(hex("00000005 00"));
        QVERIFY(raceway.createIo() == nullptr);
        QCOMPARE(factoryCalls, 1);
        QCOMPARE(recordedConfiguration, hex("00000005 00"));

        // Constructing and copying raceways never builds an interface.
        const CRaceway fresh;
        const CRaceway copy = fresh;
        QCOMPARE(factoryCalls, 1);
        QVERIFY(copy == fresh);
        // The factory would otherwise stay registered for whatever runs later in this process.
        CRaceway::setIoFactory(nullptr);
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. Because the Q_OBJECT class
// lives in a .cpp file, its moc output is included below.
QTEST_GUILESS_MAIN(TestRaceway)
#include "tst_raceway.moc"
