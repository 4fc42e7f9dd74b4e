#include "CQrReaderButton.h"

#include <QIcon>

CQrReaderButton::CQrReaderButton(QWidget* parent) : QToolButton(parent)
{
    setIcon(QIcon(QStringLiteral(":/images/QR_Icon4.png")));
    setBackgroundColor(QStringLiteral("#FFC80A"));
}

void CQrReaderButton::setBackgroundColor(const QString& colour)
{
    setStyleSheet(QStringLiteral("background-color: ") + colour +
                  QStringLiteral("; padding: 0px;"));
}
