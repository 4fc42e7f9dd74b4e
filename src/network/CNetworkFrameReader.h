#pragma once

#include <QByteArray>

// Cuts the display link's byte stream into records: a 2-byte big-endian length, then that many
// record bytes. It keeps at most one incomplete frame, so its state never grows past 65537
// bytes however the bytes arrive.
class CNetworkFrameReader
{
public:
    // Takes bytes off the front of `bytes` up to the end of the next complete record and puts
    // that record into `record`: true when one was completed. Call again with what is left.
    bool take(QByteArray& bytes, QByteArray* record);

    // True while a length or part of a record has been read but the record is not complete.
    bool hasPartialFrame() const { return m_lengthBytes > 0; }
    // How many bytes the reader needs to complete the current length or record.
    int bytesWanted() const;

    // Forgets a partial frame; the next byte is the first byte of a length.
    void reset();

private:
    QByteArray m_record;
    int m_lengthBytes = 0; // 0, 1 or 2 bytes of the length read so far
    int m_length = 0;
};
