/*
 * Holds at most one inhibit request at the screen saver service. Inhibit answers with a cookie,
 * which is kept because UnInhibit has to name the same one to give the request back. The
 * destructor lets a held request go, so the display is not kept on by an object that is gone.
 */
#include "CDisplayKeepAwake.h"

#include <QDBusMessage>
#include <QDebug>

namespace {

const QString screenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString screenSaverInterface = QStringLiteral("org.freedesktop.ScreenSaver");
// The desktop answers at once; never hold up a race start for a slow or stuck session bus.
constexpr int callTimeoutMs = 500;

} // namespace

CDisplayKeepAwake::CDisplayKeepAwake()
    : CDisplayKeepAwake(QDBusConnection::sessionBus(),
                        QStringLiteral("org.freedesktop.ScreenSaver"))
{}

CDisplayKeepAwake::CDisplayKeepAwake(const QDBusConnection& bus, const QString& service)
    : m_bus(bus), m_service(service)
{}

CDisplayKeepAwake::~CDisplayKeepAwake()
{
    setKeepAwake(false);
}

void CDisplayKeepAwake::setKeepAwake(bool keepAwake)
{
    // A repeated request must not reach the service: a second Inhibit would overwrite the cookie
    // of the first.
    if (keepAwake == m_held || !m_bus.isConnected())
        return;

    if (keepAwake) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            m_service, screenSaverPath, screenSaverInterface, QStringLiteral("Inhibit"));
        call << QStringLiteral("Kurvomat") << QStringLiteral("Ein Rennen läuft");
        const QDBusMessage reply = m_bus.call(call, QDBus::Block, callTimeoutMs);
        // m_held stays false here, so the next request tries again, while m_warned limits the
        // message to the first failure.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            if (!m_warned)
                qDebug().noquote() << "CDisplayKeepAwake: the display may switch off during a race:"
                                   << reply.errorMessage();
            m_warned = true;
            return;
        }
        m_cookie = reply.arguments().constFirst().toUInt();
        m_held = true;
        return;
    }

    QDBusMessage call = QDBusMessage::createMethodCall(
        m_service, screenSaverPath, screenSaverInterface, QStringLiteral("UnInhibit"));
    call << m_cookie;
    // The reply is not looked at; the request counts as given up either way.
    m_bus.call(call, QDBus::Block, callTimeoutMs);
    m_held = false;
    m_cookie = 0;
}
