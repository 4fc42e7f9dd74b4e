<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CRacewayTab</name>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Benutzen</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Ben&amp;utzen</source>
        <translation>&amp;Use</translation>
    </message>
    <message>
        <source>Die aktuell ausgewählte Strecke ist mit "x" markiert.</source>
        <translation>The currently selected raceway is marked with "x".</translation>
    </message>
    <message>
        <source>Vorhandene Strecken:</source>
        <translation>Available raceways:</translation>
    </message>
    <message>
        <source>Rennstrecken</source>
        <translation>Raceways</translation>
    </message>
    <message>
        <source>Die Rennstrecke %1 konnte nicht gespeichert werden.</source>
        <translation>The raceway %1 could not be stored.</translation>
    </message>
    <message>
        <source>Die Änderungen an der Rennstrecke %1 konnten nicht gespeichert werden.</source>
        <translation>The changes to the raceway %1 could not be stored.</translation>
    </message>
    <message>
        <source>Rennstrecke löschen</source>
        <translation>Delete raceway</translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie die Rennstrecke %1 löschen möchten?</source>
        <translation>Are you sure that you want to delete the raceway %1?</translation>
    </message>
    <message>
        <source>Die Rennstrecke %1 konnte nicht gelöscht werden.</source>
        <translation>The raceway %1 could not be deleted.</translation>
    </message>
</context>
</TS>