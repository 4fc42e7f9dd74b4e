/*
 * Asks for the sensor at which refuelling ends on one track. The constructor binds the page to the
 * FuelFinished step and its input, and the overrides supply one pair of texts for learning and one
 * for choosing an AT2560 pin.
 */
#include "wizard/CRwWizardFuelFinishedSensorPage.h"

#include "io/CRacewayIo.h"

#include <QVBoxLayout>

// The track counts from 0, while the title shows it from 1. Step and input index must name the
// same sensor, or the learned state would go to another input.
CRwWizardFuelFinishedSensorPage::CRwWizardFuelFinishedSensorPage(CRacewayWizard* wizard, int track)
    : CRwWizardSensorPage(wizard, track, CRacewayWizard::SensorStep::FuelFinished,
                          CRacewayIo::fuelFinishedSensorIndex(track),
                          tr("<b>Endesensor Tankzone Spur %1</b>").arg(track + 1))
{
    pageLayout()->addStretch(1);
}

QString CRwWizardFuelFinishedSensorPage::learnDescription() const
{
    return tr("Bitte aktivieren Sie jetzt den Sensor der das Ende der Tankzone für die Spur %1 "
              "darstellt und drücken Sie die Schaltfläche \"Ermitteln\".")
        .arg(trackNumber());
}

QString CRwWizardFuelFinishedSensorPage::learnCaption() const
{
    return tr("Zustand \"Ende Tankzone Spur %1 aktiviert\":").arg(trackNumber());
}

QString CRwWizardFuelFinishedSensorPage::pinDescription() const
{
    return tr("Bitte wählen Sie den Eingang an Ihrem Light & Time AT2560 der das Ende der Tankzone "
              "für die Spur %1 detektiert.")
        .arg(trackNumber());
}

QString CRwWizardFuelFinishedSensorPage::pinCaption() const
{
    return tr("Pin für Ende Tankzone Spur %1:").arg(trackNumber());
}
