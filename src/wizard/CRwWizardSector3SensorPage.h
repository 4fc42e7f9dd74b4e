#pragma once

#include "wizard/CRwWizardSensorPage.h"

// Learns the sensor where a track's third sector begins.
class CRwWizardSector3SensorPage : public CRwWizardSensorPage
{
    Q_OBJECT

public:
    CRwWizardSector3SensorPage(CRacewayWizard* wizard, int track);

protected:
    QString learnDescription() const override;
    QString learnCaption() const override;
    QString pinDescription() const override;
    QString pinCaption() const override;
};
