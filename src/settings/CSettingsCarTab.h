/*
 * Adds the car list, its editor and the guest car box to the shared list page; the slots are
 * public, so other code can start the same operations as the buttons.
 */
#pragma once

#include "settings/CSettingsListTab.h"

class CCarEditorDlg;
class CCarList;
class QCheckBox;

// The "Fahrzeuge" tab: the stored cars, changed in the database at once.
class CSettingsCarTab : public CSettingsListTab
{
    Q_OBJECT

public:
    explicit CSettingsCarTab(QWidget* parent = nullptr);

    CCarList* carList() const { return m_cars; }
    CCarEditorDlg* editor() const { return m_editor; }
    bool guestCarsVisible() const;
    void setGuestCarsVisible(bool visible);

public slots:
    void vNewCar();
    void vEditCar();
    void vDelCar();
    void vImportCars();
    void vExportCars();
    void vGenerateQrCodesCars();
    void vGenerateQrCodesCar();
    void vUpdateCarsList();

private:
    void storeFailed();

    // The constructor sets these three pointers and no method replaces them.
    CCarList* m_cars;
    CCarEditorDlg* m_editor;
    QCheckBox* m_showGuests;
};
