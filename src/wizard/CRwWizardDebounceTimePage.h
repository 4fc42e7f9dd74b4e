#pragma once

#include "wizard/CRacewayWizardPage.h"

class QLineEdit;

// The minimum lap time: shorter laps are taken for a bouncing contact and dropped.
class CRwWizardDebounceTimePage : public CRacewayWizardPage
{
    Q_OBJECT

public:
    static constexpr int minimumTime = 200;
    static constexpr int maximumTime = 60000;

    explicit CRwWizardDebounceTimePage(CRacewayWizard* wizard);

    int minLapTime() const;
    // Brought into 200 to 60000, so an older stored row cannot carry a bouncing contact through.
    void setMinLapTime(const int& ms);

    void resetPage() override;
    // Only a time from 200 to 60000 ms lets the operator go on.
    bool isComplete() override;
    WizardPage* nextPage() override;

    QLineEdit* timeField() const { return m_time; }

private:
    QLineEdit* m_time;
};
