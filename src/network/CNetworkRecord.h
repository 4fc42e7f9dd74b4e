#pragma once

#include "model/CRaceEvent.h"
#include "model/CRaceSettings.h"
#include "model/CSettingsData.h"

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <QTime>

#include <memory>

// One record of the display link: a 16-bit type followed by its payload, in the data-stream
// form of Qt 5.4, big-endian. As a reader it is built from one record's bytes and reads the type
// at once; each read continues where the previous one stopped. The static writers put exactly
// one record into an empty byte array.
class CNetworkRecord
{
public:
    enum Type
    {
        AdditionalInfo = 100,
        RaceEvent = 101,
        Lights = 102,
        RaceTime = 103,
        TrackPower = 104,
        RaceStarted = 105,
        RecordedRaceStarted = 106,
        RaceStopped = 107,
        RacePaused = 108,
        RaceResumed = 109,
        Settings = 110,
        RaceSettingsChanged = 111,
        RaceSettings = 112,
        AppTermination = 113
    };

    static constexpr int streamVersion = QDataStream::Qt_5_4;
    static constexpr int maximumRecordSize = 65535;

    explicit CNetworkRecord(const QByteArray& record);
    ~CNetworkRecord();
    CNetworkRecord(const CNetworkRecord&) = delete;
    CNetworkRecord& operator=(const CNetworkRecord&) = delete;

    int type() const { return m_type; }
    // The status of the stream after the reads so far; anything but Ok means the record was
    // shorter than its payload.
    QDataStream::Status status() const { return m_stream->status(); }
    bool atEnd() const { return m_stream->atEnd(); }
    int size() const { return m_bytes.size(); }

    QString readString();
    CRaceEvent readRaceEvent();
    qint32 readInt();
    QTime readTime();
    void readIntBool(qint32& value, bool& on);
    CSettingsData readSettings();
    CRaceSettings readRaceSettings();

    static void writeAdditionalInfo(const QString& text, QByteArray* record);
    static void writeRaceEvent(const CRaceEvent& event, QByteArray* record);
    static void writeLights(qint32 action, QByteArray* record);
    static void writeRaceTime(const QTime& time, QByteArray* record);
    static void writeTrackPower(qint32 track, bool on, QByteArray* record);
    static void writeRaceStarted(QByteArray* record);
    static void writeRecordedRaceStarted(QByteArray* record);
    static void writeRaceStopped(QByteArray* record);
    static void writeRacePaused(QByteArray* record);
    static void writeRaceResumed(QByteArray* record);
    static void writeSettings(const CSettingsData& settings, QByteArray* record);
    static void writeRaceSettingsChanged(const CRaceSettings& settings, QByteArray* record);
    static void writeRaceSettings(const CRaceSettings& settings, QByteArray* record);
    static void writeAppTermination(qint32 seconds, QByteArray* record);

    // A frame: the record's size as two big-endian bytes, then the record. Empty for a record
    // that does not fit the 16-bit length.
    static QByteArray frame(const QByteArray& record);

private:
    QByteArray m_bytes;
    std::unique_ptr<QDataStream> m_stream;
    int m_type = 0;
};
