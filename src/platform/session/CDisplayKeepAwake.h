#pragma once

#include <QDBusConnection>
#include <QString>

// Keeps the screen saver and display power management away while a race runs, through the
// desktop's org.freedesktop.ScreenSaver service. Where there is no session bus or no such
// service, it does nothing and says so once on the debug channel.
class CDisplayKeepAwake
{
public:
    CDisplayKeepAwake();
    // For tests: another bus or service name.
    CDisplayKeepAwake(const QDBusConnection& bus, const QString& service);
    ~CDisplayKeepAwake();
    CDisplayKeepAwake(const CDisplayKeepAwake&) = delete;
    CDisplayKeepAwake& operator=(const CDisplayKeepAwake&) = delete;

    // Asks for the display to stay on, or lets it go; asking twice holds one request.
    void setKeepAwake(bool keepAwake);
    bool isHeld() const { return m_held; }

private:
    QDBusConnection m_bus;
    QString m_service;
    uint m_cookie = 0;
    bool m_held = false;
    bool m_warned = false;
};
