/*
 * Moves the application settings between memory, the settings store and a data stream. load() and
 * save() each open the store for themselves and walk the same groups and keys, and load() replaces
 * numbers that are out of range by fallbacks. The stream operators carry the same settings in a
 * fixed order without names, so writer and reader must match field by field. A new setting
 * therefore has to be added to load(), save(), operator== and both stream operators, or it gets
 * lost on one of these ways.
 */
#include "model/CSettingsData.h"

#include "model/SettingsStore.h"

#include <memory>

namespace {

// The constructor and load() both take these texts, so a new object and a store without the key
// agree on them. They are set up during static initialisation, so a CSettingsData should not be
// built by a static initialiser of another source file, which may run earlier.
const QString defaultNewBestLapSound = QStringLiteral("./Sounds/newBestLap.wav");
const QString defaultDriveThroughSound = QStringLiteral("./Sounds/driveThrough.wav");
const QString defaultFuelReserveSound = QStringLiteral("./Sounds/fuelReserve.wav");
const QString defaultFuelEmptySound = QStringLiteral("./Sounds/fuelEmpty.wav");
const QString defaultRedLightSound = QStringLiteral("./Sounds/redLight.wav");
const QString defaultGreenLightSound = QStringLiteral("./Sounds/greenLight.wav");
const QString defaultRaceEndSound = QStringLiteral("./Sounds/raceEnd.wav");
const QString defaultTrackColor = QStringLiteral("#FFC80A");
const QString defaultBestLapAndStatusColor = QStringLiteral("#FF3214");

// A stored number within [min, max]; anything else (no number, out of range) gives fallback.
int boundedInt(const QVariant& stored, int min, int max, int fallback)
{
    // A missing key arrives here as an invalid QVariant, for which toInt() clears ok just as it
    // does for text that is no number.
    bool ok = false;
    const int value = stored.toInt(&ok);
    // The value is replaced, not clamped: with the range 1 to 4 and fallback 2, a stored 7 gives 2
    // and not 4, while 4 itself is kept. For the port, 70000 gives the default 47624.
    return ok && value >= min && value <= max ? value : fallback;
}

QString colorTrackKey(int lane)
{
    // Lanes count from 0 in the code and from 1 in the store: lane 0 is "/ColorTrack1" and lane 7
    // is "/ColorTrack8".
    return QStringLiteral("/ColorTrack%1").arg(lane + 1);
}

} // namespace

// Sets only the texts that have a default; the other members start from their initialisers in the
// header. The store is not read until load() is called.
CSettingsData::CSettingsData()
    : m_newBestLapSound(defaultNewBestLapSound), m_driveThroughSound(defaultDriveThroughSound),
      m_fuelReserveSound(defaultFuelReserveSound), m_fuelEmptySound(defaultFuelEmptySound),
      m_redLightSound(defaultRedLightSound), m_greenLightSound(defaultGreenLightSound),
      m_raceEndSound(defaultRaceEndSound), m_colorBestLapAndStatus(defaultBestLapAndStatusColor)
{
    // The list must have its full length from the start, because load(), save() and the stream
    // operators index it without a check of their own.
    for (int lane = 0; lane < numberOfTrackColors; ++lane)
        m_colorTrack.append(defaultTrackColor);
}

QString CSettingsData::colorTrack(const int& lane) const
{
    // QStringList::at() needs a valid index, so the lane is tested before the list is touched.
    if (lane < 0 || lane >= numberOfTrackColors)
        return defaultTrackColor;
    return m_colorTrack.at(lane);
}

void CSettingsData::setColorTrack(const int& lane, const QString& color)
{
    if (lane < 0 || lane >= numberOfTrackColors)
        return;
    m_colorTrack[lane] = color;
}

// Overwrites every member: a key the store lacks gives the fallback named here, not the value the
// object held before.
void CSettingsData::load()
{
    // The unique_ptr takes over the object that create() returns and deletes it on leaving. It is
    // dereferenced at once, so create() has to deliver one.
    std::unique_ptr<QSettings> settings(SettingsStore::create());
    QSettings& s = *settings;

    s.beginGroup("cars");
    // QVariant turns text into a bool by its own rule: empty text, "0" and "false" in any case
    // give false, and other text gives true. QSettings drops the leading slash, so the full key is
    // "cars/GuestCarsVisible".
    m_guestCarsVisible = s.value("/GuestCarsVisible", false).toBool();
    s.endGroup();

    // Groups nest, so each one must be closed before the next is opened; without the endGroup()
    // above, these keys would be looked up under "cars/sound".
    s.beginGroup("sound");
    m_newBestLapSound = s.value("/NewBestLapSound", defaultNewBestLapSound).toString();
    m_driveThroughSound = s.value("/DriveThroughSound", defaultDriveThroughSound).toString();
    m_fuelReserveSound = s.value("/FuelReserveSound", defaultFuelReserveSound).toString();
    m_fuelEmptySound = s.value("/FuelEmptySound", defaultFuelEmptySound).toString();
    m_redLightSound = s.value("/RedLightSound", defaultRedLightSound).toString();
    m_greenLightSound = s.value("/GreenLightSound", defaultGreenLightSound).toString();
    m_raceEndSound = s.value("/RaceEndSound", defaultRaceEndSound).toString();
    m_soundEnhanced = s.value("/SoundEnhanced", false).toBool();
    m_soundVoiceOutputLaps = s.value("/SoundVoiceOutputLaps", false).toBool();
    m_soundVoiceOutputLapTime = s.value("/SoundVoiceOutputLapTime", false).toBool();
    m_soundVoiceOutputBestLapTime = s.value("/SoundVoiceOutputBestLapTime", false).toBool();
    m_soundVoiceOutputSectorTimes = s.value("/SoundVoiceOutputSectorTimes", false).toBool();
    s.endGroup();

    s.beginGroup("display");
    m_displayShowLaps = s.value("/DisplayShowLaps", true).toBool();
    m_displayShowLapTime = s.value("/DisplayShowLapTime", true).toBool();
    m_displayShowBestLapTime = s.value("/DisplayShowBestLapTime", true).toBool();
    m_displayShowStatus = s.value("/DisplayShowStatus", true).toBool();
    m_displayShowAverageLapTime = s.value("/DisplayShowAverageLapTime", false).toBool();
    m_displayShowSectorTimes = s.value("/DisplayShowSectorTimes", false).toBool();
    m_displayShowIntermediateTimes = s.value("/DisplayShowIntermediateTimes", false).toBool();
    m_displaySpeed = s.value("/DisplaySpeed", false).toBool();
    // No default is passed to value() for the bounded numbers, so a missing key and an unusable
    // one take the same way to the fallback.
    m_speedDisplayType = boundedInt(s.value("/SpeedDisplayType"), 0, 2, 0);
    m_displayFuel = s.value("/DisplayFuel", false).toBool();
    // Each lane has its own key, so one that is missing falls back alone and the other lanes keep
    // their stored colours. The text is not checked to be a colour.
    for (int lane = 0; lane < numberOfTrackColors; ++lane)
        m_colorTrack[lane] = s.value(colorTrackKey(lane), defaultTrackColor).toString();
    m_displaySize = boundedInt(s.value("/DisplaySize"), 1, 4, 2);
    m_colorBestLapAndStatus =
        s.value("/ColorBestLapAndStatus", defaultBestLapAndStatusColor).toString();
    m_displayType = boundedInt(s.value("/DisplayType"), 0, 1, 0);
    m_displayShowPosition = s.value("/DisplayShowPosition", false).toBool();
    s.endGroup();

    s.beginGroup("storage");
    m_storageApproach = boundedInt(s.value("/StorageApproach"), 0, 1, 0);
    m_storageDefaultPath = s.value("/StorageDefaultPath", QString()).toString();
    m_storageCsvTimeFormat = boundedInt(s.value("/StorageCsvTimeFormat"), 0, 2, 0);
    s.endGroup();

    s.beginGroup("network");
    // A port outside 1 to 65535 is no port to listen on, not a port of its low 16 bits.
    m_port = quint16(boundedInt(s.value("/Port"), 1, 65535, defaultPort));
    m_sendShutdownToClients = s.value("/SendShutdownToClients", false).toBool();
    // Both ends are allowed: 0 and 600 are kept, while -1 and 601 give 15.
    m_shutdownWaitTime =
        boundedInt(s.value("/ShutdownWaitTime"), 0, maxShutdownWaitTime, defaultShutdownWaitTime);
    m_clientsMuted = s.value("/ClientsMuted", true).toBool();
    s.endGroup();

    s.beginGroup("qr");
    // These keys begin with a small letter, unlike the others. Some QSettings back ends tell case
    // apart, so save() has to use the same spelling.
    m_qrCodeHandlingEnabled = s.value("/qrCodeHandlingEnabled", false).toBool();
    m_qrCodeHandlingCamera = s.value("/qrCodeHandlingCamera", QString()).toString();
    s.endGroup();
}

// Writes every member under the key from which load() reads it; a key changed in only one of the
// two would make the setting fall back to its default. Values are written as they stand, and the
// ranges are applied on the next load().
bool CSettingsData::save() const
{
    std::unique_ptr<QSettings> settings(SettingsStore::create());
    QSettings& s = *settings;

    s.beginGroup("cars");
    s.setValue("/GuestCarsVisible", m_guestCarsVisible);
    s.endGroup();

    s.beginGroup("sound");
    s.setValue("/NewBestLapSound", m_newBestLapSound);
    s.setValue("/DriveThroughSound", m_driveThroughSound);
    s.setValue("/FuelReserveSound", m_fuelReserveSound);
    s.setValue("/FuelEmptySound", m_fuelEmptySound);
    s.setValue("/RedLightSound", m_redLightSound);
    s.setValue("/GreenLightSound", m_greenLightSound);
    s.setValue("/RaceEndSound", m_raceEndSound);
    s.setValue("/SoundEnhanced", m_soundEnhanced);
    s.setValue("/SoundVoiceOutputLaps", m_soundVoiceOutputLaps);
    s.setValue("/SoundVoiceOutputLapTime", m_soundVoiceOutputLapTime);
    s.setValue("/SoundVoiceOutputBestLapTime", m_soundVoiceOutputBestLapTime);
    s.setValue("/SoundVoiceOutputSectorTimes", m_soundVoiceOutputSectorTimes);
    s.endGroup();

    s.beginGroup("display");
    s.setValue("/DisplayShowLaps", m_displayShowLaps);
    s.setValue("/DisplayShowLapTime", m_displayShowLapTime);
    s.setValue("/DisplayShowBestLapTime", m_displayShowBestLapTime);
    s.setValue("/DisplayShowStatus", m_displayShowStatus);
    s.setValue("/DisplayShowAverageLapTime", m_displayShowAverageLapTime);
    s.setValue("/DisplayShowSectorTimes", m_displayShowSectorTimes);
    s.setValue("/DisplayShowIntermediateTimes", m_displayShowIntermediateTimes);
    s.setValue("/DisplaySpeed", m_displaySpeed);
    s.setValue("/SpeedDisplayType", m_speedDisplayType);
    s.setValue("/DisplayFuel", m_displayFuel);
    for (int lane = 0; lane < numberOfTrackColors; ++lane)
        s.setValue(colorTrackKey(lane), m_colorTrack.at(lane));
    s.setValue("/DisplaySize", m_displaySize);
    s.setValue("/ColorBestLapAndStatus", m_colorBestLapAndStatus);
    // Stored as an unsigned number; load() reads it with toInt(), so 0 and 1 come back unchanged.
    s.setValue("/DisplayType", uint(m_displayType));
    s.setValue("/DisplayShowPosition", m_displayShowPosition);
    s.endGroup();

    s.beginGroup("storage");
    s.setValue("/StorageApproach", m_storageApproach);
    s.setValue("/StorageDefaultPath", m_storageDefaultPath);
    s.setValue("/StorageCsvTimeFormat", m_storageCsvTimeFormat);
    s.endGroup();

    s.beginGroup("network");
    // Widened to int, so a port above 32767 is stored as its positive number, the form that the
    // range check in load() expects.
    s.setValue("/Port", int(m_port));
    s.setValue("/SendShutdownToClients", m_sendShutdownToClients);
    s.setValue("/ShutdownWaitTime", m_shutdownWaitTime);
    s.setValue("/ClientsMuted", m_clientsMuted);
    s.endGroup();

    s.beginGroup("qr");
    s.setValue("/qrCodeHandlingEnabled", m_qrCodeHandlingEnabled);
    s.setValue("/qrCodeHandlingCamera", m_qrCodeHandlingCamera);
    s.endGroup();
    // setValue() may only change the copy in memory. sync() forces the write, so the status read
    // after it tells whether that worked; asked earlier, it could still report no error.
    s.sync();
    return s.status() == QSettings::NoError;
}

bool CSettingsData::operator==(const CSettingsData& other) const
{
    // Texts are compared exactly, so "#FFC80A" and "#ffc80a" count as different colours. The list
    // of track colours is compared entry by entry.
    return m_guestCarsVisible == other.m_guestCarsVisible &&
           m_newBestLapSound == other.m_newBestLapSound &&
           m_driveThroughSound == other.m_driveThroughSound &&
           m_fuelReserveSound == other.m_fuelReserveSound &&
           m_fuelEmptySound == other.m_fuelEmptySound && m_redLightSound == other.m_redLightSound &&
           m_greenLightSound == other.m_greenLightSound && m_raceEndSound == other.m_raceEndSound &&
           m_displayShowLaps == other.m_displayShowLaps &&
           m_displayShowLapTime == other.m_displayShowLapTime &&
           m_displayShowBestLapTime == other.m_displayShowBestLapTime &&
           m_displayShowStatus == other.m_displayShowStatus &&
           m_displayShowAverageLapTime == other.m_displayShowAverageLapTime &&
           m_displayShowSectorTimes == other.m_displayShowSectorTimes &&
           m_displayShowIntermediateTimes == other.m_displayShowIntermediateTimes &&
           m_displaySpeed == other.m_displaySpeed &&
           m_speedDisplayType == other.m_speedDisplayType && m_displayFuel == other.m_displayFuel &&
           m_displayShowPosition == other.m_displayShowPosition &&
           m_soundEnhanced == other.m_soundEnhanced &&
           m_soundVoiceOutputLaps == other.m_soundVoiceOutputLaps &&
           m_soundVoiceOutputLapTime == other.m_soundVoiceOutputLapTime &&
           m_soundVoiceOutputBestLapTime == other.m_soundVoiceOutputBestLapTime &&
           m_soundVoiceOutputSectorTimes == other.m_soundVoiceOutputSectorTimes &&
           m_colorTrack == other.m_colorTrack &&
           m_colorBestLapAndStatus == other.m_colorBestLapAndStatus &&
           m_storageApproach == other.m_storageApproach &&
           m_storageDefaultPath == other.m_storageDefaultPath &&
           m_storageCsvTimeFormat == other.m_storageCsvTimeFormat &&
           m_displaySize == other.m_displaySize && m_displayType == other.m_displayType &&
           m_port == other.m_port && m_sendShutdownToClients == other.m_sendShutdownToClients &&
           m_shutdownWaitTime == other.m_shutdownWaitTime &&
           m_clientsMuted == other.m_clientsMuted &&
           m_qrCodeHandlingEnabled == other.m_qrCodeHandlingEnabled &&
           m_qrCodeHandlingCamera == other.m_qrCodeHandlingCamera;
}

// The order of the fields is the whole format: there are no names and no version number, so both
// ends have to be built with the same order and widths.
QDataStream& operator<<(QDataStream& stream, const CSettingsData& settings)
{
    stream << settings.m_newBestLapSound << settings.m_driveThroughSound
           << settings.m_fuelReserveSound << settings.m_fuelEmptySound << settings.m_redLightSound
           << settings.m_greenLightSound << settings.m_raceEndSound;
    stream << settings.m_displayShowLaps << settings.m_displayShowLapTime
           << settings.m_displayShowBestLapTime << settings.m_displayShowStatus
           << settings.m_displayShowAverageLapTime << settings.m_displayShowSectorTimes
           << settings.m_displayShowIntermediateTimes << settings.m_displaySpeed;
    // The casts pin these numbers to 32 bits whatever the size of int. The display type travels
    // here, apart from the display size further down.
    stream << qint32(settings.m_speedDisplayType) << settings.m_displayFuel
           << qint32(settings.m_displayType);
    stream << settings.m_soundEnhanced << settings.m_soundVoiceOutputLaps
           << settings.m_soundVoiceOutputLapTime << settings.m_soundVoiceOutputBestLapTime
           << settings.m_soundVoiceOutputSectorTimes;
    // No count is sent ahead of the colours. The reader expects exactly numberOfTrackColors texts,
    // and a different number would shift everything that follows.
    for (int lane = 0; lane < CSettingsData::numberOfTrackColors; ++lane)
        stream << settings.m_colorTrack.at(lane);
    // The port goes out as a signed 16-bit number: the default 47624 is sent as 47624 - 65536 =
    // -17912, which has the same bits.
    stream << qint32(settings.m_storageApproach) << settings.m_storageDefaultPath
           << qint32(settings.m_storageCsvTimeFormat) << qint32(settings.m_displaySize)
           << qint16(settings.m_port) << settings.m_sendShutdownToClients
           << qint32(settings.m_shutdownWaitTime) << settings.m_clientsMuted
           << settings.m_colorBestLapAndStatus << settings.m_qrCodeHandlingEnabled
           << settings.m_qrCodeHandlingCamera << settings.m_displayShowPosition
           << settings.m_guestCarsVisible;
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CSettingsData& settings)
{
    // The locals have the widths that the writer used; the port above all must be read as 16 bits,
    // or the fields after it would be out of step.
    qint32 speedDisplayType = 0;
    qint32 displayType = 0;
    qint32 storageApproach = 0;
    qint32 storageCsvTimeFormat = 0;
    qint32 displaySize = 0;
    qint16 port = 0;
    qint32 shutdownWaitTime = 0;

    // Texts and flags go straight into the target, so a stream that breaks off midway leaves it
    // partly overwritten. The status stays in the stream for the caller to test.
    stream >> settings.m_newBestLapSound >> settings.m_driveThroughSound >>
        settings.m_fuelReserveSound >> settings.m_fuelEmptySound >> settings.m_redLightSound >>
        settings.m_greenLightSound >> settings.m_raceEndSound;
    stream >> settings.m_displayShowLaps >> settings.m_displayShowLapTime >>
        settings.m_displayShowBestLapTime >> settings.m_displayShowStatus >>
        settings.m_displayShowAverageLapTime >> settings.m_displayShowSectorTimes >>
        settings.m_displayShowIntermediateTimes >> settings.m_displaySpeed;
    stream >> speedDisplayType >> settings.m_displayFuel >> displayType;
    stream >> settings.m_soundEnhanced >> settings.m_soundVoiceOutputLaps >>
        settings.m_soundVoiceOutputLapTime >> settings.m_soundVoiceOutputBestLapTime >>
        settings.m_soundVoiceOutputSectorTimes;
    for (int lane = 0; lane < CSettingsData::numberOfTrackColors; ++lane)
        stream >> settings.m_colorTrack[lane];
    stream >> storageApproach >> settings.m_storageDefaultPath >> storageCsvTimeFormat >>
        displaySize >> port >> settings.m_sendShutdownToClients >> shutdownWaitTime >>
        settings.m_clientsMuted >> settings.m_colorBestLapAndStatus >>
        settings.m_qrCodeHandlingEnabled >> settings.m_qrCodeHandlingCamera >>
        settings.m_displayShowPosition >> settings.m_guestCarsVisible;

    // The numbers are assigned whatever the stream's status is, and those that could not be read
    // are 0.
    settings.m_speedDisplayType = speedDisplayType;
    settings.m_displayType = displayType;
    settings.m_storageApproach = storageApproach;
    settings.m_storageCsvTimeFormat = storageCsvTimeFormat;
    settings.m_displaySize = displaySize;
    // Undoes the signed form: -17912 becomes 47624 again, as the conversion to quint16 works
    // modulo 65536.
    settings.m_port = quint16(port);
    settings.m_shutdownWaitTime = shutdownWaitTime;
    return stream;
}
