/*
 * Turns typed values into record bytes and back through QDataStream. Each writer goes through
 * writeRecord, which puts the type first and the payload values after it in argument order. The
 * read methods share one stream position, so a caller must look at type() and then read the values
 * in the order they were written. frame() adds the length prefix that CNetworkFrameReader strips
 * again.
 */
#include "CNetworkRecord.h"

namespace {

template <typename... Values>
void writeRecord(QByteArray* record, int type, const Values&... values)
{
    QDataStream stream(record, QIODevice::WriteOnly);
    stream.setVersion(CNetworkRecord::streamVersion);
    // RaceStarted, 105, becomes the bytes 0x00 0x69; a record without values ends there, two bytes
    // long.
    stream << qint16(type);
    ((stream << values), ...);
}

} // namespace

// Members initialise in declaration order, so m_bytes must stay declared before m_stream, which is
// built from it.
CNetworkRecord::CNetworkRecord(const QByteArray& record)
    : m_bytes(record), m_stream(std::make_unique<QDataStream>(m_bytes))
{
    m_stream->setVersion(streamVersion);
    // Stays 0, which is no Type, when the record has fewer than two bytes.
    quint16 type = 0;
    *m_stream >> type;
    m_type = type;
}

CNetworkRecord::~CNetworkRecord() = default;

QString CNetworkRecord::readString()
{
    QString text;
    *m_stream >> text;
    return text;
}

CRaceEvent CNetworkRecord::readRaceEvent()
{
    CRaceEvent event;
    *m_stream >> event;
    return event;
}

qint32 CNetworkRecord::readInt()
{
    qint32 value = 0;
    *m_stream >> value;
    return value;
}

QTime CNetworkRecord::readTime()
{
    QTime time;
    *m_stream >> time;
    return time;
}

// A record that ends early yields 0 and false, which are also valid values; status() tells the
// cases apart.
void CNetworkRecord::readIntBool(qint32& value, bool& on)
{
    value = 0;
    on = false;
    *m_stream >> value >> on;
}

CSettingsData CNetworkRecord::readSettings()
{
    CSettingsData settings;
    *m_stream >> settings;
    return settings;
}

CRaceSettings CNetworkRecord::readRaceSettings()
{
    CRaceSettings settings;
    *m_stream >> settings;
    return settings;
}

void CNetworkRecord::writeAdditionalInfo(const QString& text, QByteArray* record)
{
    writeRecord(record, AdditionalInfo, text);
}

void CNetworkRecord::writeRaceEvent(const CRaceEvent& event, QByteArray* record)
{
    writeRecord(record, RaceEvent, event);
}

void CNetworkRecord::writeLights(qint32 action, QByteArray* record)
{
    writeRecord(record, Lights, action);
}

void CNetworkRecord::writeRaceTime(const QTime& time, QByteArray* record)
{
    writeRecord(record, RaceTime, time);
}

// The order, track before on, must match readIntBool().
void CNetworkRecord::writeTrackPower(qint32 track, bool on, QByteArray* record)
{
    writeRecord(record, TrackPower, track, on);
}

void CNetworkRecord::writeRaceStarted(QByteArray* record)
{
    writeRecord(record, RaceStarted);
}

void CNetworkRecord::writeRecordedRaceStarted(QByteArray* record)
{
    writeRecord(record, RecordedRaceStarted);
}

void CNetworkRecord::writeRaceStopped(QByteArray* record)
{
    writeRecord(record, RaceStopped);
}

void CNetworkRecord::writeRacePaused(QByteArray* record)
{
    writeRecord(record, RacePaused);
}

void CNetworkRecord::writeRaceResumed(QByteArray* record)
{
    writeRecord(record, RaceResumed);
}

void CNetworkRecord::writeSettings(const CSettingsData& settings, QByteArray* record)
{
    writeRecord(record, Settings, settings);
}

void CNetworkRecord::writeRaceSettingsChanged(const CRaceSettings& settings, QByteArray* record)
{
    writeRecord(record, RaceSettingsChanged, settings);
}

// Same payload as writeRaceSettingsChanged(), so readRaceSettings() reads both; the type alone
// tells them apart.
void CNetworkRecord::writeRaceSettings(const CRaceSettings& settings, QByteArray* record)
{
    writeRecord(record, RaceSettings, settings);
}

void CNetworkRecord::writeAppTermination(qint32 seconds, QByteArray* record)
{
    writeRecord(record, AppTermination, seconds);
}

QByteArray CNetworkRecord::frame(const QByteArray& record)
{
    // A size of 65536 would be written as length 0, and the receiver would then take record bytes
    // for lengths.
    if (record.size() > maximumRecordSize)
        return QByteArray();
    QByteArray bytes;
    bytes.reserve(2 + record.size());
    // A record of 1000 bytes gets the prefix 0x03 0xE8.
    bytes.append(char((record.size() >> 8) & 0xFF));
    bytes.append(char(record.size() & 0xFF));
    bytes.append(record);
    return bytes;
}
