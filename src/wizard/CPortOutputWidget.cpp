/*
 * Lets the operator choose the pin and polarity of one logical output from a list that fits the
 * current interface. setupForIo turns the interface type into a pin list, fillPins rebuilds the
 * combo box, and setSelection then looks up the stored mask. The value of an entry travels as item
 * data, which mask() reads back, so the visible text can change freely. setOutputIndex has to come
 * before setupForIo, because the stored assignment is read for that output.
 */
#include "wizard/CPortOutputWidget.h"

#include "io/CRacewayIo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// Bit i of the IO-Warrior pin word is pin P<i / 8>.<i % 8>.
void addIoWarriorPins(QComboBox* pins, int from, int to)
{
    // For i = 10 the entry is "P1.2" with mask 0x400. The mask is widened from unsigned, so bit 31
    // stays positive in the item data.
    for (int i = from; i <= to; ++i)
        pins->addItem(QStringLiteral("P%1.%2").arg(i / 8).arg(i % 8), qlonglong(1u << i));
}

} // namespace

CPortOutputWidget::CPortOutputWidget(QWidget* parent) : CPortOutputWidget(QString(), parent) {}

CPortOutputWidget::CPortOutputWidget(const QString& caption, QWidget* parent) : QWidget(parent)
{
    m_pins = new QComboBox(this);
    m_pins->setEditable(false);
    m_pins->setMinimumWidth(50);
    m_invert = new QCheckBox(tr("invers"), this);
    m_caption = new QLabel(caption, this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_caption);
    layout->addWidget(m_pins);
    layout->addWidget(m_invert);
    layout->addStretch(1);

    // Filled before the signals are connected, so building the widget emits no valueChanged. Later
    // refills do emit it when the current index changes.
    fillPins(NoPins);
    connect(m_pins, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CPortOutputWidget::vValueChanged);
    connect(m_invert, &QCheckBox::toggled, this, &CPortOutputWidget::reactToInvert);
}

void CPortOutputWidget::setLabelText(const QString& text)
{
    m_caption->setText(text);
}

QString CPortOutputWidget::labelText() const
{
    return m_caption->text();
}

void CPortOutputWidget::vValueChanged(int)
{
    emit valueChanged();
}

void CPortOutputWidget::reactToInvert(bool) {}

void CPortOutputWidget::fillPins(int list)
{
    m_pins->clear();
    // Item data -1 becomes 0xFFFFFFFF when it is read back as uint. This entry has to stay at
    // index 0, which resetSelection selects.
    m_pins->addItem(QStringLiteral(" ---"), qlonglong(-1));
    switch (list) {
    case ParallelPortPins:
        for (int i = 0; i < 8; ++i)
            m_pins->addItem(QStringLiteral("Pin%1 (D%2)").arg(i + 2).arg(i), qlonglong(1u << i));
        break;
    case IoWarrior24Pins:
        addIoWarriorPins(m_pins, 0, 15);
        break;
    case IoWarrior40Pins:
    case IoWarrior56Pins:
        addIoWarriorPins(m_pins, 0, 31);
        break;
    case IoWarrior28Pins:
        addIoWarriorPins(m_pins, 0, 17);
        // Bit 31 lies apart from the run 0 to 17: 31 / 8 = 3 and 31 % 8 = 7.
        m_pins->addItem(QStringLiteral("P3.7"), qlonglong(0x80000000u));
        break;
    case IoWarrior100Pins:
        // Bits 11 to 15 are left out, so the list jumps from P1.2 to P2.0.
        addIoWarriorPins(m_pins, 0, 10);
        addIoWarriorPins(m_pins, 16, 31);
        break;
    case At2560Pins:
        // These values are plain numbers, not masks: A3 carries 3, not 8.
        for (int i = 0; i < 16; ++i)
            m_pins->addItem(QStringLiteral("A%1").arg(i), qlonglong(i));
        break;
    default:
        break;
    }
    m_pins->setCurrentIndex(0);
    m_pins->update();
}

void CPortOutputWidget::setupForIo(CRacewayIo** io)
{
    // An earlier call for the AT2560 may have left the box disabled.
    m_pins->setEnabled(true);
    CRacewayIo* object = io ? *io : nullptr;
    int list = NoPins;
    switch (object ? object->ioType() : 0) {
    case CRacewayIo::ParallelPort:
        list = ParallelPortPins;
        break;
    case CRacewayIo::IoWarrior24:
        list = IoWarrior24Pins;
        break;
    case CRacewayIo::IoWarrior40:
        list = IoWarrior40Pins;
        break;
    case CRacewayIo::IoWarrior28:
        list = IoWarrior28Pins;
        break;
    case CRacewayIo::IoWarrior56:
        list = IoWarrior56Pins;
        break;
    case CRacewayIo::IoWarrior100:
        list = IoWarrior100Pins;
        break;
    case CRacewayIo::LtAt2560:
        list = At2560Pins;
        break;
    default:
        break;
    }
    fillPins(list);
    // Set before the early return, so isUnchanged is false when the interface offers no pins.
    m_setupIndex = -1;
    if (list == NoPins)
        return;
    setSelection(object->outputMask(m_output), object->outputInverted(m_output));
    // Taken after setSelection. A stored mask without an entry leaves index 0 here, and
    // isUnchanged then tells that apart from a later choice of a pin.
    m_setupIndex = m_pins->currentIndex();
    m_setupInvert = m_invert->isChecked();
    // The board's outputs are fixed by its firmware: only the polarity can be chosen.
    if (list == At2560Pins)
        m_pins->setEnabled(false);
}

uint CPortOutputWidget::mask() const
{
    bool ok = false;
    const qlonglong value = m_pins->currentData().toLongLong(&ok);
    return ok ? static_cast<uint>(value) : 0;
}

bool CPortOutputWidget::isInverted() const
{
    return m_invert->isChecked();
}

void CPortOutputWidget::setSelection(uint mask, bool invert)
{
    for (int i = 0; i < m_pins->count(); ++i) {
        bool ok = false;
        const qlonglong value = m_pins->itemData(i).toLongLong(&ok);
        // Compared as uint, so the -1 of the " ---" entry matches a stored 0xFFFFFFFF.
        if (ok && static_cast<uint>(value) == mask) {
            m_pins->setCurrentIndex(i);
            m_invert->setChecked(invert);
            return;
        }
    }
}

void CPortOutputWidget::resetSelection()
{
    m_pins->setCurrentIndex(0);
}

bool CPortOutputWidget::isUnchanged() const
{
    return m_setupIndex >= 0 && m_pins->currentIndex() == m_setupIndex &&
           m_invert->isChecked() == m_setupInvert;
}
