/*
 * Hands callers either an installed replacement or one real object, which asks logind to switch
 * the PC off in a blocking call. A replacement must stay alive for as long as it is installed,
 * since only its pointer is kept.
 */
#include "CPowerOff.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace {
CPowerOff* replacement = nullptr;
}

CPowerOff::~CPowerOff() = default;

CPowerOff& CPowerOff::instance()
{
    static CPowerOff realPowerOff;
    return replacement ? *replacement : realPowerOff;
}

void CPowerOff::setInstance(CPowerOff* powerOff)
{
    replacement = powerOff;
}

bool CPowerOff::powerOff(QString* error)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        *error = bus.lastError().message();
        // The caller shows or logs a reason, so it never gets an empty one here.
        if (error->isEmpty())
            *error = QStringLiteral("no system bus");
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PowerOff"));
    // Not interactive: nobody is at the display PC to answer a password prompt.
    call << false;
    // Blocks the caller for up to five seconds; a time-out also comes back as an error message.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        *error = reply.errorMessage();
        return false;
    }
    return true;
}
