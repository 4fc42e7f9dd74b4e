/*
 * Declares the page for input 0, whose learned value lives in the status widget and is handed out
 * through the base class's overrides.
 */
#pragma once

#include "wizard/CRacewayWizardPage.h"

class CPortStatusWidget;

// Learns the idle ("open") state of the sensor inputs.
class CRwWizardOpenPage : public CRacewayWizardPage
{
    Q_OBJECT

public:
    explicit CRwWizardOpenPage(CRacewayWizard* wizard);

    uint openState() const;
    void setOpenState(uint state);

    void resetPage() override;
    WizardPage* nextPage() override;
    void setRacewayIo(CRacewayIo** io) override;
    // Must stay the same input number that vScanPort learns and showStoredState reads.
    int learnedInput() const override { return 0; }
    uint learnedValue() const override { return openState(); }

    CPortStatusWidget* statusWidget() const { return m_status; }

public slots:
    void vScanPort();

private:
    void showStoredState();

    CPortStatusWidget* m_status;
};
