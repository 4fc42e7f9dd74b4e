/*
 * Presents a race's fuel simulation as two exclusive choices, the fuel function and the reaction
 * to an empty tank, together with the values they need. fill() takes the settings in along with
 * the raceway's ability to switch track power, and fuelSettings() hands the edited state back as
 * an object of its own.
 */
#pragma once

#include <QWidget>

class CFuelSettings;
class QButtonGroup;
class QDoubleSpinBox;
class QLabel;
class QRadioButton;
class QSlider;
class QTimeEdit;

// Tab "Tankfunktion" of the race settings dialog: the fuel simulation of a race.
class CRaceFuelTab : public QWidget
{
    Q_OBJECT

public:
    explicit CRaceFuelTab(QWidget* parent = nullptr);

    // The reactions that cut or pulse a lane's power need switchable track power.
    void fill(const CFuelSettings& settings, bool trackPowerSwitchable);
    // Returns the settings by value instead of writing into a caller's record. The forward
    // declaration is enough here, but any file that calls this needs the full CFuelSettings type.
    CFuelSettings fuelSettings() const;

public slots:
    void actOnToggleNoFuelFunction(bool checked);
    void actOnToggleCarSpecificFuelFunction(bool checked);
    void actOnToggleCommonFuelFunction(bool checked);
    void actOnToggleEmptyFuelPenaltyFunction(bool checked);
    void actOnToggleStutterTrackPowerWhenFuelEmpty(bool checked);
    void actOnStutterFrequencySlider(int newFrequency);

private:
    QWidget* createFunctionGroup();
    QWidget* createTankGroup();
    QWidget* createReactionGroup();
    void setRefuelRowsEnabled(bool enabled);
    void setLapTimeRowsEnabled(bool enabled);
    void setAmountRowsEnabled(bool enabled);
    void updateFuelWidgets(bool fuelFunctionChosen);

    // False until set, so an unfilled tab starts out as if the raceway could not switch power.
    bool m_trackPowerSwitchable = false;

    // These pointers have no initialiser, so the widgets must exist before a slot or fill() uses
    // them.
    QButtonGroup* m_functionChoices;
    QRadioButton* m_noFunction;
    QRadioButton* m_carSpecific;
    QRadioButton* m_common;

    QList<QWidget*> m_refuelRows;
    QList<QWidget*> m_lapTimeRows;
    QList<QWidget*> m_amountRows;
    QTimeEdit* m_refuelInterval;
    QDoubleSpinBox* m_refuelAmount;
    QTimeEdit* m_minUsageTime;
    QTimeEdit* m_maxUsageTime;
    QDoubleSpinBox* m_minUsageAmount;
    QDoubleSpinBox* m_maxUsageAmount;
    QDoubleSpinBox* m_tankSize;
    QDoubleSpinBox* m_reserveLevel;

    QButtonGroup* m_reactionChoices;
    QRadioButton* m_dontCount;
    QRadioButton* m_powerOff;
    QRadioButton* m_penalty;
    QRadioButton* m_stutter;
    QTimeEdit* m_penaltyTime;
    QLabel* m_penaltyUnit;
    QSlider* m_stutterSlider;
    QLabel* m_frequencyLabel;
};
