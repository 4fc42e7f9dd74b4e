#pragma once

#include "CTournamentConfiguration.h"

#include <QDialog>
#include <QList>

#include <memory>

class CCarList;
class CDriverList;
class CKovexRaceSettings;
class CRaceSettings;
class CTournament;
class CTournamentParticipantWidget;
class QAbstractItemModel;
class QButtonGroup;
class QCheckBox;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QVBoxLayout;

// The tournament configuration: how heats are built, the race settings of every heat and the
// participants, each a row of a driver and a car. It fills itself from the record at every
// opening and writes the record only on "&Ok"; drivers and cars created here are stored at once.
class CKovexTournament : public QDialog, public CTournamentConfiguration
{
    Q_OBJECT

public:
    // The record stays the caller's and must outlive the dialog.
    explicit CKovexTournament(CTournament* tournament);
    ~CKovexTournament() override;

    int execDialog() override;
    bool driversOrCarsCreated() const override { return m_driversOrCarsCreated; }

    QList<CTournamentParticipantWidget*> participants() const { return m_participants; }

public slots:
    void openRaceSettings();
    void onOkButtonPressed();
    void onAddRaceParticipantButtonPressed();
    void updateRaceParticipantsListWidget();
    void removeRaceParticipant(int index);
    void removeAllParticipants();
    void addNewCar();
    void addNewDriver();
    void updateDriverModelForAll();
    void updateCarModelForAll();

private:
    QWidget* createSettingsPage();
    QWidget* createParticipantsPage();
    void fillFromTournament();
    // False, after telling the operator, when a row lacks a driver or a car.
    bool participantsComplete();
    void writeToTournament();
    CTournamentParticipantWidget* appendParticipant();
    void showGuestCarsOfTournament();

    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    QTabWidget* m_tabs;
    QWidget* m_settingsPage;
    QWidget* m_participantsPage;
    QButtonGroup* m_modeGroup;
    QRadioButton* m_everyLaneButton;
    QRadioButton* m_oneRaceButton;
    std::unique_ptr<CRaceSettings> m_raceSettings;
    CKovexRaceSettings* m_raceSettingsDialog;
    QList<CTournamentParticipantWidget*> m_participants;
    QWidget* m_rowsContainer;
    QScrollArea* m_scrollArea;
    QVBoxLayout* m_rowsLayout;
    QPushButton* m_addParticipantButton;
    QPushButton* m_newDriverButton;
    QPushButton* m_newCarButton;
    QCheckBox* m_showGuestCars;
    bool m_driversOrCarsCreated = false;
    CCarList* m_carList;
    CDriverList* m_driverList;
    // The choices every row shows; replaced, never changed, when the lists are read again.
    QAbstractItemModel* m_driverModel = nullptr;
    QAbstractItemModel* m_carModel = nullptr;
    CTournament* m_tournament;
};
