/*
 * Keeps the application settings as plain values behind getters and setters. The constructor gives
 * defaults, load() replaces them from the store and save() writes them back; the stream operators
 * carry the same values between programs. The setters only change memory and check no range, apart
 * from the lane test in setColorTrack(), so a change lasts beyond the object only after save().
 */
#pragma once

#include <QDataStream>
#include <QString>
#include <QStringList>

// The application settings, kept in the user's settings store and sent to display clients.
class CSettingsData
{
public:
    // Serves both as the starting value of m_port and as the fallback in load() for a stored port
    // that is missing or out of range.
    static constexpr quint16 defaultPort = 47624;
    // In seconds, like the maximum below.
    static constexpr int defaultShutdownWaitTime = 15;
    // Seconds; the settings dialog offers up to ten minutes.
    static constexpr int maxShutdownWaitTime = 600;
    // Sets the length of m_colorTrack, the number of colour keys in the store and the number of
    // colours in the stream, so changing it changes the stream format. CRaceway::maxTracks is also
    // 8 but is a separate constant.
    static constexpr int numberOfTrackColors = 8;

    // Fills in the default sounds and colours and does not read the store; call load() for the
    // user's own values.
    CSettingsData();

    bool guestCarsVisible() const { return m_guestCarsVisible; }
    void setGuestCarsVisible(bool visible) { m_guestCarsVisible = visible; }

    QString newBestLapSound() const { return m_newBestLapSound; }
    // The file setters take any text; whether the file exists is not looked at here.
    void setNewBestLapSound(const QString& file) { m_newBestLapSound = file; }
    QString driveThroughSound() const { return m_driveThroughSound; }
    void setDriveThroughSound(const QString& file) { m_driveThroughSound = file; }
    QString fuelReserveSound() const { return m_fuelReserveSound; }
    void setFuelReserveSound(const QString& file) { m_fuelReserveSound = file; }
    QString fuelEmptySound() const { return m_fuelEmptySound; }
    void setFuelEmptySound(const QString& file) { m_fuelEmptySound = file; }
    QString redLightSound() const { return m_redLightSound; }
    void setRedLightSound(const QString& file) { m_redLightSound = file; }
    QString greenLightSound() const { return m_greenLightSound; }
    void setGreenLightSound(const QString& file) { m_greenLightSound = file; }
    QString raceEndSound() const { return m_raceEndSound; }
    void setRaceEndSound(const QString& file) { m_raceEndSound = file; }

    bool displayShowLaps() const { return m_displayShowLaps; }
    void setDisplayShowLaps(bool show) { m_displayShowLaps = show; }
    bool displayShowLapTime() const { return m_displayShowLapTime; }
    void setDisplayShowLapTime(bool show) { m_displayShowLapTime = show; }
    bool displayShowBestLapTime() const { return m_displayShowBestLapTime; }
    void setDisplayShowBestLapTime(bool show) { m_displayShowBestLapTime = show; }
    bool displayShowStatus() const { return m_displayShowStatus; }
    void setDisplayShowStatus(bool show) { m_displayShowStatus = show; }
    bool displayShowAverageLapTime() const { return m_displayShowAverageLapTime; }
    void setDisplayShowAverageLapTime(bool show) { m_displayShowAverageLapTime = show; }
    bool displayShowSectorTimes() const { return m_displayShowSectorTimes; }
    void setDisplayShowSectorTimes(bool show) { m_displayShowSectorTimes = show; }
    bool displayShowIntermediateTimes() const { return m_displayShowIntermediateTimes; }
    void setDisplayShowIntermediateTimes(bool show) { m_displayShowIntermediateTimes = show; }
    bool displaySpeed() const { return m_displaySpeed; }
    void setDisplaySpeed(bool show) { m_displaySpeed = show; }
    // 0 km/h, 1 m/s, 2 mph.
    int speedDisplayType() const { return m_speedDisplayType; }
    // Keep to 0 to 2: a 3 would be held and saved as it is, but the next load() would turn it into
    // 0.
    void setSpeedDisplayType(int type) { m_speedDisplayType = type; }
    bool displayFuel() const { return m_displayFuel; }
    void setDisplayFuel(bool show) { m_displayFuel = show; }
    bool displayShowPosition() const { return m_displayShowPosition; }
    void setDisplayShowPosition(bool show) { m_displayShowPosition = show; }

    bool soundEnhanced() const { return m_soundEnhanced; }
    void setSoundEnhanced(bool enhanced) { m_soundEnhanced = enhanced; }
    bool soundVoiceOutputLaps() const { return m_soundVoiceOutputLaps; }
    void setSoundVoiceOutputLaps(bool on) { m_soundVoiceOutputLaps = on; }
    bool soundVoiceOutputLapTime() const { return m_soundVoiceOutputLapTime; }
    void setSoundVoiceOutputLapTime(bool on) { m_soundVoiceOutputLapTime = on; }
    bool soundVoiceOutputBestLapTime() const { return m_soundVoiceOutputBestLapTime; }
    void setSoundVoiceOutputBestLapTime(bool on) { m_soundVoiceOutputBestLapTime = on; }
    bool soundVoiceOutputSectorTimes() const { return m_soundVoiceOutputSectorTimes; }
    void setSoundVoiceOutputSectorTimes(bool on) { m_soundVoiceOutputSectorTimes = on; }

    // Lane 0 to 7; any other lane answers the default colour.
    QString colorTrack(const int& lane) const;
    // Lane 0 to 7; any other lane is ignored.
    void setColorTrack(const int& lane, const QString& color);
    QString colorBestLapAndStatus() const { return m_colorBestLapAndStatus; }
    void setColorBestLapAndStatus(const QString& color) { m_colorBestLapAndStatus = color; }

    // 0 ask for the file every time, 1 always store in storageDefaultPath.
    int storageApproach() const { return m_storageApproach; }
    // load() accepts only 0 and 1 and turns other numbers into 0.
    void setStorageApproach(int approach) { m_storageApproach = approach; }
    QString storageDefaultPath() const { return m_storageDefaultPath; }
    void setStorageDefaultPath(const QString& path) { m_storageDefaultPath = path; }
    // 0 mm:ss:zzz, 1 s,zzz, 2 mm:ss,zzz.
    int storageCsvTimeFormat() const { return m_storageCsvTimeFormat; }
    // load() accepts 0 to 2 and turns other numbers into 0.
    void setStorageCsvTimeFormat(int format) { m_storageCsvTimeFormat = format; }

    int displaySize() const { return m_displaySize; }
    // The range is 1 to 4; load() replaces a stored number outside it by 2.
    void setDisplaySize(int size) { m_displaySize = size; }
    // 0 lanes side by side, 1 a table with one lane per row.
    int displayType() const { return m_displayType; }
    // load() accepts only 0 and 1, so another number would last no longer than the next load().
    void setDisplayType(int type) { m_displayType = type; }

    quint16 port() const { return m_port; }
    // The type rules out numbers above 65535 but not 0. A saved 0 comes back from load() as
    // defaultPort.
    void setPort(const quint16& port) { m_port = port; }
    bool sendShutdownToClients() const { return m_sendShutdownToClients; }
    void setSendShutdownToClients(const bool& send) { m_sendShutdownToClients = send; }
    int shutdownWaitTime() const { return m_shutdownWaitTime; }
    // Takes 0 to maxShutdownWaitTime. The limit is applied by load() and not here, so a saved 601
    // comes back as 15.
    void setShutdownWaitTime(const int& seconds) { m_shutdownWaitTime = seconds; }
    bool clientsMuted() const { return m_clientsMuted; }
    void setClientsMuted(const bool& muted) { m_clientsMuted = muted; }

    bool qrCodeHandlingEnabled() const { return m_qrCodeHandlingEnabled; }
    void setQrCodeHandlingEnabled(const bool& enabled) { m_qrCodeHandlingEnabled = enabled; }
    QString qrCodeHandlingCamera() const { return m_qrCodeHandlingCamera; }
    void setQrCodeHandlingCamera(const QString& camera) { m_qrCodeHandlingCamera = camera; }

    // The user's settings store (groups "cars", "sound", "display", "storage", "network", "qr").
    void load();
    // False when the store could not be written.
    bool save() const;

    // Covers every member, so an edited copy can be compared with the original to see whether
    // anything was changed.
    bool operator==(const CSettingsData& other) const;
    bool operator!=(const CSettingsData& other) const { return !(*this == other); }

    friend QDataStream& operator<<(QDataStream& stream, const CSettingsData& settings);
    // Reads the fields in exactly the order in which operator<< wrote them and overwrites every
    // member of the target.
    friend QDataStream& operator>>(QDataStream& stream, CSettingsData& settings);

private:
    // The initialisers below hold for a newly built object until load() or a stream read replaces
    // them. load() has its own fallbacks for missing keys and does not consult these.
    bool m_guestCarsVisible = false;
    // The sound files have no initialiser here; the constructor sets them, as it does the colours.
    QString m_newBestLapSound;
    QString m_driveThroughSound;
    QString m_fuelReserveSound;
    QString m_fuelEmptySound;
    QString m_redLightSound;
    QString m_greenLightSound;
    QString m_raceEndSound;
    bool m_displayShowLaps = true;
    bool m_displayShowLapTime = true;
    bool m_displayShowBestLapTime = true;
    bool m_displayShowStatus = true;
    bool m_displayShowAverageLapTime = false;
    bool m_displayShowSectorTimes = false;
    bool m_displayShowIntermediateTimes = false;
    bool m_displaySpeed = true;
    int m_speedDisplayType = 0;
    bool m_displayFuel = true;
    bool m_displayShowPosition = false;
    bool m_soundEnhanced = true;
    bool m_soundVoiceOutputLaps = true;
    bool m_soundVoiceOutputLapTime = true;
    bool m_soundVoiceOutputBestLapTime = true;
    bool m_soundVoiceOutputSectorTimes = true;
    // Always numberOfTrackColors entries.
    QStringList m_colorTrack;
    QString m_colorBestLapAndStatus;
    int m_storageApproach = 0;
    QString m_storageDefaultPath;
    int m_storageCsvTimeFormat = 0;
    int m_displaySize = 2;
    int m_displayType = 0;
    // Unsigned, so that the upper half of the port range fits: the default 47624 is above 32767,
    // the largest signed 16-bit number.
    quint16 m_port = defaultPort;
    bool m_sendShutdownToClients = false;
    int m_shutdownWaitTime = defaultShutdownWaitTime;
    bool m_clientsMuted = true;
    bool m_qrCodeHandlingEnabled = false;
    QString m_qrCodeHandlingCamera;
};
