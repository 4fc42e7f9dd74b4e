/*
 * Adapts the sensor page to an input outside the lanes, which is why it also overrides
 * successor().
 */
#pragma once

#include "wizard/CRwWizardSensorPage.h"

// Learns the pressed chaos button (input 9).
class CRwWizardChaosButtonPage : public CRwWizardSensorPage
{
    Q_OBJECT

public:
    // A compile-time constant, so it can be passed to the base constructor.
    static constexpr int chaosButtonInput = 9;

    explicit CRwWizardChaosButtonPage(CRacewayWizard* wizard);

protected:
    QString learnDescription() const override;
    QString learnCaption() const override;
    QString pinDescription() const override;
    QString pinCaption() const override;
    bool takesSensorEvents() const override { return false; }
    WizardPage* successor() override;
};
