#pragma once

// One track (lane) of a raceway: its length and the id of its row in the table of tracks.
class CTrack
{
public:
    static constexpr int noId = -1;

    CTrack() = default;

    int length() const { return m_length; }
    void setLength(int centimetres) { m_length = centimetres; }
    int id() const { return m_id; }
    void setId(int id) { m_id = id; }

private:
    int m_length = 0;
    int m_id = noId;
};
