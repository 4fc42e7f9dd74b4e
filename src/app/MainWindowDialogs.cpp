#include "app/MainWindowDialogs.h"

#include "app/CKovexMainDialog.h"

// The settings dialog and the fastest-lap viewer come with the settings library; until both are
// part of it, the window's two commands report that they are missing.
#if __has_include("settings/CKovexSettings.h")
#include "settings/CKovexSettings.h"
#define KURVOMAT_HAVE_SETTINGS_DIALOG 1
#endif
#if __has_include("settings/CKovexRaceAnalyzer.h")
#include "settings/CKovexRaceAnalyzer.h"
#define KURVOMAT_HAVE_RACE_ANALYZER 1
#endif

namespace MainWindowDialogs {

#ifdef KURVOMAT_HAVE_SETTINGS_DIALOG
bool settingsDialogAvailable()
{
    return true;
}

CKovexSettings* createSettingsDialog(CSettingsData* settings)
{
    auto* dialog = new CKovexSettings(settings, nullptr);
    dialog->setModal(true);
    return dialog;
}

// The delete stands here because callers know the class only by a forward declaration, and
// deleting an incomplete type would not run its destructor properly.
void deleteSettingsDialog(CKovexSettings* dialog)
{
    delete dialog;
}

int runSettingsDialog(CKovexSettings* dialog)
{
    return dialog->execDialog();
}

// The slot arrives as a member pointer, so the window can hand over a private one.
void connectRaceTrackChanged(CKovexSettings* dialog, CKovexMainDialog* window,
                             void (CKovexMainDialog::*slot)())
{
    QObject::connect(dialog, &CKovexSettings::raceTrackChanged, window, slot);
}
#else
bool settingsDialogAvailable()
{
    return false;
}

CKovexSettings* createSettingsDialog(CSettingsData*)
{
    return nullptr;
}

void deleteSettingsDialog(CKovexSettings*) {}

int runSettingsDialog(CKovexSettings*)
{
    return 0;
}

void connectRaceTrackChanged(CKovexSettings*, CKovexMainDialog*, void (CKovexMainDialog::*)()) {}
#endif

#ifdef KURVOMAT_HAVE_RACE_ANALYZER
bool raceAnalyzerAvailable()
{
    return true;
}

CKovexRaceAnalyzer* createRaceAnalyzer(QWidget* parent)
{
    auto* viewer = new CKovexRaceAnalyzer(parent);
    viewer->setModal(true);
    return viewer;
}

void deleteRaceAnalyzer(CKovexRaceAnalyzer* viewer)
{
    delete viewer;
}

void runRaceAnalyzer(CKovexRaceAnalyzer* viewer, CSettingsData* settings,
                     CQrCodeReaderDialog* qrReader)
{
    viewer->execDialog(settings, qrReader);
}
#else
bool raceAnalyzerAvailable()
{
    return false;
}

CKovexRaceAnalyzer* createRaceAnalyzer(QWidget*)
{
    return nullptr;
}

void deleteRaceAnalyzer(CKovexRaceAnalyzer*) {}

void runRaceAnalyzer(CKovexRaceAnalyzer*, CSettingsData*, CQrCodeReaderDialog*) {}
#endif

} // namespace MainWindowDialogs
