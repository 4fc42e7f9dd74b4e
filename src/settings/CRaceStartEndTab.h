/*
 * Declares the page that takes a race's start, end and winning conditions from a CRaceSettings
 * record and writes them back after editing. The slots keep dependent fields consistent while the
 * operator works, so copyBack() merely reads what the widgets show.
 */
#pragma once

#include <QWidget>

class CRaceSettings;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTimeEdit;

// Tab "Start/Ende" of the race settings dialog: start condition with the start-light delays,
// end condition and winning condition.
class CRaceStartEndTab : public QWidget
{
    Q_OBJECT

public:
    explicit CRaceStartEndTab(QWidget* parent = nullptr);

    void fill(const CRaceSettings& settings);
    // Reads the widgets without changing them, so it can be called more than once between edits.
    void copyBack(CRaceSettings& settings) const;

public slots:
    void actOnToggleOfStartCondition(bool checked);
    void actOnToggleOfEndConditionTimelimit(bool checked);
    void actOnToggleOfEndConditionLaplimit(bool checked);
    // The target-time and consistent-times rows follow the winning choice and "use target
    // time" together.
    void updateWinningRows();
    // These two keep the minimum delay from exceeding the maximum: the box just edited gives way,
    // the other one stays.
    void actOnStartLightsMinDelayBox(int value);
    void actOnStartLightsMaxDelayBox(int value);

private:
    // Each of these assigns part of the pointers below, so the constructor calls them before
    // anything else uses the members.
    QWidget* createStartGroup();
    QWidget* createEndGroup();
    QWidget* createWinningGroup();

    // Qt's parent-child tree owns the widgets and button groups, so these pointers are never
    // deleted here.
    QButtonGroup* m_startChoices;
    QRadioButton* m_startNone;
    QRadioButton* m_startTimer;
    QTimeEdit* m_startDelay;
    QLabel* m_startDelayUnit;
    QLabel* m_minimumLabel;
    QSpinBox* m_minDelay;
    QLabel* m_minDelayUnit;
    QLabel* m_maximumLabel;
    QSpinBox* m_maxDelay;
    QLabel* m_maxDelayUnit;

    QButtonGroup* m_endChoices;
    QRadioButton* m_endNone;
    QRadioButton* m_endTime;
    QTimeEdit* m_endTimeEdit;
    QLabel* m_endTimeUnit;
    QRadioButton* m_endLaps;
    QSpinBox* m_endLapsBox;
    QLabel* m_endLapsUnit;
    QCheckBox* m_allMaxRounds;
    QCheckBox* m_maxRoundsStopCounting;
    QCheckBox* m_lapsCountDown;

    QButtonGroup* m_winningChoices;
    QSpinBox* m_worstLapsBox;
    QLabel* m_worstLapsUnit;
    QCheckBox* m_useTargetTime;
    QLabel* m_targetTimeLabel;
    QTimeEdit* m_targetTime;
    QLabel* m_targetTimeUnit;
};
