#pragma once

#include <QString>

// Switches this PC off, as a display client does when the main instance tells it to. The real
// one asks systemd-logind on the system bus; tests install a replacement with setInstance().
class CPowerOff
{
public:
    virtual ~CPowerOff();

    static CPowerOff& instance();
    // Installs a replacement; nullptr goes back to the real one. Not owned.
    static void setInstance(CPowerOff* powerOff);

    // False with the reason in `error` when the PC cannot be switched off.
    virtual bool powerOff(QString* error);
};
