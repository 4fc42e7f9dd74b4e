/*
 * Joins eight settings tabs in one dialog around a shared settings record. execDialog() calls
 * fill(), which loads the record and hands it to the tabs; storeSettings() goes the other way,
 * from the tabs into the record and then to the store. The flag m_unsaved links the two: it tells
 * the next fill() whether the stored settings are older than the record.
 */
#include "settings/CKovexSettings.h"

#include "database/CRacewayList.h"
#include "model/CSettingsData.h"
#include "platform/dialogs/CDialogs.h"
#include "settings/CRacewayTab.h"
#include "settings/CSettingsCarTab.h"
#include "settings/CSettingsDisplayTab.h"
#include "settings/CSettingsDriverTab.h"
#include "settings/CSettingsNetworkTab.h"
#include "settings/CSettingsQrCodeTab.h"
#include "settings/CSettingsSoundTab.h"
#include "settings/CSettingsStorageTab.h"
#include "settings/EditorDialogLayout.h"
#include "wizard/CRacewayWizard.h"

#include <QPushButton>
#include <QTabWidget>

// Members are initialised in the order the class declares them: m_raceways and m_wizard must stay
// declared before m_racewayTab, which is built from both.
CKovexSettings::CKovexSettings(CSettingsData* settings, QWidget* parent)
    : QDialog(parent), m_okButton(new QPushButton(tr("&Ok"), this)),
      m_cancelButton(new QPushButton(tr("&Abbrechen"), this)), m_settings(settings),
      m_tabs(new QTabWidget(this)), m_raceways(new CRacewayList(this)),
      m_wizard(new CRacewayWizard(this)), m_racewayTab(new CRacewayTab(m_raceways, m_wizard, this)),
      m_carTab(new CSettingsCarTab(this)), m_driverTab(new CSettingsDriverTab(this)),
      m_displayTab(new CSettingsDisplayTab(this)), m_soundTab(new CSettingsSoundTab(this)),
      m_storageTab(new CSettingsStorageTab(this)), m_networkTab(new CSettingsNetworkTab(this)),
      m_qrCodeTab(new CSettingsQrCodeTab(CSettingsQrCodeTab::systemCameras(), this))
{
    setWindowTitle(tr("Einstellungen"));
    m_tabs->addTab(m_racewayTab, tr("Rennstrecken"));
    m_tabs->addTab(m_carTab, tr("Fahrzeuge"));
    m_tabs->addTab(m_driverTab, tr("Fahrer"));
    m_tabs->addTab(m_displayTab, tr("Anzeige"));
    m_tabs->addTab(m_soundTab, tr("Töne"));
    m_tabs->addTab(m_storageTab, tr("Speichern"));
    m_tabs->addTab(m_networkTab, tr("Netzwerk"));
    m_tabs->addTab(m_qrCodeTab, tr("QR Code"));

    layOutTabDialog(this, m_tabs, m_okButton, m_cancelButton);

    connect(m_okButton, &QPushButton::clicked, this, &CKovexSettings::storeSettings);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::close);
    // A signal connected to a signal: the tab's notice is passed on without a slot in between.
    connect(m_racewayTab, &CRacewayTab::raceTrackChanged, this, &CKovexSettings::raceTrackChanged);
}

CKovexSettings::~CKovexSettings() = default;

int CKovexSettings::execDialog()
{
    fill();
    return exec();
}

void CKovexSettings::fill()
{
    if (!m_unsaved)
        m_settings->load();
    m_carTab->setGuestCarsVisible(m_settings->guestCarsVisible());
    m_carTab->vUpdateCarsList();
    m_driverTab->updateDriverList();
    m_soundTab->fill(*m_settings);
    m_displayTab->fill(*m_settings);
    m_storageTab->fill(*m_settings);
    m_networkTab->fill(*m_settings);
    m_qrCodeTab->fill(*m_settings);
}

void CKovexSettings::storeSettings()
{
    // Checked before anything is stored, so a refused OK leaves the record untouched.
    const QString problem = m_storageTab->problem();
    if (!problem.isEmpty()) {
        // Brings the tab with the problem to the front before the warning appears.
        m_tabs->setCurrentWidget(m_storageTab);
        CDialogs::instance().warning(this, tr("Einstellungen unvollständig"), problem);
        return;
    }
    m_settings->setGuestCarsVisible(m_carTab->guestCarsVisible());
    m_soundTab->store(*m_settings);
    m_displayTab->store(*m_settings);
    m_storageTab->store(*m_settings);
    m_networkTab->store(*m_settings);
    m_qrCodeTab->store(*m_settings);
    // A later save that succeeds clears the flag, and fill() loads from the store again.
    m_unsaved = !m_settings->save();
    if (m_unsaved)
        CDialogs::instance().warning(
            this, tr("Einstellungen nicht gespeichert"),
            tr("Die Einstellungen konnten nicht gespeichert werden. Sie gelten nur bis zum "
               "Programmende."));
    // Also reached after a failed save, since the record already holds the new values.
    accept();
}
