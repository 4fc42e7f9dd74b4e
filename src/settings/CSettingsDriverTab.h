/*
 * Adds the driver list and its editor to the shared list page, with a public slot for each
 * operation.
 */
#pragma once

#include "settings/CSettingsListTab.h"

class CDriverEditorDlg;
class CDriverList;

// The "Fahrer" tab: the stored drivers, changed in the database at once.
class CSettingsDriverTab : public CSettingsListTab
{
    Q_OBJECT

public:
    explicit CSettingsDriverTab(QWidget* parent = nullptr);

    CDriverList* driverList() const { return m_drivers; }
    CDriverEditorDlg* editor() const { return m_editor; }

    // Reads the drivers anew and pairs rows with ids; needed after a change made outside this
    // tab's own slots.
    void updateDriverList();

public slots:
    void vNewDriver();
    void vEditDriver();
    void vDelDriver();
    void vImportDrivers();
    void vExportDrivers();
    void vGenerateQrCodesDrivers();
    void vGenerateQrCodesDriver();

private:
    void storeFailed();

    CDriverList* m_drivers;
    CDriverEditorDlg* m_editor;
};
