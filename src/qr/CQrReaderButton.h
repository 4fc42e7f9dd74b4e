#pragma once

#include <QToolButton>

// The small yellow button beside a driver or car choice that opens the QR code reader.
class CQrReaderButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CQrReaderButton(QWidget* parent = nullptr);

    // Sets the button's background, a style-sheet colour such as "#FFC80A".
    void setBackgroundColor(const QString& colour);
};
