<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CKovexRaceSettings</name>
    <message>
        <source>Einige Werte der Datei %1 sind nicht lesbar, für sie gelten die Standardwerte: %2</source>
        <translation>Some values of the file %1 cannot be read; their defaults apply: %2</translation>
    </message>
</context>
<context>
    <name>IniVariantCheck</name>
    <message numerus="yes">
        <source>%1 und %n weitere</source>
        <translation>
            <numerusform>%1 and %n other</numerusform>
            <numerusform>%1 and %n others</numerusform>
        </translation>
    </message>
</context>
</TS>
