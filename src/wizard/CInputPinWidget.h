#pragma once

#include "wizard/CPortStatusWidgetBase.h"

class QComboBox;
class QLabel;

// The board pin D0 to D53 of a Light & Time AT2560 that a sensor is wired to, or "---" for none
// (value 0xFFFFFFFF). It has no learn button.
class CInputPinWidget : public CPortStatusWidgetBase
{
public:
    static constexpr uint noPin = 0xFFFFFFFFu;
    static constexpr int pinCount = 54;

    explicit CInputPinWidget(QWidget* parent = nullptr);

    void setText(const QString& text) override;
    QString text() const override;
    // A value that names no pin is ignored.
    void setValue(uint value) override;
    uint value() const override;
    void setButtonText(const QString&) override {}
    QString buttonText() const override { return QString(); }

    QComboBox* pinChoice() const { return m_pins; }

private:
    QLabel* m_caption;
    QComboBox* m_pins;
};
