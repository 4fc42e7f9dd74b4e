#include "CDisplayRecord.h"

#include "CNetworkRecord.h"

#include <QtGlobal>

#include <cmath>

namespace {

constexpr int maximumTracks = 8;

// Sizes of the records whose payload has a fixed form: the type's 2 bytes and the payload.
constexpr int raceEventRecordSize = 2 + 4 * 4 + 8 * 4 + 4 + 4 + 8 + 3 * 4 + 1;
constexpr int intRecordSize = 2 + 4;
constexpr int timeRecordSize = 2 + 4;
constexpr int intBoolRecordSize = 2 + 4 + 1;
constexpr int emptyRecordSize = 2;

bool sizeIs(const CNetworkRecord& record, int size)
{
    return record.status() == QDataStream::Ok && record.size() == size;
}

bool clampRaceEvent(CRaceEvent& event)
{
    // 0 is the race's end, which belongs to no track.
    if (event.track() < 0 || event.track() > maximumTracks)
        return false;
    if (!std::isfinite(event.speed()) || event.speed() < 0.0)
        event.setSpeed(0.0);
    event.setFuelLevelPercent(qBound(0, event.fuelLevelPercent(), 100));
    if (event.status() < 0 || event.status() > 8)
        event.setStatus(0);
    if (event.scale() < 0)
        event.setScale(0);
    return true;
}

void clampSettings(CSettingsData& settings)
{
    if (settings.displaySize() < 1 || settings.displaySize() > 4)
        settings.setDisplaySize(2);
    if (settings.displayType() != 0 && settings.displayType() != 1)
        settings.setDisplayType(0);
    if (settings.speedDisplayType() < 0 || settings.speedDisplayType() > 2)
        settings.setSpeedDisplayType(0);
}

} // namespace

CDisplayRecord::Result CDisplayRecord::read(const QByteArray& bytes, CDisplayRecord* out)
{
    CNetworkRecord record(bytes);
    CDisplayRecord checked;
    checked.type = record.type();
    if (bytes.size() < 2)
        return Result::UnknownType;

    bool ok = false;
    switch (record.type()) {
    case CNetworkRecord::AdditionalInfo:
        checked.text = record.readString();
        ok = record.status() == QDataStream::Ok;
        break;
    case CNetworkRecord::RaceEvent:
        checked.raceEvent = record.readRaceEvent();
        ok = sizeIs(record, raceEventRecordSize) && clampRaceEvent(checked.raceEvent);
        break;
    case CNetworkRecord::Lights:
        checked.value = record.readInt();
        ok = sizeIs(record, intRecordSize);
        break;
    case CNetworkRecord::RaceTime:
        checked.time = record.readTime();
        ok = sizeIs(record, timeRecordSize);
        break;
    case CNetworkRecord::TrackPower:
        record.readIntBool(checked.value, checked.on);
        ok = sizeIs(record, intBoolRecordSize) && checked.value >= 1 &&
             checked.value <= maximumTracks;
        break;
    case CNetworkRecord::RaceStarted:
    case CNetworkRecord::RecordedRaceStarted:
    case CNetworkRecord::RaceStopped:
    case CNetworkRecord::RacePaused:
    case CNetworkRecord::RaceResumed:
        ok = record.size() == emptyRecordSize;
        break;
    case CNetworkRecord::Settings:
        checked.settings = record.readSettings();
        ok = record.status() == QDataStream::Ok;
        clampSettings(checked.settings);
        break;
    case CNetworkRecord::RaceSettingsChanged:
    case CNetworkRecord::RaceSettings:
        checked.raceSettings = record.readRaceSettings();
        ok = record.status() == QDataStream::Ok;
        break;
    case CNetworkRecord::AppTermination:
        checked.value = qBound(minimumShutdownWaitTime, record.readInt(), maximumShutdownWaitTime);
        ok = sizeIs(record, intRecordSize);
        break;
    default:
        return Result::UnknownType;
    }
    if (!ok)
        return Result::Malformed;
    *out = checked;
    return Result::Ok;
}
