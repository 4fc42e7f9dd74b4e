#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QSound;

// The main window's sound effects. Each plays once per call; a slot whose effect was never set
// stays silent.
class CSoundHandler : public QObject
{
    Q_OBJECT

public:
    CSoundHandler();
    ~CSoundHandler() override;

    void setNewBestLapSound(const QString& fileName);
    void setDriveThroughSound(const QString& fileName);
    void setRedLightSound(const QString& fileName);
    void setGreenLightSound(const QString& fileName);
    void setFuelOnReserveSound(const QString& fileName);
    void setRaceEndSound(const QString& fileName);

    enum Effect
    {
        NewBestLap,
        DriveThrough,
        RedLight,
        GreenLight,
        FuelOnReserve,
        RaceEnd,
        EffectCount
    };
    // The effect's sound object, nullptr before its file was set.
    const QSound* sound(Effect effect) const { return m_sounds[effect].get(); }

public slots:
    void playNewBestLap();
    void playDriveThrough();
    void playRedLightSound();
    void playGreenLightSound();
    void playFuelOnReserve();
    void playRaceEnd();

    // Plays the effect; one whose file was never set or did not load stays silent.
    void play(Effect effect);

private:
    void setSound(Effect effect, const QString& fileName);

    std::unique_ptr<QSound> m_sounds[EffectCount];
};
