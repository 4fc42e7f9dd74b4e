<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CRaceSettings</name>
    <message>
        <source>Die Datei %1 ist zu groß für Renneinstellungen.</source>
        <translation>The file %1 is too large for race settings.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 enthält Werte, die in keiner Renneinstellungsdatei stehen (%2), und wird nicht geladen.</source>
        <translation>The file %1 holds values that no race-settings file holds (%2) and is not loaded.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unbekannt</source>
        <translation>Unknown</translation>
    </message>
</context>
</TS>
