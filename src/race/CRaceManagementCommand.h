#pragma once

#include <QMetaType>

// The operator's answer after a finished phase, which the race engine turns into an event of its
// phase state machine.
class CRaceManagementCommand
{
public:
    enum Type
    {
        None = 0,
        Continue = 1,
        Repeat = 2,
        Abort = 3
    };

    CRaceManagementCommand() = default;
    explicit CRaceManagementCommand(int type) : m_type(type) {}
    CRaceManagementCommand(const CRaceManagementCommand& other) = default;
    CRaceManagementCommand& operator=(const CRaceManagementCommand& other) = default;
    ~CRaceManagementCommand() = default;

    int type() const { return m_type; }
    void setType(int type) { m_type = type; }

private:
    int m_type = None;
};

Q_DECLARE_METATYPE(CRaceManagementCommand)
