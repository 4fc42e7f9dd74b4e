<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CInfoFrame</name>
    <message>
        <location filename="../../src/app/CInfoFrame.cpp" line="13"/>
        <source> Renninformationen </source>
        <translation>Race information</translation>
    </message>
    <message>
        <location filename="../../src/app/CInfoFrame.cpp" line="27"/>
        <source>Rennstrecke: </source>
        <translation>Raceway: </translation>
    </message>
    <message>
        <location filename="../../src/app/CInfoFrame.cpp" line="28"/>
        <source>Startbedingung: </source>
        <translation>Start condition: </translation>
    </message>
    <message>
        <location filename="../../src/app/CInfoFrame.cpp" line="29"/>
        <source>Endebedingung: </source>
        <translation>End condition: </translation>
    </message>
    <message>
        <location filename="../../src/app/CInfoFrame.cpp" line="30"/>
        <source>Siegbedingung: </source>
        <translation>Winning condition: </translation>
    </message>
    <message>
        <location filename="../../src/app/CInfoFrame.cpp" line="31"/>
        <source>Renndauer: </source>
        <translation>Duration: </translation>
    </message>
    <message>
        <location filename="../../src/app/CInfoFrame.cpp" line="96"/>
        <source>fliegender Start</source>
        <translation>running start</translation>
    </message>
    <message>
        <location filename="../../src/app/CInfoFrame.cpp" line="98"/>
        <source>Start in </source>
        <translation>start in </translation>
    </message>
    <message>
        <location filename="../../src/app/CInfoFrame.cpp" line="99"/>
        <source> Minuten</source>
        <translation> minutes</translation>
    </message>
    <message>
        <location filename="../../src/app/CInfoFrame.cpp" line="101"/>
        <location filename="../../src/app/CInfoFrame.cpp" line="115"/>
        <location filename="../../src/app/CInfoFrame.cpp" line="137"/>
        <source>Unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <location filename="../../src/app/CInfoFrame.cpp" line="109"/>
        <source>keine Endebedingung</source>
        <translation>no end condition</translation>
    </message>
    <message>
        <location filename="../../src/app/CInfoFrame.cpp" line="111"/>
        <source>Zeitlimit </source>
        <translation>Timelimit </translation>
    </message>
    <message>
        <location filename="../../src/app/CInfoFrame.cpp" line="113"/>
        <source>Ende nach </source>
        <translation>End after </translation>
    </message>
    <message>
        <location filename="../../src/app/CInfoFrame.cpp" line="113"/>
        <source> Runden</source>
        <translation> laps</translation>
    </message>
    <message>
        <location filename="../../src/app/CInfoFrame.cpp" line="123"/>
        <source>Keine Siegbedingung</source>
        <translation>No winning condition</translation>
    </message>
    <message>
        <location filename="../../src/app/CInfoFrame.cpp" line="125"/>
        <source>die meisten Runden</source>
        <translation>most laps driven</translation>
    </message>
    <message>
        <location filename="../../src/app/CInfoFrame.cpp" line="127"/>
        <source>die schnellste Runde</source>
        <translation>fastest laptime</translation>
    </message>
    <message>
        <location filename="../../src/app/CInfoFrame.cpp" line="129"/>
        <source>die beste Durchschnittszeit</source>
        <translation>fastest average laptime</translation>
    </message>
    <message>
        <location filename="../../src/app/CInfoFrame.cpp" line="131"/>
        <source>die Zielzeit möglichst genau erreicht</source>
        <translation>closest to the target time</translation>
    </message>
    <message>
        <location filename="../../src/app/CInfoFrame.cpp" line="133"/>
        <source>die Durchschnittszeit möglichst nahe an Zielzeit</source>
        <translation>average laptime closest to the target time</translation>
    </message>
    <message>
        <location filename="../../src/app/CInfoFrame.cpp" line="135"/>
        <source>die konsistentesten Rundenzeiten</source>
        <translation>most consistent laptimes</translation>
    </message>
</context>
<context>
    <name>CTrackDisplay</name>
    <message>
        <location filename="../../src/app/CTrackDisplay.cpp" line="50"/>
        <location filename="../../src/app/CTrackDisplay.cpp" line="165"/>
        <location filename="../../src/app/CTrackDisplay.cpp" line="328"/>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplay.cpp" line="151"/>
        <source>warten</source>
        <translation>wait</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplay.cpp" line="153"/>
        <source>starten</source>
        <translation>go</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplay.cpp" line="155"/>
        <source>läuft</source>
        <translation>running</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplay.cpp" line="157"/>
        <source>frühstart</source>
        <translation>early start</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplay.cpp" line="159"/>
        <source>beendet</source>
        <translation>ended</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplay.cpp" line="161"/>
        <source>sieger</source>
        <translation>winner</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplay.cpp" line="163"/>
        <source>pause</source>
        <translation>pause</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplay.cpp" line="296"/>
        <source>INT1</source>
        <translation>INT1</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplay.cpp" line="296"/>
        <source>SEC1</source>
        <translation>SEC1</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplay.cpp" line="297"/>
        <source>INT2</source>
        <translation>INT2</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplay.cpp" line="297"/>
        <source>SEC2</source>
        <translation>SEC2</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplay.cpp" line="298"/>
        <source>INT3</source>
        <translation>INT3</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplay.cpp" line="298"/>
        <source>SEC3</source>
        <translation>SEC3</translation>
    </message>
</context>
<context>
    <name>CTrackDisplayClassic</name>
    <message>
        <location filename="../../src/app/CTrackDisplayClassic.cpp" line="42"/>
        <location filename="../../src/app/CTrackDisplayClassic.cpp" line="74"/>
        <source>FUEL</source>
        <translation>FUEL</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplayClassic.cpp" line="61"/>
        <source>SLOT</source>
        <translation>SLOT</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplayClassic.cpp" line="62"/>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplayClassic.cpp" line="65"/>
        <source>LAST</source>
        <translation>LAST</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplayClassic.cpp" line="66"/>
        <source>FAST</source>
        <translation>FAST</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplayClassic.cpp" line="68"/>
        <source>AVER</source>
        <translation>AVER</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplayClassic.cpp" line="73"/>
        <source>SPEED</source>
        <translation>SPEED</translation>
    </message>
</context>
<context>
    <name>CTrackDisplayTableRow</name>
    <message>
        <location filename="../../src/app/CTrackDisplayTableRow.cpp" line="64"/>
        <source>SLOT</source>
        <translation>SLOT</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplayTableRow.cpp" line="65"/>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplayTableRow.cpp" line="66"/>
        <source>LAP</source>
        <translation>LAP</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplayTableRow.cpp" line="68"/>
        <source>LAST</source>
        <translation>LAST</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplayTableRow.cpp" line="69"/>
        <source>FAST</source>
        <translation>FAST</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplayTableRow.cpp" line="71"/>
        <source>AVER</source>
        <translation>AVER</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplayTableRow.cpp" line="73"/>
        <source>SPEED</source>
        <translation>SPEED</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplayTableRow.cpp" line="74"/>
        <source>FUEL</source>
        <translation>FUEL</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplayTableRow.cpp" line="75"/>
        <source>DRIVER</source>
        <translation>DRIVER</translation>
    </message>
    <message>
        <location filename="../../src/app/CTrackDisplayTableRow.cpp" line="76"/>
        <source>CAR</source>
        <translation>CAR</translation>
    </message>
</context>
</TS>
