<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CKovexMainDialog</name>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="111"/>
        <source>Vel&apos;s Kurvomat</source>
        <translation>Vel&apos;s lap counter</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="168"/>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="169"/>
        <source>Ein Rennen starten oder anhalten</source>
        <translation>Start or stop a race</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="171"/>
        <location filename="../../src/app/CKovexMainDialogRace.cpp" line="55"/>
        <location filename="../../src/app/CKovexMainDialogRace.cpp" line="93"/>
        <location filename="../../src/app/CKovexMainDialogRace.cpp" line="119"/>
        <source>Rennen &amp;pausieren</source>
        <translation>&amp;Pause race</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="171"/>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="172"/>
        <source>Ein laufendes Rennen pausieren</source>
        <translation>Pause the ongoing race</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="175"/>
        <source>&amp;Wettkampf erstellen</source>
        <translation>&amp;create tournament</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="175"/>
        <source>Ctrl+W</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="176"/>
        <source>Ein Wettkampf Rennen anlegen und konfigurieren</source>
        <translation>create and configure a tournament</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="179"/>
        <source>Ctrl+ALT+S</source>
        <translation>Ctrl+ALT+T</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="180"/>
        <source>Den Wettkampf starten oder anhalten</source>
        <translation>start or stop the tournament</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="183"/>
        <source>Wettkampf speichern</source>
        <translation>save tournament</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="183"/>
        <source>Ctrl+ALT+E</source>
        <translation>Ctrl+ALT+E</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="184"/>
        <source>Den aktuellen Wettkampf abspeichern</source>
        <translation>save the current tournament status</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="188"/>
        <source>Rennen sp&amp;eichern</source>
        <translation>Stor&amp;e race</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="188"/>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="189"/>
        <source>Das abgeschlossene Rennen abspeichern</source>
        <translation>Store the finished race</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="191"/>
        <source>&amp;Zusammenfassung anzeigen</source>
        <translation>Show summar&amp;y</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="191"/>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="192"/>
        <source>Daten des abgeschlossenen Rennens anzeigen</source>
        <translation>Show the data of the last race</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="194"/>
        <source>&amp;Einstellungen</source>
        <translation>Race sett&amp;ings</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="194"/>
        <source>Ctrl+R</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="195"/>
        <source>Einstellungen für ein Rennen vornehmen</source>
        <translation>Configure settings for a race</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="197"/>
        <source>&amp;Grundeinstellungen</source>
        <translation>Settin&amp;gs</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="197"/>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="198"/>
        <source>Grundeinstellungen vornehmen</source>
        <translation>Configure program settings</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="200"/>
        <source>&amp;Anzeige schnellste Runden</source>
        <translation>Show &amp;fastest laps</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="200"/>
        <source>Ctrl+A</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="201"/>
        <source>Anschauen von schnellsten Runden</source>
        <translation>Show a dialog with the fastest lap times stored</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="203"/>
        <source>Simulator Modus</source>
        <translation>Simulator mo&amp;de</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="203"/>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="204"/>
        <source>Schaltet den Simulator Modus an/aus</source>
        <translation>Switch the emulator mode on and off</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="207"/>
        <source>Client &amp;herunterfahren</source>
        <translation>S&amp;hutdown client</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="207"/>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="208"/>
        <source>Über Netzwerk verbundenen Anzeige Client herunterfahren</source>
        <translation>Shut down the display clients connected to this host via network</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="211"/>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="211"/>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="211"/>
        <source>Kurvomat beenden</source>
        <translation>Exit this lap counter program</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="213"/>
        <source>&amp;Über</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="213"/>
        <source>Ctrl+U</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="213"/>
        <source>Infos über diesen Kurvomat</source>
        <translation>Show about dialog for this program</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="225"/>
        <source>Spur &amp;%1</source>
        <translation>Slot &amp;%1</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="227"/>
        <source>Spannungsversorgung Spur %1 schalten</source>
        <translation>Switch power supply for slot %1</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="231"/>
        <source>Alle Spuren an</source>
        <translation>All slots on</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="232"/>
        <source>Spannungsversorgung alle Spuren an</source>
        <translation>Power supply for all slots on</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="235"/>
        <source>Alle Spuren aus</source>
        <translation>All slots off</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="236"/>
        <source>Spannungsversorgung alle Spuren aus</source>
        <translation>Power supply for all slots off</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="250"/>
        <source>&amp;Rennen</source>
        <translation>&amp;Race</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="255"/>
        <source>&amp;Wettkampf</source>
        <translation>&amp;Tournament</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="261"/>
        <source>Spurstr&amp;om</source>
        <translation>Slo&amp;t power</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="269"/>
        <source>&amp;Programm</source>
        <translation>&amp;Program</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialog.cpp" line="277"/>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogRace.cpp" line="51"/>
        <source>Rennen beenden</source>
        <translation>stop race</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogRace.cpp" line="82"/>
        <source>Wettkampf anhalten</source>
        <translation>stop tournament</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogRace.cpp" line="90"/>
        <source>Rennen &amp;starten</source>
        <translation>&amp;start race</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogRace.cpp" line="94"/>
        <source>Wettkampf starten</source>
        <translation>start tournament</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogRace.cpp" line="113"/>
        <source>&amp;Pausiertes Rennen fortsetzen</source>
        <translation>Continue &amp;paused race</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogRace.cpp" line="206"/>
        <source>Programm beenden?</source>
        <translation>Exit program?</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogRace.cpp" line="207"/>
        <source>Sind Sie sicher, dass Sie das Programm beenden möchten?</source>
        <translation>Are you sure that you want to exit the program?</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogRace.cpp" line="293"/>
        <source>Spur &amp;%1 %2</source>
        <translation>Switch slot &amp;%1 %2</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogRace.cpp" line="295"/>
        <source>ausschalten</source>
        <translation>off</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogRace.cpp" line="295"/>
        <source>einschalten</source>
        <translation>on</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogRace.cpp" line="483"/>
        <source>Training beendet</source>
        <translation>Training finished</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogRace.cpp" line="483"/>
        <location filename="../../src/app/CKovexMainDialogRace.cpp" line="487"/>
        <source>Rennen abbrechen</source>
        <translation>abort race</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogRace.cpp" line="484"/>
        <source>Der Trainingslauf ist beendet. Möchtest Du ihn wiederholen oder mit dem Rennen fortfahren?</source>
        <translation>The training is finished. Do you want to repeat the training or do you want to continue with the race?</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogRace.cpp" line="487"/>
        <source>Qualifying beendet</source>
        <translation>Qualifying finished</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogRace.cpp" line="488"/>
        <source>Das Qualifying ist beendet. Möchtest Du es wiederholen oder mit dem Rennen fortfahren?</source>
        <translation>The qualifying is finished. Do you want to repeat the qualifying or do you want to continue with the race?</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogRace.cpp" line="491"/>
        <source>Rennen beendet</source>
        <translation>Race finished</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogRace.cpp" line="492"/>
        <source>Das Rennen ist beendet. Möchtest Du es wiederholen?</source>
        <translation>The race is finished. Do you want to repeat it?</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogRace.cpp" line="496"/>
        <source>Fortfahren</source>
        <translation>Continue</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogRace.cpp" line="496"/>
        <source>Wiederholen</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogSettings.cpp" line="149"/>
        <source>Rennen speichern als ...</source>
        <translation>Save race as ...</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogSettings.cpp" line="150"/>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV-File (*.csv)</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogSettings.cpp" line="164"/>
        <source>Bedienungsanleitung.pdf</source>
        <translation>UserManual.pdf</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogSettings.cpp" line="167"/>
        <source>&lt;h1&gt;Über den Kurvomat&lt;/h1&gt;&lt;hr&gt;</source>
        <translation>&lt;h1&gt;About this lap counter&lt;/h1&gt;&lt;hr&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogSettings.cpp" line="168"/>
        <source>&lt;p&gt;&lt;b&gt;Version:&lt;/b&gt; %1&lt;br&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Version:&lt;/b&gt; %1&lt;br&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogSettings.cpp" line="169"/>
        <source>&lt;b&gt;Autor:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Author:&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogSettings.cpp" line="172"/>
        <source>&lt;b&gt;Weitere Informationen:&lt;/b&gt; %1&lt;/p&gt;</source>
        <translation>&lt;b&gt;More information:&lt;/b&gt; %1&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogSettings.cpp" line="175"/>
        <source>&lt;p&gt;Eine ausführliche Bedienungsanleitung finden Sie in der Datei &lt;a href=&quot;%1&quot; style=&quot;color: #FF9933&quot;&gt;Bedienungsanleitung.pdf&lt;/a&gt;, welche diesem Programm beiliegt&lt;/p&gt;</source>
        <translation>&lt;p&gt;A comprehensive manual can be found in the file &lt;a href=&quot;%1&quot; style=&quot;color: #FF9933&quot;&gt;UserManual.pdf&lt;/a&gt; which should come with this program.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogSettings.cpp" line="181"/>
        <source>&lt;p&gt;Die Bedienungsanleitung (%1) liegt diesem Programm nicht bei.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The user manual (%1) does not come with this program.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogSettings.cpp" line="182"/>
        <source>&lt;p&gt;Diese Software basiert auf dem Qt Framework in der Version %1. Nähere Informationen dazu finden Sie unter %2. Die Qt Bibliotheken werden auf Basis der %3 verwendet.&lt;/p&gt;</source>
        <translation>&lt;p&gt;This software is based on the Qt framework version %1. Please find further information at %2. The Qt libraries are used based on the %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogSettings.cpp" line="188"/>
        <source>LGPL Lizenz</source>
        <translation>LGPL licence</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogSettings.cpp" line="189"/>
        <source>&lt;p&gt;Zur QR Code Erstellung und Erkennung wird die Bibliothek zxing-cpp verwendet. Diese steht unter der %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;For generating and reading QR codes the library zxing-cpp is used. It is available under the %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogSettings.cpp" line="192"/>
        <source>Apache Lizenz</source>
        <translation>Apache licence</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogSettings.cpp" line="193"/>
        <source>&lt;p&gt;Die Anbindung der Rennbahn-Hardware (Parallelport, IO-Warrior, Carrera Control Unit, RaceControl, Light &amp;amp; Time) ist eine eigene Umsetzung dieses Programms.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The raceway hardware (parallel port, IO-Warrior, Carrera Control Unit, RaceControl, Light &amp;amp; Time) is driven by this program&apos;s own code.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogSettings.cpp" line="202"/>
        <source>Über den Kurvomat</source>
        <translation>About this lap counter</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogSettings.cpp" line="214"/>
        <source>Bedienungsanleitung</source>
        <translation>User manual</translation>
    </message>
    <message>
        <location filename="../../src/app/CKovexMainDialogSettings.cpp" line="215"/>
        <source>Die Datei %1 wurde nicht gefunden.</source>
        <translation>The file %1 was not found.</translation>
    </message>
</context>
</TS>
