#pragma once

#include "wizard/CPortStatusWidgetBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

// A learned raw input word, shown in hexadecimal in a read-only field, with the button
// "Ermitteln" that asks the page to read the input now.
class CPortStatusWidget : public CPortStatusWidgetBase
{
    Q_OBJECT

public:
    explicit CPortStatusWidget(QWidget* parent = nullptr);

    void setText(const QString& text) override;
    QString text() const override;
    void setValue(uint value) override;
    uint value() const override;
    void setButtonText(const QString& text) override;
    QString buttonText() const override;

public slots:
    void vScanPort();

private:
    QPushButton* m_button;
    QLineEdit* m_field;
    QLabel* m_caption;
};
