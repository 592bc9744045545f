<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ryx::qt::AgencySelectionWidget</name>
    <message>
        <source>Agencies</source>
        <translation>Agencje</translation>
    </message>
    <message>
        <source>The agencies the report covers: a click or Space picks the current agency, typing a code finds it</source>
        <translation>Agencje objęte raportem: kliknięcie lub spacja wybiera bieżącą agencję, wpisanie kodu ją wyszukuje</translation>
    </message>
    <message>
        <source>Covers every agency, those not in the agency table included</source>
        <translation>Obejmuje wszystkie agencje, także te spoza tabeli agencji</translation>
    </message>
    <message>
        <source>Covers the agencies of the agency table</source>
        <translation>Obejmuje agencje z tabeli agencji</translation>
    </message>
    <message>
        <source>Clears the agencies picked and both choices (Alt with / on the keypad)</source>
        <translation>Czyści wybrane agencje i obie opcje (Alt+/ na klawiaturze numerycznej)</translation>
    </message>
    <message>
        <source>Search agencies</source>
        <translation>Wyszukaj agencje</translation>
    </message>
    <message>
        <source>Shows the agencies whose code or name contains what is typed (Ctrl+F)</source>
        <translation>Pokazuje agencje, których kod lub nazwa zawiera wpisany tekst (Ctrl+F)</translation>
    </message>
    <message>
        <source>How many agencies are picked</source>
        <translation>Liczba wybranych agencji</translation>
    </message>
    <message>
        <source>Picks every agency shown (Ctrl+A in the list)</source>
        <translation>Wybiera wszystkie pokazane agencje (Ctrl+A na liście)</translation>
    </message>
    <message>
        <source>Unpicks every agency shown (Ctrl+Shift+A in the list)</source>
        <translation>Usuwa wybór wszystkich pokazanych agencji (Ctrl+Shift+A na liście)</translation>
    </message>
    <message>
        <source>Shows only the agencies picked</source>
        <translation>Pokazuje tylko wybrane agencje</translation>
    </message>
</context>
<context>
    <name>ryx::qt::ControlHost</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
</context>
<context>
    <name>ryx::qt::CountWords</name>
    <message>
        <source>{picked} of {agencies} picked</source>
        <translation>wybrano: {picked} z {agencies}</translation>
    </message>
    <message>
        <source>{shown} shown</source>
        <translation>pokazano: {shown}</translation>
    </message>
    <message>
        <source>not found: {codes}</source>
        <translation>brak: {codes}</translation>
    </message>
    <message>
        <source>{codes} and {count} more</source>
        <translation>{codes} i jeszcze {count}</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Reading agencies… {read}</source>
        <translation>Wczytywanie agencji… {read}</translation>
    </message>
</context>
<context>
    <name>ryx::qt::DateCalendar</name>
    <message>
        <source>Calendar for the start date</source>
        <translation>Kalendarz daty początkowej</translation>
    </message>
    <message>
        <source>Calendar for the end date</source>
        <translation>Kalendarz daty końcowej</translation>
    </message>
    <message>
        <source>Picks the first day the report covers</source>
        <translation>Wybiera pierwszy dzień objęty raportem</translation>
    </message>
    <message>
        <source>Picks the last day the report covers</source>
        <translation>Wybiera ostatni dzień objęty raportem</translation>
    </message>
    <message>
        <source>Days of %1 %2</source>
        <translation>Dni: %1 %2</translation>
    </message>
    <message>
        <source>Arrows move by a day or a week, Page Up and Page Down by a month, Home and End to the month&apos;s first and last day; Enter takes the day, Escape closes</source>
        <translation>Strzałki przesuwają o dzień lub tydzień, Page Up i Page Down o miesiąc, Home i End na pierwszy i ostatni dzień miesiąca; Enter wybiera dzień, Esc zamyka</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Poprzedni miesiąc</translation>
    </message>
    <message>
        <source>Shows the month before %1</source>
        <translation>Pokazuje miesiąc poprzedzający: %1</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Następny miesiąc</translation>
    </message>
    <message>
        <source>Shows the month after %1</source>
        <translation>Pokazuje miesiąc następujący po: %1</translation>
    </message>
    <message>
        <source>Month, %1</source>
        <translation>Miesiąc, %1</translation>
    </message>
    <message>
        <source>Chooses the month shown</source>
        <translation>Wybiera pokazywany miesiąc</translation>
    </message>
    <message>
        <source>Year, %1</source>
        <translation>Rok, %1</translation>
    </message>
    <message>
        <source>Changes the year shown: type the year and press Enter</source>
        <translation>Zmienia pokazywany rok: wpisz rok i naciśnij Enter</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>The year to show; Enter shows it</source>
        <translation>Rok do pokazania; Enter go pokazuje</translation>
    </message>
</context>
<context>
    <name>ryx::qt::DateRangeWidget</name>
    <message>
        <source>Start date</source>
        <translation>Data początkowa</translation>
    </message>
    <message>
        <source>the first day the report covers, as %1; F4 or Alt+Down opens the calendar</source>
        <translation>pierwszy dzień objęty raportem, w formacie %1; F4 lub Alt+Strzałka w dół otwiera kalendarz</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Data końcowa</translation>
    </message>
    <message>
        <source>the last day the report covers, as %1; F4 or Alt+Down opens the calendar</source>
        <translation>ostatni dzień objęty raportem, w formacie %1; F4 lub Alt+Strzałka w dół otwiera kalendarz</translation>
    </message>
    <message>
        <source>Calendar for the start date</source>
        <translation>Kalendarz daty początkowej</translation>
    </message>
    <message>
        <source>Opens a calendar to pick the start date</source>
        <translation>Otwiera kalendarz do wyboru daty początkowej</translation>
    </message>
    <message>
        <source>Calendar for the end date</source>
        <translation>Kalendarz daty końcowej</translation>
    </message>
    <message>
        <source>Opens a calendar to pick the end date</source>
        <translation>Otwiera kalendarz do wyboru daty końcowej</translation>
    </message>
</context>
<context>
    <name>ryx::qt::DesignWords</name>
    <message>
        <source>&amp;Agency Selection</source>
        <translation>Wybór &amp;agencji</translation>
    </message>
    <message>
        <source>Your Agencies</source>
        <translation>Twoje agencje</translation>
    </message>
    <message>
        <source>All Agencies</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Wyczyść wybór</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Szukaj:</translation>
    </message>
    <message>
        <source>Pick all shown</source>
        <translation>Dodaj widoczne</translation>
    </message>
    <message>
        <source>Unpick all shown</source>
        <translation>Odznacz widoczne</translation>
    </message>
    <message>
        <source>Show picked only</source>
        <translation>Pokaż tylko wybrane</translation>
    </message>
    <message>
        <source>Shows the agencies whose code or name holds what is typed (Ctrl+F)</source>
        <translation>Pokazuje agencje, których kod lub nazwa zawiera wpisany tekst (Ctrl+F)</translation>
    </message>
    <message>
        <source>Picks every agency shown (Ctrl+A)</source>
        <translation>Wybiera każdą widoczną agencję (Ctrl+A)</translation>
    </message>
    <message>
        <source>Unpicks every agency shown (Ctrl+Shift+A)</source>
        <translation>Odznacza każdą widoczną agencję (Ctrl+Shift+A)</translation>
    </message>
    <message>
        <source>&amp;Date Range</source>
        <translation>Zakres &amp;dat</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Leave it Blank for Whole Month</source>
        <translation>Zostaw puste dla całego miesiąca</translation>
    </message>
    <message>
        <source>&amp;Types Of Policies To Include</source>
        <translation>&amp;Typy polis do ujęcia</translation>
    </message>
    <message>
        <source>All Policies</source>
        <translation>Wszystkie polisy</translation>
    </message>
    <message>
        <source>&amp;Range of Items</source>
        <translation>Zak&amp;res pozycji</translation>
    </message>
    <message>
        <source>Leave it Blank for all Items</source>
        <translation>Zostaw puste dla wszystkich pozycji</translation>
    </message>
    <message>
        <source>PopUp List Button (Alt +P)</source>
        <translation>Przycisk listy wyboru (Alt+P)</translation>
    </message>
</context>
<context>
    <name>ryx::qt::MenuWords</name>
    <message>
        <source>This month</source>
        <translation>Bieżący miesiąc</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Poprzedni miesiąc</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Bieżący kwartał</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Poprzedni kwartał</translation>
    </message>
    <message>
        <source>This financial year</source>
        <translation>Bieżący rok obrotowy</translation>
    </message>
    <message>
        <source>Last financial year</source>
        <translation>Poprzedni rok obrotowy</translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation>Od początku roku</translation>
    </message>
    <message>
        <source>Financial year to date</source>
        <translation>Od początku roku obrotowego</translation>
    </message>
    <message>
        <source>Pick pasted codes</source>
        <translation>Wybierz wklejone kody</translation>
    </message>
</context>
<context>
    <name>ryx::qt::PolicyStatusWidget</name>
    <message>
        <source>Policy statuses</source>
        <translation>Statusy polis</translation>
    </message>
    <message>
        <source>The statuses of the policies the report includes: a click or Space picks the current status</source>
        <translation>Statusy polis uwzględnianych w raporcie: kliknięcie lub spacja wybiera bieżący status</translation>
    </message>
    <message>
        <source>Includes policies of every status</source>
        <translation>Uwzględnia polisy o dowolnym statusie</translation>
    </message>
</context>
<context>
    <name>ryx::qt::QtListBox</name>
    <message>
        <source>%1 picked</source>
        <translation>%1 wybrano</translation>
    </message>
    <message>
        <source>%1 not picked</source>
        <translation>%1 nie wybrano</translation>
    </message>
    <message>
        <source> (%1 of %2 picked)</source>
        <translation> (wybrano: %1 z %2)</translation>
    </message>
</context>
<context>
    <name>ryx::qt::RangeSelectorWidget</name>
    <message>
        <source>range</source>
        <translation>zakres</translation>
    </message>
    <message>
        <source>Start of %1</source>
        <translation>Początek: %1</translation>
    </message>
    <message>
        <source>The first item the report covers; blank for no lower limit. F4, Alt+Down or Alt+P offers a list</source>
        <translation>Pierwsza pozycja objęta raportem; puste pole oznacza brak dolnej granicy. F4, Alt+Strzałka w dół lub Alt+P wyświetla listę</translation>
    </message>
    <message>
        <source>End of %1</source>
        <translation>Koniec: %1</translation>
    </message>
    <message>
        <source>The last item the report covers; blank for no upper limit. F4, Alt+Down or Alt+P offers a list</source>
        <translation>Ostatnia pozycja objęta raportem; puste pole oznacza brak górnej granicy. F4, Alt+Strzałka w dół lub Alt+P wyświetla listę</translation>
    </message>
    <message>
        <source>List for the %1</source>
        <translation>Lista wartości: %1</translation>
    </message>
    <message>
        <source>Offers a list of items for the box in use (Alt+P, F4 or Alt+Down in a box)</source>
        <translation>Wyświetla listę pozycji dla używanego pola (Alt+P, F4 lub Alt+Strzałka w dół w polu)</translation>
    </message>
</context>
<context>
    <name>ryx::qt::RowsModel</name>
    <message>
        <source>Picked</source>
        <translation>Wybrane</translation>
    </message>
    <message>
        <source>Not picked</source>
        <translation>Niewybrane</translation>
    </message>
</context>
<context>
    <name>ryx::qt::RuleWords</name>
    <message>
        <source>The start date</source>
        <translation>Data początkowa</translation>
    </message>
    <message>
        <source>The end date</source>
        <translation>Data końcowa</translation>
    </message>
    <message>
        <source>{box} was blank: it is set to the default, {date}.</source>
        <translation>{box} była pusta: ustawiono ją na datę domyślną, {date}.</translation>
    </message>
    <message>
        <source>{box} &quot;{typed}&quot; is not a date: it is set to the default, {date}.</source>
        <translation>{box} „{typed}” nie jest datą: ustawiono ją na datę domyślną, {date}.</translation>
    </message>
    <message>
        <source>{box} &quot;{typed}&quot; is not a date: it is cleared.</source>
        <translation>{box} „{typed}” nie jest datą: została wyczyszczona.</translation>
    </message>
    <message>
        <source>{box} {typed} is written in full: {date}.</source>
        <translation>{box} {typed} została zapisana w pełnej postaci: {date}.</translation>
    </message>
    <message>
        <source>The end date {end} lay before the start date {start}: it is set to {date}.</source>
        <translation>Data końcowa {end} była wcześniejsza niż data początkowa {start}: ustawiono ją na {date}.</translation>
    </message>
    <message>
        <source>The end date {end} lay before the start date {start}: it is cleared.</source>
        <translation>Data końcowa {end} była wcześniejsza niż data początkowa {start}: została wyczyszczona.</translation>
    </message>
    <message>
        <source>The end date {end} is cleared: this date style ties no end to the start.</source>
        <translation>Data końcowa {end} została wyczyszczona: ten styl daty nie wiąże daty końcowej z datą początkową.</translation>
    </message>
    <message>
        <source>The end date {end} is moved to {date} to lie in the start date&apos;s month.</source>
        <translation>Data końcowa {end} została przesunięta na {date}, aby przypadała w miesiącu daty początkowej.</translation>
    </message>
    <message>
        <source>The end date {end} is moved to {date} to lie in the start date&apos;s calendar year.</source>
        <translation>Data końcowa {end} została przesunięta na {date}, aby przypadała w roku kalendarzowym daty początkowej.</translation>
    </message>
    <message>
        <source>The end date {end} is moved to {date} to lie in the start date&apos;s financial year.</source>
        <translation>Data końcowa {end} została przesunięta na {date}, aby przypadała w roku obrotowym daty początkowej.</translation>
    </message>
    <message>
        <source>The end date {end} is changed to {date}.</source>
        <translation>Data końcowa {end} została zmieniona na {date}.</translation>
    </message>
    <message>
        <source>The start date {start} is cleared.</source>
        <translation>Data początkowa {start} została wyczyszczona.</translation>
    </message>
    <message>
        <source>The start date {start} is changed to {date}.</source>
        <translation>Data początkowa {start} została zmieniona na {date}.</translation>
    </message>
</context>
<context>
    <name>ryx::qt::SummaryWords</name>
    <message>
        <source>Policy numbers</source>
        <translation>Numery polis</translation>
    </message>
    <message>
        <source>policy numbers</source>
        <translation>numery polis</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Klienci</translation>
    </message>
    <message>
        <source>clients</source>
        <translation>klienci</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Osoby</translation>
    </message>
    <message>
        <source>persons</source>
        <translation>osoby</translation>
    </message>
    <message>
        <source>Family codes</source>
        <translation>Kody rodzin</translation>
    </message>
    <message>
        <source>family codes</source>
        <translation>kody rodzin</translation>
    </message>
    <message>
        <source>Branches</source>
        <translation>Oddziały</translation>
    </message>
    <message>
        <source>branches</source>
        <translation>oddziały</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Lokalizacje</translation>
    </message>
    <message>
        <source>locations</source>
        <translation>lokalizacje</translation>
    </message>
    <message>
        <source>Pin codes</source>
        <translation>Kody pocztowe</translation>
    </message>
    <message>
        <source>pin codes</source>
        <translation>kody pocztowe</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Plany</translation>
    </message>
    <message>
        <source>plans</source>
        <translation>plany</translation>
    </message>
    <message>
        <source>Proposal numbers</source>
        <translation>Numery wniosków</translation>
    </message>
    <message>
        <source>proposal numbers</source>
        <translation>numery wniosków</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Działy</translation>
    </message>
    <message>
        <source>departments</source>
        <translation>działy</translation>
    </message>
    <message>
        <source>Bank branches</source>
        <translation>Oddziały banków</translation>
    </message>
    <message>
        <source>bank branches</source>
        <translation>oddziały banków</translation>
    </message>
    <message>
        <source>Account numbers</source>
        <translation>Numery kont</translation>
    </message>
    <message>
        <source>account numbers</source>
        <translation>numery kont</translation>
    </message>
    <message>
        <source>Company names</source>
        <translation>Nazwy firm</translation>
    </message>
    <message>
        <source>company names</source>
        <translation>nazwy firm</translation>
    </message>
    <message>
        <source>Application numbers</source>
        <translation>Numery zgłoszeń</translation>
    </message>
    <message>
        <source>application numbers</source>
        <translation>numery zgłoszeń</translation>
    </message>
    <message>
        <source>Certificate numbers</source>
        <translation>Numery certyfikatów</translation>
    </message>
    <message>
        <source>certificate numbers</source>
        <translation>numery certyfikatów</translation>
    </message>
    <message>
        <source>Receipt numbers</source>
        <translation>Numery pokwitowań</translation>
    </message>
    <message>
        <source>receipt numbers</source>
        <translation>numery pokwitowań</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Pozycje</translation>
    </message>
    <message>
        <source>items</source>
        <translation>pozycje</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>All policies</source>
        <translation>Wszystkie polisy</translation>
    </message>
    <message>
        <source>Policies: {list}</source>
        <translation>Polisy: {list}</translation>
    </message>
    <message>
        <source>All agencies</source>
        <translation>Wszystkie agencje</translation>
    </message>
    <message>
        <source>Agencies in the table</source>
        <translation>Agencje z tabeli</translation>
    </message>
    <message>
        <source>Agencies not in the table</source>
        <translation>Agencje spoza tabeli</translation>
    </message>
    <message>
        <source>Agencies: {list}</source>
        <translation>Agencje: {list}</translation>
    </message>
    <message>
        <source>agencies not in the table</source>
        <translation>agencje spoza tabeli</translation>
    </message>
    <message>
        <source>{count} more</source>
        <translation>jeszcze {count}</translation>
    </message>
    <message>
        <source>All agencies except {list}</source>
        <translation>Wszystkie agencje z wyjątkiem: {list}</translation>
    </message>
    <message>
        <source>Agencies in the table except {list}</source>
        <translation>Agencje z tabeli z wyjątkiem: {list}</translation>
    </message>
    <message>
        <source>(no code)</source>
        <translation>(bez kodu)</translation>
    </message>
    <message>
        <source>Any date</source>
        <translation>Dowolna data</translation>
    </message>
    <message>
        <source>{start} to {end}</source>
        <translation>Od {start} do {end}</translation>
    </message>
    <message>
        <source>From {start}</source>
        <translation>Od {start}</translation>
    </message>
    <message>
        <source>Up to {end}</source>
        <translation>Do {end}</translation>
    </message>
    <message>
        <source>{day} {month} {year}</source>
        <translation>{day} {month} {year}</translation>
    </message>
    <message>
        <source>{Items} {start} to {end}</source>
        <translation>{Items} od {start} do {end}</translation>
    </message>
    <message>
        <source>{Items} from {start}</source>
        <translation>{Items} od {start}</translation>
    </message>
    <message>
        <source>{Items} up to {end}</source>
        <translation>{Items} do {end}</translation>
    </message>
    <message>
        <source>All {items}</source>
        <translation>Pełny zakres: {items}</translation>
    </message>
</context>
</TS>
