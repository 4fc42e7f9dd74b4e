#pragma once

#include <QObject>
#include <QString>

#include <memory>

class CVoiceOutput;

// The voice of one lane display: four clips (drive-through, new best lap, fuel reserve, fuel
// empty) and spoken texts in the language of the program's locale.
class CSoundOutput : public QObject
{
    Q_OBJECT

public:
    CSoundOutput();
    ~CSoundOutput() override;

    void setDriveThroughSound(const QString& fileName);
    void setNewBestLapSound(const QString& fileName);
    void setFuelReserveSound(const QString& fileName);
    void setFuelEmptySound(const QString& fileName);
    // All four at once; decodes the files only when one of them changed.
    void setSounds(const QString& driveThrough, const QString& newBestLap,
                   const QString& fuelReserve, const QString& fuelEmpty);
    void reloadSounds();

    void enqueueDriveThrough();
    void enqueueNewBestLap();
    void enqueueFuelReserve();
    void enqueueFuelEmpty();
    void enqueueText(const QString& text);
    void play();
    void stop();

    // The language part of a locale name: "en_GB" gives "en", "de" stays "de".
    static QByteArray languageOf(const QString& localeName);

private:
    void enqueueClip(int index);

    std::unique_ptr<CVoiceOutput> m_voice;
    QString m_driveThroughFile;
    int m_driveThroughClip = -1;
    QString m_newBestLapFile;
    int m_newBestLapClip = -1;
    QString m_fuelReserveFile;
    int m_fuelReserveClip = -1;
    QString m_fuelEmptyFile;
    int m_fuelEmptyClip = -1;
    bool m_loaded = false;
};
