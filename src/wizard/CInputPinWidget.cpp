/*
 * Lets the user choose an input pin from a combo whose entries carry the pin number as data, with
 * "---" carrying noPin.
 */
#include "wizard/CInputPinWidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

CInputPinWidget::CInputPinWidget(QWidget* parent) : CPortStatusWidgetBase(parent)
{
    m_caption = new QLabel(this);
    m_pins = new QComboBox(this);
    m_pins->setMinimumWidth(50);
    m_pins->addItem(QStringLiteral("---"), noPin);
    // The label is for display; value() reads the data, so D0 yields 0.
    for (int pin = 0; pin < pinCount; ++pin)
        m_pins->addItem(QStringLiteral("D%1").arg(pin), static_cast<uint>(pin));
    m_pins->setCurrentIndex(0);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_caption);
    layout->addWidget(m_pins);
    layout->addStretch(1);
}

void CInputPinWidget::setText(const QString& text)
{
    m_caption->setText(text);
}

QString CInputPinWidget::text() const
{
    return m_caption->text();
}

void CInputPinWidget::setValue(uint value)
{
    // A value without an entry leaves the selection as it was, while noPin selects "---".
    const int index = m_pins->findData(value);
    if (index >= 0)
        m_pins->setCurrentIndex(index);
}

uint CInputPinWidget::value() const
{
    bool ok = false;
    const uint value = m_pins->currentData().toUInt(&ok);
    // Without a current entry the data does not convert, and noPin is returned.
    return ok ? value : noPin;
}
