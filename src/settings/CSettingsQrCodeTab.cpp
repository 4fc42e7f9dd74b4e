/*
 * Edits whether QR code recognition is on and which camera it uses. The camera names passed to the
 * constructor become the fixed first entries of the combo box, and m_availableCameras remembers
 * how many there are. fill() may append one more entry for a stored camera missing among them, and
 * removes it again on its next run. store() writes the data of the chosen entry, not its visible
 * text.
 */
#include "settings/CSettingsQrCodeTab.h"

#include "model/CSettingsData.h"

#include <QCameraInfo>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

QStringList CSettingsQrCodeTab::systemCameras()
{
    QStringList cameras;
    // The description is what gets shown, stored and compared, so two cameras with the same
    // description cannot be told apart.
    for (const QCameraInfo& info : QCameraInfo::availableCameras())
        cameras.append(info.description());
    return cameras;
}

CSettingsQrCodeTab::CSettingsQrCodeTab(const QStringList& cameras, QWidget* parent)
    : QWidget(parent), m_enabled(new QCheckBox(tr("QR Code Erkennung aktivieren"), this)),
      m_cameraLabel(new QLabel(tr("Kamera:"), this)), m_camera(new QComboBox(this)),
      m_availableCameras(cameras.size())
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->setSpacing(2);
    layout->addWidget(
        new QLabel(
            tr("Der Kurvomat unterstütz das generieren und lesen von QR Codes. Es können für all"
               "e Fahrzeuge und Fahrer<br>                                                      "
               "QR Codes erzeugt werden und diese dann mittels Webcam gelesen werden. Somit könn"
               "en alle Fahrer und Fahrzeuge<br>                                                "
               "      komfortable über den Code identifiziert werden und müssen nicht manuell in"
               " der Liste ausgewählt werden.<br>                                               "
               "       Falls diese Option aktiviert wird, erscheint neben den Auswahlboxen für F"
               "ahrer und Fahrzeug eine kleine<br> Schaltfläche                                 "
               "                     mit einem Kamerasymbol. Hiermit kann die Codeerkennung gest"
               "artet werden.<br>"),
            this),
        0, 0, 1, 5);
    layout->addWidget(m_enabled, 2, 0, 1, 5);
    layout->addWidget(m_cameraLabel, 3, 0);
    // Each item carries the description to store, which a missing camera's text does not show
    // alone.
    for (const QString& camera : cameras)
        m_camera->addItem(camera, camera);
    layout->addWidget(m_camera, 3, 1, 1, 3);
    layout->addItem(new QSpacerItem(10, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 5);
    layout->setRowStretch(6, 2);

    connect(m_enabled, &QCheckBox::toggled, this, &CSettingsQrCodeTab::vQrCodeUpdateStates);
    vQrCodeUpdateStates();
}

void CSettingsQrCodeTab::fill(const CSettingsData& settings)
{
    m_enabled->setChecked(settings.qrCodeHandlingEnabled());
    // Entries past the fixed ones come from an earlier fill(). Without this loop, filling again
    // would pile up missing cameras.
    while (m_camera->count() > m_availableCameras)
        m_camera->removeItem(m_camera->count() - 1);
    const QString stored = settings.qrCodeHandlingCamera();
    // findData() compares the data of the entries, which is the plain description, so a label with
    // an added remark does not matter.
    const int index = m_camera->findData(stored);
    if (index >= 0) {
        m_camera->setCurrentIndex(index);
    } else if (!stored.isEmpty()) {
        // For a stored "Cam A" the entry reads "Cam A (nicht angeschlossen)" while its data stays
        // "Cam A". store() therefore writes back the same name, and a later fill() finds it once
        // the camera is listed.
        m_camera->addItem(tr("%1 (nicht angeschlossen)").arg(stored), stored);
        m_camera->setCurrentIndex(m_camera->count() - 1);
    }
    // Needed even though toggled is connected, since that signal stays silent when the check box
    // already had the stored state.
    vQrCodeUpdateStates();
}

void CSettingsQrCodeTab::store(CSettingsData& settings) const
{
    // The camera below is stored even when recognition is off, so the choice survives switching it
    // off and on.
    settings.setQrCodeHandlingEnabled(m_enabled->isChecked());
    // No camera listed and none stored: the record keeps its (empty) camera.
    if (m_camera->currentIndex() >= 0)
        settings.setQrCodeHandlingCamera(m_camera->currentData().toString());
}

void CSettingsQrCodeTab::vQrCodeUpdateStates()
{
    const bool enabled = m_enabled->isChecked();
    m_cameraLabel->setEnabled(enabled);
    m_camera->setEnabled(enabled);
}
