/*
 * Opens a pseudo-terminal pair, keeps the master side for the test and publishes the slave side as
 * a symbolic link in the temporary directory. The master is non-blocking, so readAvailable() can
 * drain it and return, while write() waits with poll() when there is no room. PtyAlias owns a
 * further link name that pointTo() can move from one device to another.
 */
#include "PtyDevice.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

QString uniquePortName()
{
    static QAtomicInt counter;
    const QString path = QDir::temp().filePath(QStringLiteral("kurvomat-pty-%1-%2")
                                                   .arg(QCoreApplication::applicationPid())
                                                   .arg(counter.fetchAndAddRelaxed(1)));
    // A link left by an earlier process with the same id would make QFile::link() fail.
    QFile::remove(path);
    return path;
}

} // namespace

PtyDevice::PtyDevice()
{
    termios raw{};
    // Raw mode passes the bytes unchanged, without echo or line editing.
    cfmakeraw(&raw);
    char name[256] = {};
    if (openpty(&m_master, &m_slave, name, &raw, nullptr) != 0) {
        m_master = m_slave = -1;
        return;
    }
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_devicePath = QString::fromLocal8Bit(name);
    m_slavePath = uniquePortName();
    if (!QFile::link(m_devicePath, m_slavePath))
        hangUp();
}

PtyDevice::~PtyDevice()
{
    hangUp();
}

void PtyDevice::hangUp()
{
    // The name goes first: the number may belong to another program's device at once.
    if (!m_slavePath.isEmpty())
        QFile::remove(m_slavePath);
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    // With -1 the destructor does not close the descriptors again after an explicit hangUp().
    m_slave = m_master = -1;
}

bool PtyDevice::write(const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(m_master, data, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR) {
                pollfd p{m_master, POLLOUT, 0};
                ::poll(&p, 1, 100);
                continue;
            }
            return false;
        }
        // After 3 of 10 bytes are taken, the next round writes the other 7.
        data += n;
        left -= n;
    }
    return true;
}

QByteArray PtyDevice::readAvailable()
{
    QByteArray result;
    char chunk[512];
    for (;;) {
        const ssize_t n = ::read(m_master, chunk, sizeof(chunk));
        if (n <= 0)
            break;
        result.append(chunk, static_cast<int>(n));
    }
    return result;
}

bool PtyDevice::waitForReadable(int timeoutMs)
{
    pollfd p{m_master, POLLIN, 0};
    // A hang-up alone also makes poll() return 1, hence the test for POLLIN.
    return ::poll(&p, 1, timeoutMs) > 0 && (p.revents & POLLIN);
}

PtyAlias::PtyAlias() : m_path(uniquePortName()) {}

PtyAlias::~PtyAlias()
{
    QFile::remove(m_path);
}

bool PtyAlias::pointTo(const PtyDevice& device)
{
    QFile::remove(m_path);
    return QFile::link(device.devicePath(), m_path);
}
