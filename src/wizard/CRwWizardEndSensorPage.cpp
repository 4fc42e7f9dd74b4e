/*
 * Asks for the sensor that ends a lap on one track, for raceways whose start and finish sensors
 * are separate. The constructor gives the base class the step, the input and the title; the
 * overrides add the texts for learning and for choosing a pin.
 */
#include "wizard/CRwWizardEndSensorPage.h"

#include "io/CRacewayIo.h"

#include <QVBoxLayout>

// The track counts from 0, so track 0 is titled "Spur 1". The input index comes from CRacewayIo
// and not from a number kept here.
CRwWizardEndSensorPage::CRwWizardEndSensorPage(CRacewayWizard* wizard, int track)
    : CRwWizardSensorPage(wizard, track, CRacewayWizard::SensorStep::End,
                          CRacewayIo::endSensorIndex(track),
                          tr("<b>Rundenende Sensor Spur %1</b>").arg(track + 1))
{
    pageLayout()->addStretch(1);
}

QString CRwWizardEndSensorPage::learnDescription() const
{
    return tr("Bitte aktivieren Sie jetzt den Sensor der das Rundenende für die Spur %1 erkennen "
              "soll und drücken Sie die Schaltfläche \"Ermitteln\".")
        .arg(trackNumber());
}

QString CRwWizardEndSensorPage::learnCaption() const
{
    return tr("Zustand \"Rundenende Spur %1 aktiviert\":").arg(trackNumber());
}

QString CRwWizardEndSensorPage::pinDescription() const
{
    return tr("Bitte wählen Sie den Eingang an Ihrem Light & Time AT2560 der das Rundenende für "
              "die Spur %1 erkennen soll.")
        .arg(trackNumber());
}

QString CRwWizardEndSensorPage::pinCaption() const
{
    return tr("Pin für Rundenende Spur %1:").arg(trackNumber());
}
