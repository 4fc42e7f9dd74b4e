#pragma once

#include <QWidget>

class CRaceSettings;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTimeEdit;

// Tab "Training/Qualifying" of the race settings dialog: whether a race is preceded by a
// training and a qualifying, and how each ends.
class CRaceTrainingTab : public QWidget
{
    Q_OBJECT

public:
    explicit CRaceTrainingTab(QWidget* parent = nullptr);

    // Qualifying needs a Control Unit: on another raceway the group is disabled.
    void fill(const CRaceSettings& settings, bool qualifyingAvailable);
    void copyBack(CRaceSettings& settings) const;

public slots:
    void actOnToggleOfTrainingDurationLimit(bool checked);
    void actOnToggleOfTrainingLaplimit(bool checked);
    void actOnToggleOfQualifyingDurationLimit(bool checked);
    void actOnToggleOfQualifyingLaplimit(bool checked);
    void setQualifyingAvailability(bool available);

private:
    struct PhaseRows
    {
        QButtonGroup* choices;
        QRadioButton* duration;
        QTimeEdit* time;
        QLabel* timeUnit;
        QRadioButton* laps;
        QSpinBox* lapsBox;
        QLabel* lapsUnit;
    };

    PhaseRows createPhaseGroup(QGroupBox* group, const QString& name, const QString& noneText,
                               const QString& durationText, const QString& lapsText);
    static void fillPhase(const PhaseRows& rows, int type, const QTime& time, int laps);

    PhaseRows m_training;
    QGroupBox* m_qualifyingGroup;
    PhaseRows m_qualifying;
    bool m_qualifyingAvailable = true;
};
