/*
 * Asks for the fuel sensor of one track. The constructor names step, input and title for the base
 * class, and the overrides supply the texts for learning its state or choosing its AT2560 pin.
 */
#include "wizard/CRwWizardFuelSensorPage.h"

#include "io/CRacewayIo.h"

#include <QVBoxLayout>

// The track is zero-based: track 2 is titled "Spur 3", while fuelSensorIndex() gets the 2.
CRwWizardFuelSensorPage::CRwWizardFuelSensorPage(CRacewayWizard* wizard, int track)
    : CRwWizardSensorPage(wizard, track, CRacewayWizard::SensorStep::Fuel,
                          CRacewayIo::fuelSensorIndex(track),
                          tr("<b>Tanksensor Spur %1</b>").arg(track + 1))
{
    pageLayout()->addStretch(1);
}

QString CRwWizardFuelSensorPage::learnDescription() const
{
    return tr("Bitte aktivieren Sie jetzt den Tanksensor für die Spur %1 und drücken Sie die "
              "Schaltfläche \"Ermitteln\".")
        .arg(trackNumber());
}

QString CRwWizardFuelSensorPage::learnCaption() const
{
    return tr("Zustand \"Tanksensor Spur %1 aktiviert\":").arg(trackNumber());
}

QString CRwWizardFuelSensorPage::pinDescription() const
{
    return tr("Bitte wählen Sie den Eingang an Ihrem Light & Time AT2560 an dem der Tanksensor für "
              "Spur %1 angeschlossen ist.")
        .arg(trackNumber());
}

QString CRwWizardFuelSensorPage::pinCaption() const
{
    return tr("Pin für Tanksensor Spur %1:").arg(trackNumber());
}
