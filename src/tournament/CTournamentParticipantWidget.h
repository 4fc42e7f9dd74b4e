#pragma once

#include <QWidget>

class QAbstractItemModel;
class QComboBox;
class QHBoxLayout;
class QToolButton;

// One participant of the tournament dialog: a driver and a car chosen from lists whose entries
// carry the database id (Qt::UserRole), and a button that asks the dialog to remove the row.
class CTournamentParticipantWidget : public QWidget
{
    Q_OBJECT

public:
    CTournamentParticipantWidget(int index, QWidget* parent = nullptr);

    // Shows the list and selects the entry last reported for that combo; a new row so shows the
    // first entry.
    void setDriverModel(QAbstractItemModel* model);
    void setCarModel(QAbstractItemModel* model);

    int driverIndex() const;
    int carIndex() const;
    QString driverText() const;
    QString carText() const;
    // The id of the chosen entry; 0 when nothing is chosen.
    int driverId() const;
    int carId() const;
    // Chooses the entry with that id; with none, nothing is chosen.
    void setDriverId(int id);
    void setCarId(int id);

    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

signals:
    void removeMe(int index);

public slots:
    void onDeleteButtonPressed();
    void driverSelectionChanged(int index);
    void carSelectionChanged(int index);

private:
    QHBoxLayout* m_layout;
    QComboBox* m_carBox;
    QComboBox* m_driverBox;
    QToolButton* m_removeButton;
    int m_index;
    int m_driverSelection = -1;
    int m_carSelection = -1;
};
