#pragma once

// What a CSV import of a list did, for telling the operator.
struct CCsvImportResult
{
    enum Outcome
    {
        Imported,
        Unreadable,    // the file cannot be opened
        UnknownFormat, // its header line matches no known layout
        StoreFailed    // the database refused the records; none of them was kept
    };

    Outcome outcome = Imported;
    int added = 0;
    // Lines that held no record (wrong number of fields, no name); empty lines are not counted.
    int skipped = 0;
    // Lines left out because a value in them could not be read (a number that is none).
    int unreadable = 0;
};
