/*
 * Declares a settings page whose sounds are addressed by number. Each chooser slot only passes its
 * fixed index to selectSound(), which does the work for all of them.
 */
#pragma once

#include <QWidget>

#include <array>

class CSettingsData;
class QCheckBox;
class QLineEdit;

// The "Töne" tab: the sound file of each race event and the spoken announcements.
class CSettingsSoundTab : public QWidget
{
    Q_OBJECT

public:
    // Sizes m_paths and the tables in the implementation, so a new sound needs an entry in each.
    static constexpr int numberOfSounds = 7;

    explicit CSettingsSoundTab(QWidget* parent = nullptr);

    void fill(const CSettingsData& settings);
    void store(CSettingsData& settings) const;

public slots:
    void vSelectNewBestLapSound() { selectSound(0); }
    void vSelectDriveThroughSound() { selectSound(1); }
    void vSelectFuelReserveSound() { selectSound(2); }
    void vSelectFuelEmptySound() { selectSound(3); }
    void vSelectRedLightSound() { selectSound(4); }
    void vSelectGreenLightSound() { selectSound(5); }
    void vSelectRaceEndSound() { selectSound(6); }
    void vSoundUpdateStates(int state);
    void vSoundLapTimeUpdateStates(int state);

private:
    void selectSound(int sound);
    void enableVoiceOutputOptions();

    // Indexed by the numbers that the chooser slots pass.
    std::array<QLineEdit*, numberOfSounds> m_paths;
    QCheckBox* m_voiceOutput;
    QCheckBox* m_voiceLaps;
    QCheckBox* m_voiceLapTime;
    QCheckBox* m_voiceBestLapOnly;
    QCheckBox* m_voiceSectorTimes;
};
