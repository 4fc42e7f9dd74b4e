/*
 * Builds a tool button from a compiled-in icon and a style-sheet background; the resource is
 * registered before the icon is loaded.
 */
#include "CQrReaderButton.h"

#include <QIcon>

// Must stay outside any namespace, as Q_INIT_RESOURCE requires.
static void registerQrImages()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(qr_images);
        return true;
    }();
    Q_UNUSED(registered);
}

CQrReaderButton::CQrReaderButton(QWidget* parent) : QToolButton(parent)
{
    registerQrImages();
    setIcon(QIcon(QStringLiteral(":/images/QR_Icon4.png")));
    setBackgroundColor(QStringLiteral("#FFC80A"));
}

void CQrReaderButton::setBackgroundColor(const QString& colour)
{
    setStyleSheet(QStringLiteral("background-color: ") + colour +
                  QStringLiteral("; padding: 0px;"));
}
