#pragma once

#include <QtGlobal>

class QAbstractSocket;

// What a connected socket still holds for its peer: the bytes in Qt's write buffer and, on
// Linux, those in the system's send queue that the peer has not acknowledged yet (sent or not).
// Bytes the system took are not yet bytes the peer took: a peer that stopped reading leaves
// them waiting there.
struct CSocketBacklog
{
    static qint64 waitingBytes(const QAbstractSocket* socket);
};
