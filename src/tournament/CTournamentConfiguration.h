#pragma once

// The dialog in which the operator configures the manager's tournament: it edits the record it
// was made on and writes it back only when accepted.
class CTournamentConfiguration
{
public:
    virtual ~CTournamentConfiguration() = default;
    // Fills itself from the record, runs modally and answers QDialog's result.
    virtual int execDialog() = 0;
    // Drivers or cars were added to the database while it was open.
    virtual bool driversOrCarsCreated() const = 0;
};
