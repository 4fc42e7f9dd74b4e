#pragma once

#include "model/CRaceway.h"

#include <QBitArray>
#include <QDialog>
#include <QPointer>

#include <array>

class QPushButton;

// A window of push buttons standing in for the raceway's sensors and its chaos button. A press
// posts a sensor event in which only that button's inputs are set, a release one with all
// inputs clear, to the race logic beside the events of the running interface.
class CKovexPortSimulator : public QDialog
{
    Q_OBJECT

public:
    static constexpr int laneCount = 8;

    // The button rows, top to bottom as they stand in the window.
    enum Row
    {
        LapRow,
        Sector2Row,
        Sector3Row,
        EndSensorRow,
        RefuelRow,
        RefuelEndRow,
        RowCount
    };

    explicit CKovexPortSimulator(QWidget* parent = nullptr);
    ~CKovexPortSimulator() override;

    // Not owned; receives every event posted later.
    void setReceiver(QObject* receiver);
    // Shows the buttons of the raceway's lanes, sectors, pit and end sensors and chaos button.
    void adaptToRaceway(const CRaceway& raceway);
    // Shows the window beside the main window, which stays usable. The stamps run on the
    // interfaces' clock, so a lap may start on the track and end here.
    void showAndStart();
    bool closeSimulator();

    // lane 1 to 8.
    QPushButton* laneButton(Row row, int lane) const;
    QPushButton* allButton(Row row) const;
    QPushButton* chaosButton() const { return m_chaosButton; }

private:
    void buildButtons();
    void buildLayout();
    void connectButton(QPushButton* button, QVector<int> inputs);
    void post(const QVector<int>& inputs);

    std::array<std::array<QPushButton*, laneCount>, RowCount> m_laneButtons{};
    std::array<QPushButton*, RowCount> m_allButtons{};
    QPushButton* m_chaosButton = nullptr;
    CRaceway m_raceway;
    QPointer<QObject> m_receiver;
    // The inputs of the event posted last.
    QBitArray m_inputs;
};
