#pragma once

#include "wizard/CRwWizardSensorPage.h"

// Learns the sensor where a track's second sector begins.
class CRwWizardSector2SensorPage : public CRwWizardSensorPage
{
    Q_OBJECT

public:
    CRwWizardSector2SensorPage(CRacewayWizard* wizard, int track);

protected:
    QString learnDescription() const override;
    QString learnCaption() const override;
    QString pinDescription() const override;
    QString pinCaption() const override;
};
