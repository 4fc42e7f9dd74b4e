#pragma once

// A race member's standing as the winning condition ranks it.
class CRacePosition
{
public:
    static constexpr int notRanked = -1;

    CRacePosition() = default;

    // 1 = first; notRanked while unranked.
    int position() const { return m_position; }
    void setPosition(int position) { m_position = position; }
    // The ranking key: laps or milliseconds, as the winning condition uses.
    int value() const { return m_value; }
    void setValue(int value) { m_value = value; }
    // Kind of winning condition that set it, 1 to 7.
    int type() const { return m_type; }
    void setType(int type) { m_type = type; }

private:
    int m_position = notRanked;
    int m_value = 0;
    int m_type = 0;
};
