<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CPortOutputWidget</name>
    <message>
        <source>invers</source>
        <translation>invert</translation>
    </message>
</context>
<context>
    <name>CPortStatusWidget</name>
    <message>
        <source>Ermitteln</source>
        <translation>Detect</translation>
    </message>
</context>
<context>
    <name>CRacewayWizard</name>
    <message>
        <source>Rennstrecken Wizard</source>
        <translation>Raceway wizard</translation>
    </message>
    <message>
        <source>Für diesen Sensor ist kein Pin gewählt.</source>
        <translation>No pin is chosen for this sensor.</translation>
    </message>
    <message>
        <source>Der Zustand wurde nicht mit "Ermitteln" bestimmt.</source>
        <translation>The state was not determined with "Detect".</translation>
    </message>
    <message>
        <source>Der Zustand gleicht dem Zustand "offen": der Sensor wäre nie aktiv.</source>
        <translation>The state equals the "open" state: the sensor would never be active.</translation>
    </message>
    <message>
        <source>Derselbe Pin ist schon einem anderen Sensor zugeordnet.</source>
        <translation>The same pin is already assigned to another sensor.</translation>
    </message>
    <message>
        <source>Derselbe Zustand ist schon für einen anderen Sensor ermittelt.</source>
        <translation>The same state was already detected for another sensor.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Ein falsch zugeordneter Sensor zählt Runden auf der falschen Spur. Trotzdem fortfahren?</source>
        <translation>&lt;br&gt;&lt;br&gt;A wrongly assigned sensor counts laps on the wrong lane. Continue anyway?</translation>
    </message>
</context>
<context>
    <name>CRwWizardAvailableFeaturesPage</name>
    <message>
        <source>&lt;b&gt;Zusatzfunktionen&lt;/b&gt;</source>
        <translation>&lt;b&gt;Additional features&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Bitte auswählen welche Zusatzfunktionen an der Bahn vorhanden sind und angesteuert werden sollen.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Please select the additional features that your raceway has and that shall be controlled.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Chaostaste vorhanden</source>
        <translation>Chaos button available</translation>
    </message>
    <message>
        <source>Externes Signal für Chaosphase vorhanden</source>
        <translation>External signal for chaos phase available</translation>
    </message>
    <message>
        <source>Externes Signal für Rennende vorhanden</source>
        <translation>External signal for race end available</translation>
    </message>
    <message>
        <source>Bahnstromabschaltung vorhanden</source>
        <translation>Track power switching available</translation>
    </message>
    <message>
        <source>Externe Startampel vorhanden</source>
        <translation>External start lights available</translation>
    </message>
    <message>
        <source>Separate Start- und Zielsensoren (z.B. Dragstrip oder Bergrennstrecke)</source>
        <translation>Separate start and finish sensors (e.g. drag strip or hill climb)</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Die ganze Bahn wird als ein Sektor betrachtet der zwischen Start und Ziel liegt.</source>
        <translation>The whole track is one sector between start and finish.</translation>
    </message>
    <message>
        <source>Ein Sektorsensor (zwei Sektoren)</source>
        <translation>One sector sensor (two sectors)</translation>
    </message>
    <message>
        <source>Die Bahn ist in zwei Sektoren unterteilt.&lt;br&gt;Sektor 1: Start -&gt; Sektorsensor&lt;br&gt;Sektor 2: Sektorsensor -&gt; Ziel</source>
        <translation>The track is divided into two sectors.&lt;br&gt;Sector 1: start -&gt; sector sensor&lt;br&gt;Sector 2: sector sensor -&gt; finish</translation>
    </message>
    <message>
        <source>Zwei Sektorsensoren (drei Sektoren)</source>
        <translation>Two sector sensors (three sectors)</translation>
    </message>
    <message>
        <source>Die Bahn ist in drei Sektoren unterteilt.&lt;br&gt;Sektor 1: Start -&gt; Sektorsensor 1&lt;br&gt;Sektor 2: Sektorsensor 1 -&gt; Sektorsensor 2&lt;br&gt;Sektor 3: Sektorsensor 2 -&gt; Ziel</source>
        <translation>The track is divided into three sectors.&lt;br&gt;Sector 1: start -&gt; sector sensor 1&lt;br&gt;Sector 2: sector sensor 1 -&gt; sector sensor 2&lt;br&gt;Sector 3: sector sensor 2 -&gt; finish</translation>
    </message>
    <message>
        <source>ein Tanksensor</source>
        <translation>one fuel sensor</translation>
    </message>
    <message>
        <source>Zone mit Start/Ziel als Beginsensor und Endesensor</source>
        <translation>Zone with start/finish as begin sensor and an end sensor</translation>
    </message>
    <message>
        <source>Zone mit Beginsensor und Start/Ziel als Endesensor</source>
        <translation>Zone with a begin sensor and start/finish as end sensor</translation>
    </message>
    <message>
        <source>Zone mit Begin- und Endesensor</source>
        <translation>Zone with begin and end sensor</translation>
    </message>
    <message>
        <source>Die Bahn hat keine separaten Sensoren für die Tankfunktion.&lt;BR&gt; In diesem Fall kann die Tankfunktion nur mit dem Start/Ziel Sensor genutzt werden.</source>
        <translation>The raceway has no separate sensors for refuelling.&lt;BR&gt; Refuelling can then only use the start/finish sensor.</translation>
    </message>
    <message>
        <source>Die Bahn besitzt einen separaten Tanksensor je Spur.&lt;BR&gt; Solange der Sensor aktiv ist wird getankt. Wird der Sensor inaktiv endet der Tankvorgang.</source>
        <translation>The raceway has a separate fuel sensor per lane.&lt;BR&gt; The car refuels while the sensor is active and stops when it becomes inactive.</translation>
    </message>
    <message>
        <source>Jede Spur hat eine Tankzone nach dem Start/Ziel Sensor.&lt;BR&gt; Der Tankvorgang startet wenn der Start/Ziel Sensor detektiert wurde und endet, wenn der Endesensor detektiert wurde.</source>
        <translation>Each lane has a fuel zone after the start/finish sensor.&lt;BR&gt; Refuelling starts when the start/finish sensor is detected and ends when the end sensor is detected.</translation>
    </message>
    <message>
        <source>Jede Spur hat eine Tankzone vor dem Start/Ziel Sensor.&lt;BR&gt; Der Tankvorgang startet wenn der Beginsensor detektiert wurde und endet, wenn der Start/Ziel Sensor detektiert wurde.</source>
        <translation>Each lane has a fuel zone before the start/finish sensor.&lt;BR&gt; Refuelling starts when the begin sensor is detected and ends when the start/finish sensor is detected.</translation>
    </message>
    <message>
        <source>Jede Spur hat eine Tankzone mit separaten Sensoren für den Begin und das Ende der Zone.&lt;BR&gt; Der Tankvorgang startet wenn der Beginsensor detektiert wurde und endet, wenn der Endesensor detektiert wurde.</source>
        <translation>Each lane has a fuel zone with separate sensors for its begin and its end.&lt;BR&gt; Refuelling starts when the begin sensor is detected and ends when the end sensor is detected.</translation>
    </message>
    <message>
        <source>Sektorensensoren je Spur:</source>
        <translation>Sector sensors per lane:</translation>
    </message>
    <message>
        <source>Tanksensoren je Spur:</source>
        <translation>Fuel sensors per lane:</translation>
    </message>
</context>
<context>
    <name>CRwWizardChaosButtonPage</name>
    <message>
        <source>&lt;b&gt;Zustand "Chaostaste gedrückt" eingeben&lt;/b&gt;</source>
        <translation>&lt;b&gt;Configure "chaos button pressed" state&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte halten Sie jetzt die Chaostaste gedrückt und drücken Sie die Schaltfläche "Ermitteln".</source>
        <translation>Please hold the chaos button pressed now and press the button "Detect".</translation>
    </message>
    <message>
        <source>Zustand "Chaostaste gedrückt":</source>
        <translation>State "chaos button pressed":</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem Light &amp; Time AT2560 an dem die Chaostaste angeschlossen ist.</source>
        <translation>Please select the input of your Light &amp; Time AT2560 that the chaos button is connected to.</translation>
    </message>
    <message>
        <source>Pin für Chaostaste:</source>
        <translation>Pin of the chaos button:</translation>
    </message>
</context>
<context>
    <name>CRwWizardChaosPhaseOutputPage</name>
    <message>
        <source>&lt;b&gt;Portpin für "Signal während Chaosphase" angeben&lt;/b&gt;</source>
        <translation>&lt;b&gt;Enter the port pin for signal "chaos phase active"&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Anschluß über den eine aktive Chaosphase signalisiert werden soll. </source>
        <translation>Please select the pin that signals an active chaos phase. </translation>
    </message>
    <message>
        <source>Signal(e) während Chaosphase:</source>
        <translation>Signal(s) during chaos phase:</translation>
    </message>
</context>
<context>
    <name>CRwWizardDebounceTimePage</name>
    <message>
        <source>&lt;b&gt;Minimale Rundenzeit angeben&lt;/b&gt;</source>
        <translation>&lt;b&gt;Configure minimum lap time&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Bitte geben Sie die minimal mögliche Rundenzeit in ms an. Rundenzeiten die kleiner sind werden als Fehlmessung interpretiert und verworfen.&lt;/p&gt;&lt;p&gt;Der Wert sollte deutlich unter der bisherigen schnellsten Runde mit dem schnellsten Fahrzeug gewählt werden. Sind z.B. bisher bestenfalls Zeiten knapp über 6s gefahren worden, wären 5000ms ein guter Wert.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Please enter the shortest possible lap time in ms. Shorter lap times are taken as false readings and dropped.&lt;/p&gt;&lt;p&gt;Choose a value well below the fastest lap so far with the fastest car. If, for example, the best times so far were just over 6 s, 5000 ms would be a good value.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Minimale gültige Rundenzeit:</source>
        <translation>Minimum valid lap time:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>CRwWizardEndSensorPage</name>
    <message>
        <source>&lt;b&gt;Rundenende Sensor Spur %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Lap end sensor lane %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte aktivieren Sie jetzt den Sensor der das Rundenende für die Spur %1 erkennen soll und drücken Sie die Schaltfläche "Ermitteln".</source>
        <translation>Please activate the sensor that detects the end of a lap on lane %1 now and press the button "Detect".</translation>
    </message>
    <message>
        <source>Zustand "Rundenende Spur %1 aktiviert":</source>
        <translation>State "lap end lane %1 activated":</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem Light &amp; Time AT2560 der das Rundenende für die Spur %1 erkennen soll.</source>
        <translation>Please select the input of your Light &amp; Time AT2560 that detects the end of a lap on lane %1.</translation>
    </message>
    <message>
        <source>Pin für Rundenende Spur %1:</source>
        <translation>Pin of lap end lane %1:</translation>
    </message>
</context>
<context>
    <name>CRwWizardFinishPage</name>
    <message>
        <source>&lt;b&gt;Fertigstellen&lt;/b&gt;</source>
        <translation>&lt;b&gt;Finish&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Sie haben nun alle erforderlichen Daten zum erstellen einer neuen Rennstrecke eingegeben. Drücken Sie jetzt "Fertigstellen" um die Rennstrecke mit den von Ihnen gemachten Einstellungen zu speichern.</source>
        <translation>You have now entered all the data the raceway needs. Press "Finish" to store the raceway with your settings.</translation>
    </message>
</context>
<context>
    <name>CRwWizardFuelFinishedSensorPage</name>
    <message>
        <source>&lt;b&gt;Endesensor Tankzone Spur %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Fuel zone end sensor lane %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte aktivieren Sie jetzt den Sensor der das Ende der Tankzone für die Spur %1 darstellt und drücken Sie die Schaltfläche "Ermitteln".</source>
        <translation>Please activate the sensor at the end of the fuel zone of lane %1 now and press the button "Detect".</translation>
    </message>
    <message>
        <source>Zustand "Ende Tankzone Spur %1 aktiviert":</source>
        <translation>State "end of fuel zone lane %1 activated":</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem Light &amp; Time AT2560 der das Ende der Tankzone für die Spur %1 detektiert.</source>
        <translation>Please select the input of your Light &amp; Time AT2560 that detects the end of the fuel zone of lane %1.</translation>
    </message>
    <message>
        <source>Pin für Ende Tankzone Spur %1:</source>
        <translation>Pin of fuel zone end lane %1:</translation>
    </message>
</context>
<context>
    <name>CRwWizardFuelSensorPage</name>
    <message>
        <source>&lt;b&gt;Tanksensor Spur %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Fuel sensor lane %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte aktivieren Sie jetzt den Tanksensor für die Spur %1 und drücken Sie die Schaltfläche "Ermitteln".</source>
        <translation>Please activate the fuel sensor of lane %1 now and press the button "Detect".</translation>
    </message>
    <message>
        <source>Zustand "Tanksensor Spur %1 aktiviert":</source>
        <translation>State "fuel sensor lane %1 activated":</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem Light &amp; Time AT2560 an dem der Tanksensor für Spur %1 angeschlossen ist.</source>
        <translation>Please select the input of your Light &amp; Time AT2560 that the fuel sensor of lane %1 is connected to.</translation>
    </message>
    <message>
        <source>Pin für Tanksensor Spur %1:</source>
        <translation>Pin of fuel sensor lane %1:</translation>
    </message>
</context>
<context>
    <name>CRwWizardIoInterfacePage</name>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hardware Interface konfigurieren&lt;/b&gt;</source>
        <translation>&lt;b&gt;Configure hardware interface&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte wählen Sie die Hardware Schnittstelle über welche Ihre Bahn mit dem Computer verbunden ist und geben Sie ggf. die notwendigen Konfigurationsdaten an.</source>
        <translation>Please select the hardware interface that you use to connect your raceway to your computer and configure it.</translation>
    </message>
    <message>
        <source>Parallel Port</source>
        <translation>Parallel Port</translation>
    </message>
    <message>
        <source>IO-Warrior24</source>
        <translation>IO-Warrior24</translation>
    </message>
    <message>
        <source>IO-Warrior40</source>
        <translation>IO-Warrior40</translation>
    </message>
    <message>
        <source>Carrera CU</source>
        <translation>Carrera CU</translation>
    </message>
    <message>
        <source>IO-Warrior56</source>
        <translation>IO-Warrior56</translation>
    </message>
    <message>
        <source>IO-Warrior28</source>
        <translation>IO-Warrior28</translation>
    </message>
    <message>
        <source>IO-Warrior100</source>
        <translation>IO-Warrior100</translation>
    </message>
    <message>
        <source>L&amp;T AT2560</source>
        <translation>L&amp;T AT2560</translation>
    </message>
    <message>
        <source>RaceControl</source>
        <translation>RaceControl</translation>
    </message>
    <message>
        <source>Es werden bis zu vier RaceControl Geräte unterstützt. &lt;br&gt;Bitte wählen Sie die seriellen Schnittstellen für Ihre RaceControl &lt;br&gt;Hardware. Starten Sie mit dem ersten Gerät. Für die nicht &lt;br&gt;vorhandenen Geräte wählen Sie bitte "---" aus.</source>
        <translation>Up to four RaceControl devices are supported. &lt;br&gt;Please select the serial ports of your RaceControl &lt;br&gt;hardware, starting with the first device. For devices &lt;br&gt;you do not have, select "---".</translation>
    </message>
    <message>
        <source>Zur Verbindung mit einer Carrera Control Unit wird ein&lt;br&gt;Datenkabel benötigt, welches die Verbindung mittels&lt;br&gt;serieller Schnittstelle herstellt.</source>
        <translation>A Carrera Control Unit is connected with a&lt;br&gt;data cable that makes the connection through&lt;br&gt;a serial port.</translation>
    </message>
    <message>
        <source>Serielle Schnittstelle</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>Die Light &amp; Time AT2560 Hardware wird&lt;br&gt;über eine virtuelle serielle Schnittstelle&lt;br&gt;verbunden.</source>
        <translation>The Light &amp; Time AT2560 hardware is&lt;br&gt;connected through a virtual serial&lt;br&gt;port.</translation>
    </message>
    <message>
        <source>Hardware Schnittstelle:</source>
        <translation>Hardware interface:</translation>
    </message>
    <message>
        <source>Port Adresse:</source>
        <translation>Port address:</translation>
    </message>
    <message>
        <source>0x378</source>
        <translation>0x378</translation>
    </message>
    <message>
        <source>Data Register</source>
        <translation>data register</translation>
    </message>
    <message>
        <source>Status Register</source>
        <translation>status register</translation>
    </message>
    <message>
        <source>Control Register</source>
        <translation>control register</translation>
    </message>
    <message>
        <source>Register für Sensoren:</source>
        <translation>Register for sensors:</translation>
    </message>
    <message>
        <source>Register für Ausgänge:</source>
        <translation>Register for outputs:</translation>
    </message>
    <message>
        <source>Die Port Adresse finden Sie über den Gerätemanager im Reiter Ressourcen in den Eigenschaften des Parallel Ports. &lt;br&gt;Der Parallel Port wird über drei Register angesteuert. Alle relevanten Port Pins sind in diesen drei Registern repräsentiert. Die Zuordnung ist folgende:&lt;ul&gt;&lt;li&gt;Data Register - Pin 2 bis Pin 9&lt;/li&gt;&lt;li&gt;Status Register - Pin 10 bis Pin 13 und Pin 15&lt;/li&gt;&lt;li&gt;Control Register - Pins 1, 14, 16 und 17&lt;/li&gt;&lt;/ul&gt;Die Ausgabe von Signalen (z.B. Ampel Ansteuerung) erfolgt grundsätzlich über das Data Register.</source>
        <translation>The port address is shown by the device manager on the resources tab of the parallel port's properties. &lt;br&gt;The parallel port is driven through three registers, which hold all its relevant pins:&lt;ul&gt;&lt;li&gt;data register - pin 2 to pin 9&lt;/li&gt;&lt;li&gt;status register - pin 10 to pin 13 and pin 15&lt;/li&gt;&lt;li&gt;control register - pins 1, 14, 16 and 17&lt;/li&gt;&lt;/ul&gt;Signals (for example start lights) are always put out through the data register.</translation>
    </message>
    <message>
        <source>RaceControl %1</source>
        <translation>RaceControl %1</translation>
    </message>
    <message>
        <source>Anschluss: </source>
        <translation>Port: </translation>
    </message>
    <message>
        <source>Empfindlichkeit: </source>
        <translation>Sensitivity: </translation>
    </message>
    <message>
        <source>Verzögerung: </source>
        <translation>Delay: </translation>
    </message>
    <message>
        <source>Nachlauf: </source>
        <translation>Post delay: </translation>
    </message>
    <message>
        <source>Sensoren 1 und 2 vertauschen</source>
        <translation>Swap sensors 1 and 2</translation>
    </message>
    <message>
        <source>Sensoren 3 und 4 vertauschen</source>
        <translation>Swap sensors 3 and 4</translation>
    </message>
    <message>
        <source>%1 (nicht gefunden)</source>
        <translation>%1 (not found)</translation>
    </message>
</context>
<context>
    <name>CRwWizardLightsPage</name>
    <message>
        <source>&lt;b&gt;Portpins für "Externe Startampel" angeben&lt;/b&gt;</source>
        <translation>&lt;b&gt;Define port pins for "external start lights"&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Bitte wählen Sie die jeweiligen Ausgänge um die Rotlichter und das Grünlicht anzusteuern. Die Rotlichter werden der Reihenfolge nach angesteuert, also Rotlicht 1 zuerst, dann Rotlicht 2 usw.&lt;/p&gt;&lt;p&gt;Bei weniger als 5 Rotlichtern an der externen Startampel müssen die vorderen Rotlichter auf "---" gestellt werden. Also z.B. falls die externe Startampel nur 4 Rotlichter besitzt, muß hier für Rotlicht 1 "---" gewählt werden.&lt;br&gt;Falls kein Grünlicht vorhanden ist, muß dieser ausgang ebenfalls auf "---" konfiguriert werden.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Please select the outputs that drive the red lights and the green light. The red lights are switched on in order: red light 1 first, then red light 2 and so on.&lt;/p&gt;&lt;p&gt;If the external start lights have fewer than 5 red lights, set the first red lights to "---". For example, with only 4 red lights choose "---" for red light 1.&lt;br&gt;If there is no green light, set its output to "---" as well.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rotlicht </source>
        <translation>Red light </translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Grünlicht:</source>
        <translation>Green light:</translation>
    </message>
</context>
<context>
    <name>CRwWizardOpenPage</name>
    <message>
        <source>&lt;b&gt;Zustand "offen" eingeben&lt;/b&gt;</source>
        <translation>&lt;b&gt;Configure "open" state&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte versetzen Sie die Impulsfahrbahn und alle anderen Sensoren (z.B. Chaostaste falls vorhanden) in den Zustand "offen" und drücken Sie die Schaltfläche "Ermitteln".</source>
        <translation>Please bring the lap sensors and all other sensors (for example the chaos button, if there is one) into the "open" state and press the button "Detect".</translation>
    </message>
    <message>
        <source>Zustand "offen":</source>
        <translation>State "open":</translation>
    </message>
</context>
<context>
    <name>CRwWizardPowerOffFeaturePage</name>
    <message>
        <source>&lt;b&gt;Portpin für "Bahnstromabschaltung" angeben&lt;/b&gt;</source>
        <translation>&lt;b&gt;Configure port pin for slot power control&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte wählen Sie für jede Spur den Anschluß über den die Bahnstromabschaltung gesteuert wird.</source>
        <translation>Please select for each lane the pin that switches its track power.</translation>
    </message>
    <message>
        <source>Bahnstromabschaltung für Spur </source>
        <translation>Track power switch for lane </translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>CRwWizardRaceEndOutputPage</name>
    <message>
        <source>&lt;b&gt;Portpin für "Signal bei Rennende" angeben&lt;/b&gt;</source>
        <translation>&lt;b&gt;Port pin to signal "race end"&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Anschluß über den das Ende eines Rennens signalisiert werden soll. Der Anschluss ist immer aktiv wenn kein Rennen läuft.</source>
        <translation>Please select the pin that signals the end of a race. The pin is always active while no race runs.</translation>
    </message>
    <message>
        <source>Signal(e) bei Rennende:</source>
        <translation>Signal(s) at race end:</translation>
    </message>
</context>
<context>
    <name>CRwWizardSector2SensorPage</name>
    <message>
        <source>&lt;b&gt;Sektor zwei Beginnsensor Spur %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sector two begin sensor lane %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte aktivieren Sie jetzt den Sektorsensor der den Beginn des zweiten Sektors für die Spur %1 erkennen soll und drücken Sie die Schaltfläche "Ermitteln".</source>
        <translation>Please activate the sector sensor at the beginning of the second sector of lane %1 now and press the button "Detect".</translation>
    </message>
    <message>
        <source>Zustand "Sektor 2 Beginnsensor Spur %1 aktiviert":</source>
        <translation>State "sector 2 begin sensor lane %1 activated":</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem Light &amp; Time AT2560 für den Sektorsensor der den Beginn des zweiten Sektors für die Spur %1 detektiert.</source>
        <translation>Please select the input of your Light &amp; Time AT2560 for the sector sensor at the beginning of the second sector of lane %1.</translation>
    </message>
    <message>
        <source>Pin für Sektor 2 Beginnsensor Spur %1:</source>
        <translation>Pin of sector 2 begin sensor lane %1:</translation>
    </message>
</context>
<context>
    <name>CRwWizardSector3SensorPage</name>
    <message>
        <source>&lt;b&gt;Sektor drei Beginnsensor Spur %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sector three begin sensor lane %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Bitte aktivieren Sie jetzt den Sektorsensor der den Beginn des dritten Sektors für die Spur %1 erkennen soll und drücken Sie die Schaltfläche "Ermitteln".</source>
        <translation>Please activate the sector sensor at the beginning of the third sector of lane %1 now and press the button "Detect".</translation>
    </message>
    <message>
        <source>Zustand "Sektor 3 Beginnsensor Spur %1 aktiviert":</source>
        <translation>State "sector 3 begin sensor lane %1 activated":</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem Light &amp; Time AT2560 für den Sektorsensor der den Beginn des dritten Sektors für die Spur %1 detektiert.</source>
        <translation>Please select the input of your Light &amp; Time AT2560 for the sector sensor at the beginning of the third sector of lane %1.</translation>
    </message>
    <message>
        <source>Pin für Sektor 3 Beginnsensor Spur %1:</source>
        <translation>Pin of sector 3 begin sensor lane %1:</translation>
    </message>
</context>
<context>
    <name>CRwWizardSlotPage</name>
    <message>
        <source>&lt;b&gt;Einstellungen Spur %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Settings of lane %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Spurlänge in cm:</source>
        <translation>Lane length in cm:</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Bitte aktivieren Sie jetzt die Impulsfahrbahn für die Spur %1 und drücken Sie die Schaltfläche "Ermitteln". Geben Sie bitte auch die Spurlänge in cm an (0 = keine Längenangabe).</source>
        <translation>Please activate the lap sensor of lane %1 now and press the button "Detect". Please also enter the lane length in cm (0 = no length).</translation>
    </message>
    <message>
        <source>Zustand "Spur %1 aktiviert":</source>
        <translation>State "lane %1 activated":</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Eingang an Ihrem Light &amp; Time AT2560 an dem der Sensor für Spur %1 angeschlossen ist. Geben Sie bitte auch die Spurlänge in cm an (0 = keine Längenangabe).</source>
        <translation>Please select the input of your Light &amp; Time AT2560 that the sensor of lane %1 is connected to. Please also enter the lane length in cm (0 = no length).</translation>
    </message>
    <message>
        <source>Pin für Spur %1:</source>
        <translation>Pin of lane %1:</translation>
    </message>
</context>
<context>
    <name>CRwWizardStartPage</name>
    <message>
        <source>&lt;b&gt;Name und Anzahl der Slots&lt;/b&gt;</source>
        <translation>&lt;b&gt;Name and number of slots&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Bitte den Namen der Rennstrecke (maximal 32 Zeichen), die Anzahl der Slots (1-8) und den Maßstab (optional, 0 = kein Maßstab) eingeben.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Please enter the raceway's name (at most 32 characters), the number of slots (1-8) and the scale (optional, 0 = no scale).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Name der Rennstrecke: </source>
        <translation>Name of the raceway: </translation>
    </message>
    <message>
        <source>Anzahl der Slots: </source>
        <translation>Number of slots: </translation>
    </message>
    <message>
        <source>Maßstab (optional): &lt;b&gt;1/&lt;/b&gt;</source>
        <translation>Scale (optional): &lt;b&gt;1/&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ComplexWizard</name>
    <message>
        <source>Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&lt; &amp;Zurück</source>
        <translation>&lt; &amp;Back</translation>
    </message>
    <message>
        <source>Weiter &gt;</source>
        <translation>&amp;Next &gt;</translation>
    </message>
    <message>
        <source>&amp;Fertigstellen</source>
        <translation>&amp;Finish</translation>
    </message>
</context>
</TS>