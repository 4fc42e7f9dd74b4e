#pragma once

#include "wizard/CRwWizardSensorPage.h"

// Learns the separate lap-end sensor of a track.
class CRwWizardEndSensorPage : public CRwWizardSensorPage
{
    Q_OBJECT

public:
    CRwWizardEndSensorPage(CRacewayWizard* wizard, int track);

protected:
    QString learnDescription() const override;
    QString learnCaption() const override;
    QString pinDescription() const override;
    QString pinCaption() const override;
};
