/*
 * Asks for the chaos button, either by learning its pressed state or by choosing an AT2560 pin,
 * with the flow left to the sensor page base class. This class supplies the texts and, through
 * successor(), the step that follows.
 */
#include "wizard/CRwWizardChaosButtonPage.h"

#include <QVBoxLayout>

// The track is -1 because the button belongs to the whole raceway and not to a lane.
CRwWizardChaosButtonPage::CRwWizardChaosButtonPage(CRacewayWizard* wizard)
    : CRwWizardSensorPage(wizard, -1, CRacewayWizard::SensorStep::NextTrack, chaosButtonInput,
                          tr("<b>Zustand \"Chaostaste gedrückt\" eingeben</b>"))
{
    pageLayout()->addStretch(1);
}

QString CRwWizardChaosButtonPage::learnDescription() const
{
    return tr("Bitte halten Sie jetzt die Chaostaste gedrückt und drücken Sie die Schaltfläche "
              "\"Ermitteln\".");
}

QString CRwWizardChaosButtonPage::learnCaption() const
{
    return tr("Zustand \"Chaostaste gedrückt\":");
}

QString CRwWizardChaosButtonPage::pinDescription() const
{
    return tr("Bitte wählen Sie den Eingang an Ihrem Light & Time AT2560 an dem die Chaostaste "
              "angeschlossen ist.");
}

QString CRwWizardChaosButtonPage::pinCaption() const
{
    return tr("Pin für Chaostaste:");
}

WizardPage* CRwWizardChaosButtonPage::successor()
{
    return wizard()->featurePageFrom(CRacewayWizard::FeatureStep::ChaosPhaseOutput,
                                     racewayIoHandle());
}
