<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CRaceStartDlg</name>
    <message>
        <location filename="../../src/app/CRaceNameDialog.cpp" line="42"/>
        <source>Wettkampf Rennen</source>
        <translation>Tournament race</translation>
    </message>
    <message>
        <location filename="../../src/app/CRaceNameDialog.cpp" line="43"/>
        <source>Rennen &amp;Starten</source>
        <translation>&amp;Start race</translation>
    </message>
    <message>
        <location filename="../../src/app/CRaceNameDialog.cpp" line="44"/>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../../src/app/CRaceNameDialog.cpp" line="47"/>
        <source>Name des Rennens: </source>
        <translation>Race name: </translation>
    </message>
    <message>
        <location filename="../../src/app/CRaceNameDialog.cpp" line="50"/>
        <source>Bitte geben Sie einen Namen für das Rennen ein. Das
Rennen wird unter diesem Namen abgespeichert.</source>
        <translation>Please select a name for the race. The race will be stored with that name.</translation>
    </message>
</context>
<context>
    <name>CRaceStoreDlg</name>
    <message>
        <location filename="../../src/app/CRaceStoreDialog.cpp" line="13"/>
        <source>Rennen speichern</source>
        <translation>Save race</translation>
    </message>
    <message>
        <location filename="../../src/app/CRaceStoreDialog.cpp" line="14"/>
        <source>Rennen &amp;speichern</source>
        <translation>&amp;Save race</translation>
    </message>
    <message>
        <location filename="../../src/app/CRaceStoreDialog.cpp" line="15"/>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../../src/app/CRaceStoreDialog.cpp" line="17"/>
        <source>Als CSV Datei Speichern</source>
        <translation>Save as CSV-file</translation>
    </message>
    <message>
        <location filename="../../src/app/CRaceStoreDialog.cpp" line="18"/>
        <source>In Datenbank Speichern</source>
        <translation>Save into database</translation>
    </message>
    <message>
        <location filename="../../src/app/CRaceStoreDialog.cpp" line="20"/>
        <source>Name des Rennens: </source>
        <translation>Race name: </translation>
    </message>
    <message>
        <location filename="../../src/app/CRaceStoreDialog.cpp" line="25"/>
        <source>Bitte geben Sie einen Namen für das Rennen ein. Das
Rennen wird unter diesem Namen abgespeichert.</source>
        <translation>Please select a name for the race. The race will be stored with that name.</translation>
    </message>
    <message>
        <location filename="../../src/app/CRaceStoreDialog.cpp" line="48"/>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRaceSummaryDialog</name>
    <message>
        <location filename="../../src/app/CRaceSummaryDialog.cpp" line="14"/>
        <source>Ergebnisübersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <location filename="../../src/app/CRaceSummaryDialog.cpp" line="23"/>
        <source>Als &amp;CSV-Datei speichern</source>
        <translation>Save as &amp;CSV-file</translation>
    </message>
    <message>
        <location filename="../../src/app/CRaceSummaryDialog.cpp" line="24"/>
        <source>&amp;Schliessen</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>CKovexPortSimulator</name>
    <message>
        <location filename="../../src/app/CKovexPortSimulator.cpp" line="26"/>
        <source>Slot &amp;</source>
        <translation>Slot &amp;</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexPortSimulator.cpp" line="27"/>
        <source>Alle Slots</source>
        <translation>All slots</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexPortSimulator.cpp" line="28"/>
        <source>Sektor2 Slot &amp;</source>
        <translation>Sector 2 slot &amp;</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexPortSimulator.cpp" line="29"/>
        <source>Alle Sektor 2</source>
        <translation>All sector 2</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexPortSimulator.cpp" line="31"/>
        <source>Sektor3 Slot &amp;</source>
        <translation>Sector 3 slot &amp;</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexPortSimulator.cpp" line="32"/>
        <source>Alle Sektor 3</source>
        <translation>All sector 3</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexPortSimulator.cpp" line="34"/>
        <source>Ende Slot &amp;</source>
        <translation>End slot &amp;</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexPortSimulator.cpp" line="35"/>
        <source>Alle Slots Ende</source>
        <translation>All slot end sensors</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexPortSimulator.cpp" line="36"/>
        <source>Tanken &amp;</source>
        <translation>Refuel &amp;</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexPortSimulator.cpp" line="37"/>
        <source>Alle auftanken</source>
        <translation>Refuel all</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexPortSimulator.cpp" line="39"/>
        <source>Tanken Ende &amp;</source>
        <translation>Refuel end &amp;</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexPortSimulator.cpp" line="40"/>
        <source>Alle auftanken beenden</source>
        <translation>End refuel all</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexPortSimulator.cpp" line="68"/>
        <source>Chaostaste</source>
        <translation>Chaosbutton</translation>
    </message>
</context>
<context>
    <name>CTrackSummary</name>
    <message>
        <location filename="../../src/app/CTrackSummary.cpp" line="16"/>
        <source> Spur </source>
        <translation> Slot </translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackSummary.cpp" line="31"/>
        <location filename="../../src/app/CTrackSummary.cpp" line="63"/>
        <source>Fahrer: </source>
        <translation>Driver: </translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackSummary.cpp" line="32"/>
        <location filename="../../src/app/CTrackSummary.cpp" line="68"/>
        <source>Fahrzeug: </source>
        <translation>Car: </translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackSummary.cpp" line="33"/>
        <location filename="../../src/app/CTrackSummary.cpp" line="73"/>
        <source>Durchschnittszeit: </source>
        <translation>Average lap time: </translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackSummary.cpp" line="46"/>
        <source>Spur </source>
        <translation>Slot </translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackSummaryModel.cpp" line="91"/>
        <source>Runde</source>
        <translation>Lap</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackSummaryModel.cpp" line="93"/>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackSummaryModel.cpp" line="95"/>
        <source>Zeit Sektor 1</source>
        <translation>Time sector 1</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackSummaryModel.cpp" line="97"/>
        <source>Zeit Sektor 2</source>
        <translation>Time sector 2</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackSummaryModel.cpp" line="99"/>
        <source>Zeit Sektor 3</source>
        <translation>Time sector 3</translation>
    </message>
</context>
</TS>
