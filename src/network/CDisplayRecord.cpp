/*
 * Turns the bytes of one display-link record into a checked CDisplayRecord. read() decodes the
 * payload by the record's type into a local object, then tests the stream status or the exact
 * size, and clamps or rejects values out of range. The caller's object is overwritten only when
 * all of this succeeds, so a dropped record changes nothing there but the type.
 */
#include "CDisplayRecord.h"

#include "CNetworkRecord.h"

#include <QColor>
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

// Call this after the payload has been read: the stream status turns bad only once a read has run
// past the end. The exact size also refuses records with surplus bytes.
bool sizeIs(const CNetworkRecord& record, int size)
{
    return record.status() == QDataStream::Ok && record.size() == size;
}

// The server counts tracks from 0, in race events and in track power alike.
bool isTrack(int track)
{
    return track >= 0 && track < maximumTracks;
}

// Only a bad track makes the event fail; the other fields checked here are corrected in place.
bool clampRaceEvent(CRaceEvent& event)
{
    // The race's end carries track 0 as well.
    if (!isTrack(event.track()))
        return false;
    // NaN compares false with everything, so the sign test alone would let it through.
    if (!std::isfinite(event.speed()) || event.speed() < 0.0)
        event.setSpeed(0.0);
    event.setFuelLevelPercent(qBound(0, event.fuelLevelPercent(), 100));
    if (event.status() < 0 || event.status() > 8)
        event.setStatus(0);
    if (event.scale() < 0)
        event.setScale(0);
    return true;
}

// A colour goes into style sheets: anything but a short colour QColor knows is left out, and
// the client keeps its own.
QString checkedColor(const QString& color)
{
    // The length is tested first, so an overlong text is never handed to QColor.
    if (color.size() > CDisplayRecord::maximumColorLength || !QColor::isValidColor(color))
        return QString();
    return color;
}

// Numbers out of range get a fixed default, not the nearest bound: a display size of 9 becomes 2,
// not 4.
void clampSettings(CSettingsData& settings)
{
    for (int lane = 0; lane < CSettingsData::numberOfTrackColors; ++lane)
        settings.setColorTrack(lane, checkedColor(settings.colorTrack(lane)));
    settings.setColorBestLapAndStatus(checkedColor(settings.colorBestLapAndStatus()));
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
    // Fewer than two bytes cannot hold a type, so it is reported as 0 and the record is not asked
    // for one.
    checked.type = bytes.size() < 2 ? 0 : record.type();
    // The type is said for a record that is dropped as well.
    out->type = checked.type;
    if (bytes.size() < 2)
        return Result::UnknownType;

    bool ok = false;
    switch (record.type()) {
    case CNetworkRecord::AdditionalInfo:
        checked.text = record.readString();
        // A text has no fixed length, so the stream status is the only test here, as for the
        // settings records below.
        ok = record.status() == QDataStream::Ok;
        break;
    case CNetworkRecord::RaceEvent:
        checked.raceEvent = record.readRaceEvent();
        // The size is tested first, so the event's values are looked at only when the whole
        // payload was there.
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
        ok = sizeIs(record, intBoolRecordSize) && isTrack(checked.value);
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
        // A wait of 2 becomes 5 and one of 3600 becomes 600. Clamping a value from a record cut
        // short does no harm, as the size test then drops the record.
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
