/*
 * Shows an input word as hexadecimal text and forwards the button press as clicked(), leaving the
 * reading to whoever is connected. The word is kept only in the text field: setValue formats it
 * and value() parses it again.
 */
#include "wizard/CPortStatusWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

CPortStatusWidget::CPortStatusWidget(QWidget* parent) : CPortStatusWidgetBase(parent)
{
    m_button = new QPushButton(tr("Ermitteln"), this);
    m_field = new QLineEdit(this);
    m_caption = new QLabel(this);

    m_field->setReadOnly(true);
    // "0x" and the eight digits of a full 32-bit word make exactly 10 characters.
    m_field->setMaxLength(10);
    m_field->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0xffffffff")) + 14);
    m_field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("0x[0-f]{2,8}")), this));
    m_field->setText(QStringLiteral("0xFF"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_caption);
    layout->addWidget(m_field);
    layout->addWidget(m_button);
    layout->addStretch(1);

    connect(m_button, &QPushButton::clicked, this, &CPortStatusWidget::vScanPort);
}

void CPortStatusWidget::vScanPort()
{
    emit clicked();
}

void CPortStatusWidget::setText(const QString& text)
{
    m_caption->setText(text);
}

QString CPortStatusWidget::text() const
{
    return m_caption->text();
}

void CPortStatusWidget::setValue(uint value)
{
    // Written without leading zeros, so 10 is shown as "0xa".
    m_field->setText(QStringLiteral("0x") + QString::number(value, 16));
}

uint CPortStatusWidget::value() const
{
    bool ok = false;
    // Base 16 accepts the "0x" prefix. Text that does not parse yields 0, which cannot be told
    // from a real word 0.
    const uint value = m_field->text().toUInt(&ok, 16);
    return ok ? value : 0;
}

void CPortStatusWidget::setButtonText(const QString& text)
{
    m_button->setText(text);
}

QString CPortStatusWidget::buttonText() const
{
    return m_button->text();
}
