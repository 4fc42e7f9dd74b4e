/*
 * Adds up two successive queues: a byte leaves Qt's buffer when the system takes it.
 */
#include "CSocketBacklog.h"

#include <QAbstractSocket>

#ifdef Q_OS_LINUX
#include <linux/sockios.h>
#include <sys/ioctl.h>
#endif

qint64 CSocketBacklog::waitingBytes(const QAbstractSocket* socket)
{
    qint64 waiting = socket->bytesToWrite();
#ifdef Q_OS_LINUX
    const int fd = int(socket->socketDescriptor());
    int queued = 0;
    // Without a descriptor or an answer, Qt's count stands alone.
    if (fd >= 0 && ::ioctl(fd, SIOCOUTQ, &queued) == 0 && queued > 0)
        waiting += queued;
#endif
    return waiting;
}
