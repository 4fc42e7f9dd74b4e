#pragma once

class CKovexMainDialog;
class CKovexRaceAnalyzer;
class CKovexSettings;
class CQrCodeReaderDialog;
class CSettingsData;
class QWidget;

// The main window's settings dialog and fastest-lap viewer, kept in one place so the window
// builds while either is not part of the build yet; without one, its command says so.
namespace MainWindowDialogs {

bool settingsDialogAvailable();
bool raceAnalyzerAvailable();

// Modal, without parent; nullptr when not available.
CKovexSettings* createSettingsDialog(CSettingsData* settings);
void deleteSettingsDialog(CKovexSettings* dialog);
// The dialog's result; 0 when not available.
int runSettingsDialog(CKovexSettings* dialog);
void connectRaceTrackChanged(CKovexSettings* dialog, CKovexMainDialog* window,
                             void (CKovexMainDialog::*slot)());

// Modal, child of parent; nullptr when not available.
CKovexRaceAnalyzer* createRaceAnalyzer(QWidget* parent);
void deleteRaceAnalyzer(CKovexRaceAnalyzer* viewer);
void runRaceAnalyzer(CKovexRaceAnalyzer* viewer, CSettingsData* settings,
                     CQrCodeReaderDialog* qrReader);

} // namespace MainWindowDialogs
