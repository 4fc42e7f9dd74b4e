<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CCarList</name>
    <message>
        <source>Fahrzeug Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hersteller Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hersteller Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klassifizierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massstab 1/X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tankgroesse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reservelevel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Verbrauch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. Verbrauch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gefahrene Strecke (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freifeld 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freifeld 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freifeld 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freifeld 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freifeld 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freifeld 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freifeld 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freifeld 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freifeld 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freifeld 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gastfahrzeug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Maßstab (1/X)</source>
        <translation>Scale (1/X)</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Tankgröße</source>
        <translation>Tank size</translation>
    </message>
    <message>
        <source>Reserveanzeige</source>
        <translation>Reserve level</translation>
    </message>
</context>
<context>
    <name>CCsvWriter</name>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>CDatabase</name>
    <message>
        <source>Die Datenbank %1 kann nicht geöffnet werden: %2</source>
        <translation>The database %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Von der Datenbank %1 konnte keine vollständige Sicherungskopie angelegt werden; sie wurde nicht auf den aktuellen Stand gebracht.</source>
        <translation>No complete backup copy of the database %1 could be made; it has not been brought up to date.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 konnte nicht auf den aktuellen Stand gebracht werden und ist unverändert.</source>
        <translation>The database %1 could not be brought up to date and is unchanged.</translation>
    </message>
    <message>
        <source>Die Tabellen der Datenbank %1 konnten nicht angelegt werden.</source>
        <translation>The tables of the database %1 could not be created.</translation>
    </message>
    <message>
        <source>Die Datenbank %1 kann nicht gelesen werden, vielleicht hat ein anderes Programm sie gesperrt: %2</source>
        <translation>The database %1 cannot be read; another program may have locked it: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine lesbare Datenbank: %2</source>
        <translation>The file %1 is not a readable database: %2</translation>
    </message>
</context>
<context>
    <name>CDriverList</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Fahrer Name</source>
        <translation>Driver name</translation>
    </message>
</context>
<context>
    <name>CFastestLapList</name>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Fahrer</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Fahrzeug</source>
        <translation>Car</translation>
    </message>
    <message>
        <source>Spur</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Rennstrecke</source>
        <translation>Raceway</translation>
    </message>
    <message>
        <source>Bestzeit</source>
        <translation>Fastest laptime</translation>
    </message>
    <message>
        <source>id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>carId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driverId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>racewayId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trackId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRaceList</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>date</source>
        <translation>date</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>settings</translation>
    </message>
    <message>
        <source>Spur</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Fahrer</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Fahrzeug</source>
        <translation>Car</translation>
    </message>
    <message>
        <source>Runde</source>
        <translation>Lap</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Sektor 1</source>
        <translation>Sector 1</translation>
    </message>
    <message>
        <source>Sektor 2</source>
        <translation>Sector 2</translation>
    </message>
    <message>
        <source>Sektor 3</source>
        <translation>Sector 3</translation>
    </message>
</context>
<context>
    <name>CRacewayList</name>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Slots</translation>
    </message>
</context>
</TS>
