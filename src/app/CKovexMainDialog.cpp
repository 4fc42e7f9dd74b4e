#include "app/CKovexMainDialog.h"

#include <QKeyEvent>

CKovexMainDialog::CKovexMainDialog(CSettingsData* settings, CRaceSettings* raceSettings,
                                   CRace* race, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), m_settings(settings), m_raceSettings(raceSettings),
      m_race(race)
{}

CKovexMainDialog::~CKovexMainDialog() = default;

void CKovexMainDialog::setRaceSummaryDialog(CRaceSummaryDialog* dialog)
{
    m_summaryDialog = dialog;
}

CKovexPortSimulator* CKovexMainDialog::simulator() const
{
    return nullptr;
}

void CKovexMainDialog::keyPressEvent(QKeyEvent* e)
{
    QDialog::keyPressEvent(e);
}

void CKovexMainDialog::updateLightsDisplay(int /*iAction*/) {}

void CKovexMainDialog::HandleEventRace(CRaceEvent /*event*/) {}

void CKovexMainDialog::HandleRaceManagementEvent(CRaceManagementProgress /*event*/) {}

void CKovexMainDialog::vSetUiRaceStarted() {}

void CKovexMainDialog::vSetUiRecordedRaceStarted() {}

void CKovexMainDialog::vSetUiRaceStopped() {}

void CKovexMainDialog::vSetUiRacePaused() {}

void CKovexMainDialog::vSetUiRaceResumed() {}

void CKovexMainDialog::vSetUiRemoteClientConnected() {}

void CKovexMainDialog::vSetUiRemoteClientDisconnected() {}

void CKovexMainDialog::setRaceTime(QTime /*time*/) {}

void CKovexMainDialog::setAdditionalInfo(QString /*text*/) {}

void CKovexMainDialog::raceStoreTrigger() {}

void CKovexMainDialog::trackPowerNotification(int /*tracknum*/, bool /*powerState*/) {}

void CKovexMainDialog::quickRaceTrigger() {}

void CKovexMainDialog::enableClientMode() {}

void CKovexMainDialog::onSettingsChanged() {}

void CKovexMainDialog::onRaceSettingsChanged() {}

void CKovexMainDialog::vPublishDriversAndCarsToTrackDisplays() {}

void CKovexMainDialog::publishDriverAndCarModelToTrackDisplays() {}

void CKovexMainDialog::setUiTournamentRaceStarted() {}

void CKovexMainDialog::raceTrigger() {}

void CKovexMainDialog::racePauseTrigger() {}

void CKovexMainDialog::showRaceSettings() {}

void CKovexMainDialog::showSettings() {}

void CKovexMainDialog::showRaceAnalyzer() {}

void CKovexMainDialog::raceSummaryDialogTrigger() {}

void CKovexMainDialog::showAboutDialog() {}

void CKovexMainDialog::showUserManual() {}

void CKovexMainDialog::showTournamentConfiguration() {}

void CKovexMainDialog::startTournamentTrigger() {}

void CKovexMainDialog::trackPowerTriggerAllOn() {}

void CKovexMainDialog::trackPowerTriggerAllOff() {}

void CKovexMainDialog::trackPowerToggleTrack1() {}

void CKovexMainDialog::trackPowerToggleTrack2() {}

void CKovexMainDialog::trackPowerToggleTrack3() {}

void CKovexMainDialog::trackPowerToggleTrack4() {}

void CKovexMainDialog::trackPowerToggleTrack5() {}

void CKovexMainDialog::trackPowerToggleTrack6() {}

void CKovexMainDialog::trackPowerToggleTrack7() {}

void CKovexMainDialog::trackPowerToggleTrack8() {}

void CKovexMainDialog::newRacewaySelected() {}

void CKovexMainDialog::remoteShutdownTriggered() {}

void CKovexMainDialog::showQrCodeDetectorDialog(CTrackDisplay* /*display*/) {}

void CKovexMainDialog::qrCodeShortcutTrack(int /*i*/) {}

void CKovexMainDialog::qrCodeShortcutTrack1() {}

void CKovexMainDialog::qrCodeShortcutTrack2() {}

void CKovexMainDialog::qrCodeShortcutTrack3() {}

void CKovexMainDialog::qrCodeShortcutTrack4() {}

void CKovexMainDialog::qrCodeShortcutTrack5() {}

void CKovexMainDialog::qrCodeShortcutTrack6() {}

void CKovexMainDialog::qrCodeShortcutTrack7() {}

void CKovexMainDialog::qrCodeShortcutTrack8() {}
