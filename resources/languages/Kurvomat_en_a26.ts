<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CFastestLapList</name>
    <message>
        <source>(gelöscht)</source>
        <translation>(deleted)</translation>
    </message>
</context>
<context>
    <name>CSettingsCarTab</name>
    <message>
        <source>%1 Zeilen enthielten einen unlesbaren Zahlenwert und wurden nicht importiert.</source>
        <translation>%1 lines held a value that is not a number and were not imported.</translation>
    </message>
    <message>
        <source>Gespeicherte Bestzeiten mit diesem Fahrzeug: %1. Sie bleiben erhalten und werden danach als „%2“ angezeigt.</source>
        <translation>Stored fastest laps with this car: %1. They are kept and will then be shown as “%2”.</translation>
    </message>
    <message>
        <source>Gespeicherte Bestzeiten mit diesen Fahrzeugen: %1. Sie bleiben erhalten und werden danach als „%2“ angezeigt.</source>
        <translation>Stored fastest laps with these cars: %1. They are kept and will then be shown as “%2”.</translation>
    </message>
</context>
<context>
    <name>CSettingsDriverTab</name>
    <message>
        <source>Gespeicherte Bestzeiten dieses Fahrers: %1. Sie bleiben erhalten und werden danach als „%2“ angezeigt.</source>
        <translation>Stored fastest laps of this driver: %1. They are kept and will then be shown as “%2”.</translation>
    </message>
    <message>
        <source>Gespeicherte Bestzeiten dieser Fahrer: %1. Sie bleiben erhalten und werden danach als „%2“ angezeigt.</source>
        <translation>Stored fastest laps of these drivers: %1. They are kept and will then be shown as “%2”.</translation>
    </message>
</context>
</TS>
