#pragma once

#include "wizard/CRacewayWizardPage.h"

#include <QByteArray>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// Chooses the hardware interface and takes its connection data. The page owns the run's
// interface object: it creates, keeps or replaces it on Next, and every later page reaches it
// through the address of this page's pointer. The object is released when the run ends.
class CRwWizardIoInterfacePage : public CRacewayWizardPage
{
    Q_OBJECT

public:
    static constexpr int raceControlBoxes = 4;
    // Entries of the interface choice.
    enum InterfaceIndex
    {
        ParallelPortIndex = 0,
        IoWarrior24Index = 1,
        IoWarrior40Index = 2,
        CarreraCuIndex = 3,
        IoWarrior56Index = 4,
        IoWarrior28Index = 5,
        IoWarrior100Index = 6,
        At2560Index = 7,
        RaceControlIndex = 8
    };

    explicit CRwWizardIoInterfacePage(CRacewayWizard* wizard);
    ~CRwWizardIoInterfacePage() override;

    void resetPage() override;
    WizardPage* nextPage() override;
    // A Control Unit or an AT2560 board needs a port.
    bool isComplete() override;

    void updateWidgets();
    void updateRaceControlWidgets();
    QByteArray ioSettings() const;
    void setIoSettings(const QByteArray& configuration);
    int interfaceIndex() const;
    void setInterfaceIndex(int index);
    // Destroys the run's interface object, so no link stays open and no shared driver stays
    // pointed at this raceway once the run has ended.
    void releaseInterface();
    CRacewayIo* interfaceObject() const { return m_io; }
    // In an edit run: whether the run's interface is no longer the stored one (replaced for
    // another kind, even if the stored kind was chosen again, or a parallel port on another
    // address or sensor register), so its stored patterns mean nothing. Always true in a new
    // run.
    bool interfaceChangedInRun() const;

    // The port lists are read again: ports plugged in or out since are seen, and a chosen port
    // that is not found now stays chosen, marked as not found.
    void refreshPortLists();
    static int typeCodeOf(int index);

    QComboBox* interfaceChoice() const { return m_interfaceChoice; }
    QLineEdit* addressField() const { return m_address; }
    QComboBox* sensorRegisterChoice() const { return m_inputRegister; }
    QComboBox* outputRegisterChoice() const { return m_outputRegister; }
    QComboBox* carreraCuPortChoice() const { return m_cuPort; }
    QComboBox* at2560PortChoice() const { return m_at2560Port; }
    QComboBox* raceControlPortChoice(int box) const { return m_rcPort.at(box); }
    QSpinBox* sensitivityField(int box) const { return m_rcSensitivity.at(box); }
    QSpinBox* delayField(int box) const { return m_rcDelay.at(box); }
    QSpinBox* postDelayField(int box) const { return m_rcPostDelay.at(box); }
    QCheckBox* swap12Box(int box) const { return m_rcSwap12.at(box); }
    QCheckBox* swap34Box(int box) const { return m_rcSwap34.at(box); }
    QGroupBox* raceControlGroup(int box) const { return m_rcGroup.at(box); }

public slots:
    void vOnIoSelection(int index);
    void onRaceControl1Selection(int index);
    void onRaceControl2Selection(int index);
    void onRaceControl3Selection(int index);
    void onRaceControl4Selection(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildParallelPortWidgets();
    void buildRaceControlBox(int box);
    void onRaceControlSelection(int box, int index);
    void applyRaceControlSettings();
    void showRaceControlSettings();
    void hideParallelPortWidgets();
    void showParallelPortWidgets();
    void hideRaceControlWidgets();
    void showRaceControlWidgets();
    void hideCarreraCuWidgets();
    void showCarreraCuWidgets();
    void hideAt2560Widgets();
    void showAt2560Widgets();
    int parallelPortAddress() const;
    CRacewayIo* createInterface(int index) const;
    void selectPort(QComboBox* choice, const QString& name, bool withNone);
    void fillPortChoice(QComboBox* choice, const QStringList& names, bool withNone);
    static QString portName(const QComboBox* choice);

    QString m_noneText;
    QLabel* m_title;
    QComboBox* m_interfaceChoice;
    QLabel* m_addressLabel;
    QLineEdit* m_address;
    QLabel* m_inputRegisterLabel;
    QComboBox* m_inputRegister;
    CRacewayIo* m_io = nullptr;
    // The stored interface of an edit run: whether the run still has the object made from it,
    // and for a parallel port its address and sensor register.
    bool m_storedInterfaceKept = false;
    int m_storedAddress = 0;
    int m_storedInputOffset = 0;
    QLabel* m_outputRegisterLabel;
    QComboBox* m_outputRegister;
    QLabel* m_parallelPortHelp;
    QLabel* m_raceControlHelp;
    QWidget* m_rcBoxes;
    std::array<QGroupBox*, raceControlBoxes> m_rcGroup{};
    std::array<QComboBox*, raceControlBoxes> m_rcPort{};
    std::array<QLabel*, raceControlBoxes> m_rcPortLabel{};
    std::array<QLabel*, raceControlBoxes> m_rcSensitivityLabel{};
    std::array<QSpinBox*, raceControlBoxes> m_rcSensitivity{};
    std::array<QLabel*, raceControlBoxes> m_rcDelayLabel{};
    std::array<QSpinBox*, raceControlBoxes> m_rcDelay{};
    std::array<QLabel*, raceControlBoxes> m_rcPostDelayLabel{};
    std::array<QSpinBox*, raceControlBoxes> m_rcPostDelay{};
    std::array<QCheckBox*, raceControlBoxes> m_rcSwap12{};
    std::array<QCheckBox*, raceControlBoxes> m_rcSwap34{};
    QLabel* m_cuHelp;
    QLabel* m_cuPortLabel;
    QComboBox* m_cuPort;
    QLabel* m_at2560Help;
    QLabel* m_at2560PortLabel;
    QComboBox* m_at2560Port;
};
