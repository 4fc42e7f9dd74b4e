#pragma once

#include "wizard/CRacewayWizardPage.h"

class QCheckBox;
class QComboBox;

// The optional hardware features of the raceway, its sector sensors and its fuel-sensor layout.
// A box that the current interface cannot serve (the outputs of RaceControl, the chaos-phase
// output without a chaos button) answers false, whatever its check mark shows: the record and
// the page order never get a feature the hardware does not have.
class CRwWizardAvailableFeaturesPage : public CRacewayWizardPage
{
    Q_OBJECT

public:
    explicit CRwWizardAvailableFeaturesPage(CRacewayWizard* wizard);

    bool chaosButtonAvailable() const;
    void setChaosButtonAvailable(bool on);
    bool chaosPhaseOutputAvailable() const;
    void setChaosPhaseOutputAvailable(bool on);
    bool raceEndOutputAvailable() const;
    void setRaceEndOutputAvailable(bool on);
    bool pwrOffFeatureAvailable() const;
    void setPwrOffFeatureAvailable(bool on);
    bool externalLightsAvailable() const;
    void setExternalLightsAvailable(bool on);
    bool startAndEndSensorSeparate() const;
    void setStartAndEndSensorSeparate(bool on);
    // 0 to 4; a value outside selects the nearest.
    int fuelSensorSetup() const;
    void setFuelSensorSetup(int setup);
    // 1 to 3; a value outside selects the nearest.
    int numberOfSectors() const;
    void setNumberOfSectors(int sectors);
    bool anyOutputAvailable() const;

    void resetFeatures();

    void resetPage() override;
    WizardPage* nextPage() override;
    void setRacewayIo(CRacewayIo** io) override;

    QCheckBox* chaosButtonBox() const { return m_chaosButton; }
    QCheckBox* chaosPhaseOutputBox() const { return m_chaosPhaseOutput; }
    QCheckBox* raceEndOutputBox() const { return m_raceEndOutput; }
    QCheckBox* pwrOffBox() const { return m_pwrOff; }
    QCheckBox* lightsBox() const { return m_lights; }
    QCheckBox* separateSensorsBox() const { return m_separateSensors; }
    QComboBox* sectorChoice() const { return m_sectors; }
    QComboBox* fuelChoice() const { return m_fuel; }

public slots:
    void vEnableChaosOutputBox();

private:
    bool outputsOffered() const;

    QCheckBox* m_chaosButton;
    QCheckBox* m_chaosPhaseOutput;
    QCheckBox* m_raceEndOutput;
    QCheckBox* m_pwrOff;
    QCheckBox* m_lights;
    QCheckBox* m_separateSensors;
    QComboBox* m_sectors;
    QComboBox* m_fuel;
};
