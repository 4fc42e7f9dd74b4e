#pragma once

#include "wizard/CRwWizardSensorPage.h"

class QLineEdit;

// Learns a track's lap sensor and takes the track's length in cm (0: no length given).
class CRwWizardSlotPage : public CRwWizardSensorPage
{
    Q_OBJECT

public:
    CRwWizardSlotPage(CRacewayWizard* wizard, int track);

    int trackLength() const;
    void setTrackLength(int centimetres);
    void resetPage() override;

    QLineEdit* lengthField() const { return m_length; }

protected:
    QString learnDescription() const override;
    QString learnCaption() const override;
    QString pinDescription() const override;
    QString pinCaption() const override;

private:
    QLineEdit* m_length;
};
