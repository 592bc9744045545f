<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ryx::qt::AgencySelectionWidget</name>
    <message>
        <source>Agencies</source>
        <translation>Agenturen</translation>
    </message>
    <message>
        <source>The agencies the report covers: a click or Space picks the current agency, typing a code finds it</source>
        <translation>Die Agenturen, die der Bericht abdeckt: Ein Klick oder die Leertaste wählt die aktuelle Agentur aus, die Eingabe eines Codes findet sie</translation>
    </message>
    <message>
        <source>Covers every agency, those not in the agency table included</source>
        <translation>Deckt alle Agenturen ab, auch die nicht in der Agenturtabelle enthaltenen</translation>
    </message>
    <message>
        <source>Covers the agencies of the agency table</source>
        <translation>Deckt die Agenturen der Agenturtabelle ab</translation>
    </message>
    <message>
        <source>Clears the agencies picked and both choices (Alt with / on the keypad)</source>
        <translation>Hebt die Auswahl der Agenturen und beider Optionen auf (Alt mit / auf dem Ziffernblock)</translation>
    </message>
    <message>
        <source>Search agencies</source>
        <translation>Agenturen suchen</translation>
    </message>
    <message>
        <source>Shows the agencies whose code or name contains what is typed (Ctrl+F)</source>
        <translation>Zeigt die Agenturen, deren Code oder Name den eingegebenen Text enthält (Strg+F)</translation>
    </message>
    <message>
        <source>How many agencies are picked</source>
        <translation>Anzahl der ausgewählten Agenturen</translation>
    </message>
    <message>
        <source>Picks every agency shown (Ctrl+A in the list)</source>
        <translation>Wählt alle angezeigten Agenturen aus (Strg+A in der Liste)</translation>
    </message>
    <message>
        <source>Unpicks every agency shown (Ctrl+Shift+A in the list)</source>
        <translation>Hebt die Auswahl aller angezeigten Agenturen auf (Strg+Umschalt+A in der Liste)</translation>
    </message>
    <message>
        <source>Shows only the agencies picked</source>
        <translation>Zeigt nur die ausgewählten Agenturen</translation>
    </message>
</context>
<context>
    <name>ryx::qt::ControlHost</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
</context>
<context>
    <name>ryx::qt::CountWords</name>
    <message>
        <source>{picked} of {agencies} picked</source>
        <translation>{picked} von {agencies} gewählt</translation>
    </message>
    <message>
        <source>{shown} shown</source>
        <translation>{shown} gezeigt</translation>
    </message>
    <message>
        <source>not found: {codes}</source>
        <translation>fehlt: {codes}</translation>
    </message>
    <message>
        <source>{codes} and {count} more</source>
        <translation>{codes} und {count} weitere</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Reading agencies… {read}</source>
        <translation>Agenturen werden gelesen… {read}</translation>
    </message>
</context>
<context>
    <name>ryx::qt::DateCalendar</name>
    <message>
        <source>Calendar for the start date</source>
        <translation>Kalender für das Startdatum</translation>
    </message>
    <message>
        <source>Calendar for the end date</source>
        <translation>Kalender für das Enddatum</translation>
    </message>
    <message>
        <source>Picks the first day the report covers</source>
        <translation>Wählt den ersten Tag, den der Bericht abdeckt</translation>
    </message>
    <message>
        <source>Picks the last day the report covers</source>
        <translation>Wählt den letzten Tag, den der Bericht abdeckt</translation>
    </message>
    <message>
        <source>Days of %1 %2</source>
        <translation>Tage im %1 %2</translation>
    </message>
    <message>
        <source>Arrows move by a day or a week, Page Up and Page Down by a month, Home and End to the month&apos;s first and last day; Enter takes the day, Escape closes</source>
        <translation>Pfeiltasten wechseln um einen Tag oder eine Woche, Bild auf und Bild ab um einen Monat, Pos1 und Ende zum ersten und letzten Tag des Monats; Eingabe übernimmt den Tag, Esc schließt</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Shows the month before %1</source>
        <translation>Zeigt den Monat vor %1</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Shows the month after %1</source>
        <translation>Zeigt den Monat nach %1</translation>
    </message>
    <message>
        <source>Month, %1</source>
        <translation>Monat, %1</translation>
    </message>
    <message>
        <source>Chooses the month shown</source>
        <translation>Wählt den angezeigten Monat</translation>
    </message>
    <message>
        <source>Year, %1</source>
        <translation>Jahr, %1</translation>
    </message>
    <message>
        <source>Changes the year shown: type the year and press Enter</source>
        <translation>Ändert das angezeigte Jahr: Jahr eingeben und Eingabe drücken</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>The year to show; Enter shows it</source>
        <translation>Das anzuzeigende Jahr; Eingabe zeigt es an</translation>
    </message>
</context>
<context>
    <name>ryx::qt::DateRangeWidget</name>
    <message>
        <source>Start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>the first day the report covers, as %1; F4 or Alt+Down opens the calendar</source>
        <translation>der erste Tag, den der Bericht abdeckt, im Format %1; F4 oder Alt+Nach-unten öffnet den Kalender</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>the last day the report covers, as %1; F4 or Alt+Down opens the calendar</source>
        <translation>der letzte Tag, den der Bericht abdeckt, im Format %1; F4 oder Alt+Nach-unten öffnet den Kalender</translation>
    </message>
    <message>
        <source>Calendar for the start date</source>
        <translation>Kalender für das Startdatum</translation>
    </message>
    <message>
        <source>Opens a calendar to pick the start date</source>
        <translation>Öffnet einen Kalender zur Auswahl des Startdatums</translation>
    </message>
    <message>
        <source>Calendar for the end date</source>
        <translation>Kalender für das Enddatum</translation>
    </message>
    <message>
        <source>Opens a calendar to pick the end date</source>
        <translation>Öffnet einen Kalender zur Auswahl des Enddatums</translation>
    </message>
</context>
<context>
    <name>ryx::qt::DesignWords</name>
    <message>
        <source>&amp;Agency Selection</source>
        <translation>&amp;Agenturauswahl</translation>
    </message>
    <message>
        <source>Your Agencies</source>
        <translation>Ihre Agenturen</translation>
    </message>
    <message>
        <source>All Agencies</source>
        <translation>Alle Agenturen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suche:</translation>
    </message>
    <message>
        <source>Pick all shown</source>
        <translation>Gezeigte wählen</translation>
    </message>
    <message>
        <source>Unpick all shown</source>
        <translation>Gezeigte weg</translation>
    </message>
    <message>
        <source>Show picked only</source>
        <translation>Nur gewählte zeigen</translation>
    </message>
    <message>
        <source>Shows the agencies whose code or name holds what is typed (Ctrl+F)</source>
        <translation>Zeigt die Agenturen, deren Code oder Name das Eingetippte enthält (Strg+F)</translation>
    </message>
    <message>
        <source>Picks every agency shown (Ctrl+A)</source>
        <translation>Wählt jede gezeigte Agentur (Strg+A)</translation>
    </message>
    <message>
        <source>Unpicks every agency shown (Ctrl+Shift+A)</source>
        <translation>Wählt jede gezeigte Agentur ab (Strg+Umschalt+A)</translation>
    </message>
    <message>
        <source>&amp;Date Range</source>
        <translation>&amp;Datumsbereich</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Leave it Blank for Whole Month</source>
        <translation>Leer lassen für den ganzen Monat</translation>
    </message>
    <message>
        <source>&amp;Types Of Policies To Include</source>
        <translation>Enthaltene Policen&amp;typen</translation>
    </message>
    <message>
        <source>All Policies</source>
        <translation>Alle Policen</translation>
    </message>
    <message>
        <source>&amp;Range of Items</source>
        <translation>Be&amp;reich der Einträge</translation>
    </message>
    <message>
        <source>Leave it Blank for all Items</source>
        <translation>Leer lassen für alle Einträge</translation>
    </message>
    <message>
        <source>PopUp List Button (Alt +P)</source>
        <translation>Schaltfläche der Auswahlliste (Alt+P)</translation>
    </message>
</context>
<context>
    <name>ryx::qt::MenuWords</name>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Dieses Quartal</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Letztes Quartal</translation>
    </message>
    <message>
        <source>This financial year</source>
        <translation>Dieses Geschäftsjahr</translation>
    </message>
    <message>
        <source>Last financial year</source>
        <translation>Letztes Geschäftsjahr</translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation>Jahr bis heute</translation>
    </message>
    <message>
        <source>Financial year to date</source>
        <translation>Geschäftsjahr bis heute</translation>
    </message>
    <message>
        <source>Pick pasted codes</source>
        <translation>Eingefügte Codes auswählen</translation>
    </message>
</context>
<context>
    <name>ryx::qt::PolicyStatusWidget</name>
    <message>
        <source>Policy statuses</source>
        <translation>Policenstatus</translation>
    </message>
    <message>
        <source>The statuses of the policies the report includes: a click or Space picks the current status</source>
        <translation>Die Status der Policen, die der Bericht einschließt: Ein Klick oder die Leertaste wählt den aktuellen Status aus</translation>
    </message>
    <message>
        <source>Includes policies of every status</source>
        <translation>Schließt Policen mit jedem Status ein</translation>
    </message>
</context>
<context>
    <name>ryx::qt::QtListBox</name>
    <message>
        <source>%1 picked</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>%1 not picked</source>
        <translation>%1 nicht ausgewählt</translation>
    </message>
    <message>
        <source> (%1 of %2 picked)</source>
        <translation> (%1 von %2 ausgewählt)</translation>
    </message>
</context>
<context>
    <name>ryx::qt::RangeSelectorWidget</name>
    <message>
        <source>range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Start of %1</source>
        <translation>%1: Anfang</translation>
    </message>
    <message>
        <source>The first item the report covers; blank for no lower limit. F4, Alt+Down or Alt+P offers a list</source>
        <translation>Das erste Element, das der Bericht abdeckt; leer für keine Untergrenze. F4, Alt+Nach-unten oder Alt+P bietet eine Liste an</translation>
    </message>
    <message>
        <source>End of %1</source>
        <translation>%1: Ende</translation>
    </message>
    <message>
        <source>The last item the report covers; blank for no upper limit. F4, Alt+Down or Alt+P offers a list</source>
        <translation>Das letzte Element, das der Bericht abdeckt; leer für keine Obergrenze. F4, Alt+Nach-unten oder Alt+P bietet eine Liste an</translation>
    </message>
    <message>
        <source>List for the %1</source>
        <translation>%1: Liste</translation>
    </message>
    <message>
        <source>Offers a list of items for the box in use (Alt+P, F4 or Alt+Down in a box)</source>
        <translation>Bietet eine Liste von Elementen für das aktive Feld an (Alt+P, F4 oder Alt+Nach-unten in einem Feld)</translation>
    </message>
</context>
<context>
    <name>ryx::qt::RowsModel</name>
    <message>
        <source>Picked</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Not picked</source>
        <translation>Nicht ausgewählt</translation>
    </message>
</context>
<context>
    <name>ryx::qt::RuleWords</name>
    <message>
        <source>The start date</source>
        <translation>Das Startdatum</translation>
    </message>
    <message>
        <source>The end date</source>
        <translation>Das Enddatum</translation>
    </message>
    <message>
        <source>{box} was blank: it is set to the default, {date}.</source>
        <translation>{box} war leer: Es wird auf das Standarddatum {date} gesetzt.</translation>
    </message>
    <message>
        <source>{box} &quot;{typed}&quot; is not a date: it is set to the default, {date}.</source>
        <translation>{box} „{typed}“ ist kein Datum: Es wird auf das Standarddatum {date} gesetzt.</translation>
    </message>
    <message>
        <source>{box} &quot;{typed}&quot; is not a date: it is cleared.</source>
        <translation>{box} „{typed}“ ist kein Datum: Es wird geleert.</translation>
    </message>
    <message>
        <source>{box} {typed} is written in full: {date}.</source>
        <translation>{box} {typed} wird vollständig ausgeschrieben: {date}.</translation>
    </message>
    <message>
        <source>The end date {end} lay before the start date {start}: it is set to {date}.</source>
        <translation>Das Enddatum {end} lag vor dem Startdatum {start}: Es wird auf {date} gesetzt.</translation>
    </message>
    <message>
        <source>The end date {end} lay before the start date {start}: it is cleared.</source>
        <translation>Das Enddatum {end} lag vor dem Startdatum {start}: Es wird geleert.</translation>
    </message>
    <message>
        <source>The end date {end} is cleared: this date style ties no end to the start.</source>
        <translation>Das Enddatum {end} wird geleert: Diese Datumsart verknüpft kein Enddatum mit dem Startdatum.</translation>
    </message>
    <message>
        <source>The end date {end} is moved to {date} to lie in the start date&apos;s month.</source>
        <translation>Das Enddatum {end} wird auf {date} verschoben, damit es im Monat des Startdatums liegt.</translation>
    </message>
    <message>
        <source>The end date {end} is moved to {date} to lie in the start date&apos;s calendar year.</source>
        <translation>Das Enddatum {end} wird auf {date} verschoben, damit es im Kalenderjahr des Startdatums liegt.</translation>
    </message>
    <message>
        <source>The end date {end} is moved to {date} to lie in the start date&apos;s financial year.</source>
        <translation>Das Enddatum {end} wird auf {date} verschoben, damit es im Geschäftsjahr des Startdatums liegt.</translation>
    </message>
    <message>
        <source>The end date {end} is changed to {date}.</source>
        <translation>Das Enddatum {end} wird auf {date} geändert.</translation>
    </message>
    <message>
        <source>The start date {start} is cleared.</source>
        <translation>Das Startdatum {start} wird geleert.</translation>
    </message>
    <message>
        <source>The start date {start} is changed to {date}.</source>
        <translation>Das Startdatum {start} wird auf {date} geändert.</translation>
    </message>
</context>
<context>
    <name>ryx::qt::SummaryWords</name>
    <message>
        <source>Policy numbers</source>
        <translation>Policennummern</translation>
    </message>
    <message>
        <source>policy numbers</source>
        <translation>Policennummern</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>clients</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>persons</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Family codes</source>
        <translation>Familiencodes</translation>
    </message>
    <message>
        <source>family codes</source>
        <translation>Familiencodes</translation>
    </message>
    <message>
        <source>Branches</source>
        <translation>Geschäftsstellen</translation>
    </message>
    <message>
        <source>branches</source>
        <translation>Geschäftsstellen</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Standorte</translation>
    </message>
    <message>
        <source>locations</source>
        <translation>Standorte</translation>
    </message>
    <message>
        <source>Pin codes</source>
        <translation>Postleitzahlen</translation>
    </message>
    <message>
        <source>pin codes</source>
        <translation>Postleitzahlen</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Tarife</translation>
    </message>
    <message>
        <source>plans</source>
        <translation>Tarife</translation>
    </message>
    <message>
        <source>Proposal numbers</source>
        <translation>Antragsnummern</translation>
    </message>
    <message>
        <source>proposal numbers</source>
        <translation>Antragsnummern</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Abteilungen</translation>
    </message>
    <message>
        <source>departments</source>
        <translation>Abteilungen</translation>
    </message>
    <message>
        <source>Bank branches</source>
        <translation>Bankfilialen</translation>
    </message>
    <message>
        <source>bank branches</source>
        <translation>Bankfilialen</translation>
    </message>
    <message>
        <source>Account numbers</source>
        <translation>Kontonummern</translation>
    </message>
    <message>
        <source>account numbers</source>
        <translation>Kontonummern</translation>
    </message>
    <message>
        <source>Company names</source>
        <translation>Firmennamen</translation>
    </message>
    <message>
        <source>company names</source>
        <translation>Firmennamen</translation>
    </message>
    <message>
        <source>Application numbers</source>
        <translation>Anmeldenummern</translation>
    </message>
    <message>
        <source>application numbers</source>
        <translation>Anmeldenummern</translation>
    </message>
    <message>
        <source>Certificate numbers</source>
        <translation>Zertifikatsnummern</translation>
    </message>
    <message>
        <source>certificate numbers</source>
        <translation>Zertifikatsnummern</translation>
    </message>
    <message>
        <source>Receipt numbers</source>
        <translation>Quittungsnummern</translation>
    </message>
    <message>
        <source>receipt numbers</source>
        <translation>Quittungsnummern</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>items</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>All policies</source>
        <translation>Alle Policen</translation>
    </message>
    <message>
        <source>Policies: {list}</source>
        <translation>Policen: {list}</translation>
    </message>
    <message>
        <source>All agencies</source>
        <translation>Alle Agenturen</translation>
    </message>
    <message>
        <source>Agencies in the table</source>
        <translation>Agenturen in der Tabelle</translation>
    </message>
    <message>
        <source>Agencies not in the table</source>
        <translation>Agenturen außerhalb der Tabelle</translation>
    </message>
    <message>
        <source>Agencies: {list}</source>
        <translation>Agenturen: {list}</translation>
    </message>
    <message>
        <source>agencies not in the table</source>
        <translation>Agenturen außerhalb der Tabelle</translation>
    </message>
    <message>
        <source>{count} more</source>
        <translation>{count} weitere</translation>
    </message>
    <message>
        <source>All agencies except {list}</source>
        <translation>Alle Agenturen außer {list}</translation>
    </message>
    <message>
        <source>Agencies in the table except {list}</source>
        <translation>Agenturen in der Tabelle außer {list}</translation>
    </message>
    <message>
        <source>(no code)</source>
        <translation>(ohne Code)</translation>
    </message>
    <message>
        <source>Any date</source>
        <translation>Beliebiges Datum</translation>
    </message>
    <message>
        <source>{start} to {end}</source>
        <translation>{start} bis {end}</translation>
    </message>
    <message>
        <source>From {start}</source>
        <translation>Ab {start}</translation>
    </message>
    <message>
        <source>Up to {end}</source>
        <translation>Bis {end}</translation>
    </message>
    <message>
        <source>{day} {month} {year}</source>
        <translation>{day}. {month} {year}</translation>
    </message>
    <message>
        <source>{Items} {start} to {end}</source>
        <translation>{Items} {start} bis {end}</translation>
    </message>
    <message>
        <source>{Items} from {start}</source>
        <translation>{Items} ab {start}</translation>
    </message>
    <message>
        <source>{Items} up to {end}</source>
        <translation>{Items} bis {end}</translation>
    </message>
    <message>
        <source>All {items}</source>
        <translation>Alle {items}</translation>
    </message>
</context>
</TS>
