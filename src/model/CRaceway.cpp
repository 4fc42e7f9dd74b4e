/*
 * Keeps a raceway's tracks behind a lookup that answers any index, makes the hardware interface
 * for its I/O settings, and compares, writes and reads raceways. Interfaces come from one function
 * shared by all raceways: setIoFactory has to run before createIo, which otherwise gives null.
 * Reading from a stream fills a separate raceway and replaces the given one only once the track
 * count is accepted.
 */
#include "model/CRaceway.h"

#include "model/IoConfiguration.h"

#include <QDebug>
#include <atomic>

namespace {

std::atomic<CRaceway::IoFactory> registeredIoFactory{nullptr};

constexpr int carreraCuTypeCode = 5;

// Built on the first call and then shared, so even a raceway constructed during static
// initialisation finds it ready.
const QByteArray& defaultIoSettings()
{
    static const QByteArray settings = IoConfiguration::defaultParallelPortConfiguration();
    return settings;
}

} // namespace

CRaceway::CRaceway() : m_name(QStringLiteral("Default")), m_ioSettings(defaultIoSettings())
{
    m_tracks.append(CRacewayTrack());
    m_tracks.append(CRacewayTrack());
}

// An index outside the list gives the first track, so writing through track(9) on a raceway with
// two tracks changes track 0. Without tracks it gives a spare that is reset on every such call, so
// what was written to it is lost.
CRacewayTrack& CRaceway::track(int i)
{
    if (m_tracks.isEmpty()) {
        m_noTrack = CRacewayTrack();
        return m_noTrack;
    }
    if (i < 0 || i >= m_tracks.size())
        return m_tracks[0];
    return m_tracks[i];
}

// Assigns the spare track although it is const, so threads reading the same empty raceway need a
// lock.
const CRacewayTrack& CRaceway::track(int i) const
{
    if (m_tracks.isEmpty()) {
        m_noTrack = CRacewayTrack();
        return m_noTrack;
    }
    if (i < 0 || i >= m_tracks.size())
        return m_tracks.at(0);
    return m_tracks.at(i);
}

// GCC at -O2 takes QVector's shared empty header for the target of this append and reports an
// overflow that cannot happen (append detaches and grows first); every way of adding one element
// draws it, so it is silenced here, out of line, instead of in every caller.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
// Does not check the number of tracks itself; operator>> refuses a raceway written with more than
// maxTracks.
void CRaceway::addTrack(const CRacewayTrack& track)
{
    m_tracks.append(track);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void CRaceway::setIoFactory(IoFactory factory)
{
    registeredIoFactory.store(factory);
}

CRacewayIo* CRaceway::createIo() const
{
    // Loaded once, so the test and the call use the same function even if setIoFactory runs in
    // between.
    const IoFactory factory = registeredIoFactory.load();
    if (!factory) {
        qWarning() << "No hardware interface factory registered; raceway creates no interface.";
        return nullptr;
    }
    return factory(m_ioSettings);
}

bool CRaceway::isCarreraCu() const
{
    return IoConfiguration::typeCode(m_ioSettings) == carreraCuTypeCode;
}

// Includes m_id, which the stream leaves out, so a raceway read from a stream equals the written
// one only where both ids agree.
bool CRaceway::operator==(const CRaceway& other) const
{
    return m_id == other.m_id && m_name == other.m_name && m_scale == other.m_scale &&
           m_portOpenState == other.m_portOpenState &&
           m_chaosButtonState == other.m_chaosButtonState &&
           m_chaosButtonAvailable == other.m_chaosButtonAvailable &&
           m_chaosPhaseOutputAvailable == other.m_chaosPhaseOutputAvailable &&
           m_raceEndOutputAvailable == other.m_raceEndOutputAvailable &&
           m_pwrOffFeatureAvailable == other.m_pwrOffFeatureAvailable &&
           m_externalLightsAvailable == other.m_externalLightsAvailable &&
           m_separateFuelSensorsAvailable == other.m_separateFuelSensorsAvailable &&
           m_startAndEndSensorSeparate == other.m_startAndEndSensorSeparate &&
           m_fuelSensorSetup == other.m_fuelSensorSetup &&
           m_numberOfSectors == other.m_numberOfSectors && m_ioSettings == other.m_ioSettings &&
           m_minTime == other.m_minTime && m_tracks == other.m_tracks;
}

QDataStream& operator<<(QDataStream& stream, const CRaceway& raceway)
{
    stream << raceway.m_name << qint32(raceway.m_scale) << qint16(raceway.m_portOpenState)
           << qint16(raceway.m_chaosButtonState) << raceway.m_chaosButtonAvailable
           << raceway.m_chaosPhaseOutputAvailable << raceway.m_raceEndOutputAvailable
           << raceway.m_pwrOffFeatureAvailable << raceway.m_externalLightsAvailable
           << raceway.m_separateFuelSensorsAvailable << qint32(raceway.m_fuelSensorSetup)
           << raceway.m_ioSettings << qint32(raceway.m_minTime) << qint32(raceway.m_numberOfSectors)
           << raceway.m_startAndEndSensorSeparate << qint32(raceway.m_tracks.size());
    for (const CRacewayTrack& track : raceway.m_tracks)
        stream << track;
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CRaceway& raceway)
{
    CRaceway read;
    qint32 scale = 0;
    qint16 portOpenState = 0;
    qint16 chaosButtonState = 0;
    qint32 fuelSensorSetup = 0;
    qint32 minTime = 0;
    qint32 numberOfSectors = 0;
    qint32 trackCount = 0;
    stream >> read.m_name >> scale >> portOpenState >> chaosButtonState >>
        read.m_chaosButtonAvailable >> read.m_chaosPhaseOutputAvailable >>
        read.m_raceEndOutputAvailable >> read.m_pwrOffFeatureAvailable >>
        read.m_externalLightsAvailable >> read.m_separateFuelSensorsAvailable >> fuelSensorSetup >>
        read.m_ioSettings >> minTime >> numberOfSectors >> read.m_startAndEndSensorSeparate >>
        trackCount;

    // The count comes from another PC; a raceway has at most eight tracks.
    if (trackCount < 0 || trackCount > CRaceway::maxTracks) {
        qWarning() << "Raceway in data stream with" << trackCount
                   << "tracks ignored; a raceway has 0 to" << CRaceway::maxTracks << "tracks.";
        // Marks the stream so that whoever reads on can tell; the given raceway is still untouched
        // here.
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    read.m_scale = scale;
    // The state travels as signed 16 bits: 65535 arrives as -1, and the cast makes it 65535 again.
    read.m_portOpenState = quint16(portOpenState);
    read.m_chaosButtonState = quint16(chaosButtonState);
    read.m_fuelSensorSetup = fuelSensorSetup;
    read.m_minTime = minTime;
    read.m_numberOfSectors = numberOfSectors;
    // The constructor has put in two tracks; without this, four streamed tracks would give a
    // raceway of six.
    read.clearTracks();
    // A stream that ends early yields fewer tracks.
    for (int i = 0; i < trackCount && !stream.atEnd(); ++i) {
        CRacewayTrack track;
        stream >> track;
        read.addTrack(track);
    }
    // The id is not in the stream, so the receiver's own id is carried over the assignment of the
    // whole object.
    read.m_id = raceway.m_id;
    raceway = read;
    return stream;
}
