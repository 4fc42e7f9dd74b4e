/*
 * Shows one participant as a driver combo, a car combo and a remove button. The lists come from
 * outside through the model setters, and the choice is read and set by database id. The row does
 * not remove itself: a click emits removeMe with the row's index, and the receiver acts on it.
 */
#include "CTournamentParticipantWidget.h"

#include "platform/dialogs/CElidingComboBox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace {

// An entry without a number under Qt::UserRole also gives 0, the value for no choice.
int idOf(const QComboBox* box)
{
    return box->currentIndex() >= 0 ? box->currentData(Qt::UserRole).toInt() : 0;
}

void chooseId(QComboBox* box, int id)
{
    // findData answers -1 for an unknown id, which clears the combo just as an id of 0 does.
    box->setCurrentIndex(id > 0 ? box->findData(id, Qt::UserRole) : -1);
}

} // namespace

CTournamentParticipantWidget::CTournamentParticipantWidget(int index, QWidget* parent)
    : QWidget(parent), m_layout(new QHBoxLayout(this)), m_carBox(new CElidingComboBox(this)),
      m_driverBox(new CElidingComboBox(this)), m_removeButton(new QToolButton(this)), m_index(index)
{
    m_driverBox->setObjectName("driver");
    m_carBox->setObjectName("car");
    m_removeButton->setObjectName("remove");
    m_removeButton->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    // The height serves as width, which makes the button square.
    m_removeButton->setFixedWidth(m_removeButton->sizeHint().height());
    m_removeButton->setToolTip(tr("Teilnehmer entfernen"));
    // The width follows the minimum length of 16 characters set below, so a long name in the list
    // does not widen the row.
    m_driverBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_carBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_driverBox->setMinimumContentsLength(16);
    m_carBox->setMinimumContentsLength(16);

    m_layout->addWidget(m_driverBox, 1);
    m_layout->addWidget(m_carBox, 1);
    m_layout->addWidget(m_removeButton);

    connect(m_removeButton, &QToolButton::clicked, this,
            &CTournamentParticipantWidget::onDeleteButtonPressed);
    connect(m_driverBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CTournamentParticipantWidget::driverSelectionChanged);
    connect(m_carBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CTournamentParticipantWidget::carSelectionChanged);
}

void CTournamentParticipantWidget::setDriverModel(QAbstractItemModel* model)
{
    // Set the model before calling setDriverId: the id is searched in the model shown at that
    // moment, and a new model resets the selection.
    m_driverBox->setModel(model);
    m_driverBox->setCurrentIndex(m_driverSelection);
}

void CTournamentParticipantWidget::setCarModel(QAbstractItemModel* model)
{
    m_carBox->setModel(model);
    m_carBox->setCurrentIndex(m_carSelection);
}

int CTournamentParticipantWidget::driverIndex() const
{
    return m_driverBox->currentIndex();
}

int CTournamentParticipantWidget::carIndex() const
{
    return m_carBox->currentIndex();
}

QString CTournamentParticipantWidget::driverText() const
{
    return m_driverBox->currentText();
}

QString CTournamentParticipantWidget::carText() const
{
    return m_carBox->currentText();
}

int CTournamentParticipantWidget::driverId() const
{
    return idOf(m_driverBox);
}

int CTournamentParticipantWidget::carId() const
{
    return idOf(m_carBox);
}

void CTournamentParticipantWidget::setDriverId(int id)
{
    chooseId(m_driverBox, id);
}

void CTournamentParticipantWidget::setCarId(int id)
{
    chooseId(m_carBox, id);
}

void CTournamentParticipantWidget::onDeleteButtonPressed()
{
    // The index is the one last given, not looked up. After row 0 of three is removed, the next
    // row still reports 1 until setIndex(0) is called.
    emit removeMe(m_index);
}

void CTournamentParticipantWidget::driverSelectionChanged(int index)
{
    m_driverSelection = index;
}

void CTournamentParticipantWidget::carSelectionChanged(int index)
{
    m_carSelection = index;
}
