<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ryx::qt::AgencySelectionWidget</name>
    <message>
        <source>Agencies</source>
        <translation>Agences</translation>
    </message>
    <message>
        <source>The agencies the report covers: a click or Space picks the current agency, typing a code finds it</source>
        <translation>Les agences couvertes par le rapport : un clic ou Espace sélectionne l&apos;agence courante, la saisie d&apos;un code la trouve</translation>
    </message>
    <message>
        <source>Covers every agency, those not in the agency table included</source>
        <translation>Couvre toutes les agences, y compris celles absentes de la table des agences</translation>
    </message>
    <message>
        <source>Covers the agencies of the agency table</source>
        <translation>Couvre les agences de la table des agences</translation>
    </message>
    <message>
        <source>Clears the agencies picked and both choices (Alt with / on the keypad)</source>
        <translation>Efface les agences sélectionnées et les deux options (Alt avec / du pavé numérique)</translation>
    </message>
    <message>
        <source>Search agencies</source>
        <translation>Rechercher des agences</translation>
    </message>
    <message>
        <source>Shows the agencies whose code or name contains what is typed (Ctrl+F)</source>
        <translation>Affiche les agences dont le code ou le nom contient le texte saisi (Ctrl+F)</translation>
    </message>
    <message>
        <source>How many agencies are picked</source>
        <translation>Nombre d&apos;agences sélectionnées</translation>
    </message>
    <message>
        <source>Picks every agency shown (Ctrl+A in the list)</source>
        <translation>Sélectionne toutes les agences affichées (Ctrl+A dans la liste)</translation>
    </message>
    <message>
        <source>Unpicks every agency shown (Ctrl+Shift+A in the list)</source>
        <translation>Désélectionne toutes les agences affichées (Ctrl+Maj+A dans la liste)</translation>
    </message>
    <message>
        <source>Shows only the agencies picked</source>
        <translation>Affiche uniquement les agences sélectionnées</translation>
    </message>
</context>
<context>
    <name>ryx::qt::ControlHost</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>ryx::qt::CountWords</name>
    <message>
        <source>{picked} of {agencies} picked</source>
        <translation>choisies : {picked} sur {agencies}</translation>
    </message>
    <message>
        <source>{shown} shown</source>
        <translation>affichées : {shown}</translation>
    </message>
    <message>
        <source>not found: {codes}</source>
        <translation>absentes : {codes}</translation>
    </message>
    <message>
        <source>{codes} and {count} more</source>
        <translation>{codes} et {count} autres</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Reading agencies… {read}</source>
        <translation>Lecture des agences… {read}</translation>
    </message>
</context>
<context>
    <name>ryx::qt::DateCalendar</name>
    <message>
        <source>Calendar for the start date</source>
        <translation>Calendrier de la date de début</translation>
    </message>
    <message>
        <source>Calendar for the end date</source>
        <translation>Calendrier de la date de fin</translation>
    </message>
    <message>
        <source>Picks the first day the report covers</source>
        <translation>Sélectionne le premier jour couvert par le rapport</translation>
    </message>
    <message>
        <source>Picks the last day the report covers</source>
        <translation>Sélectionne le dernier jour couvert par le rapport</translation>
    </message>
    <message>
        <source>Days of %1 %2</source>
        <translation>Jours du mois : %1 %2</translation>
    </message>
    <message>
        <source>Arrows move by a day or a week, Page Up and Page Down by a month, Home and End to the month&apos;s first and last day; Enter takes the day, Escape closes</source>
        <translation>Les flèches déplacent d&apos;un jour ou d&apos;une semaine, Page préc. et Page suiv. d&apos;un mois, Début et Fin au premier et au dernier jour du mois ; Entrée valide le jour, Échap ferme</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Shows the month before %1</source>
        <translation>Affiche le mois précédant %1</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Shows the month after %1</source>
        <translation>Affiche le mois suivant %1</translation>
    </message>
    <message>
        <source>Month, %1</source>
        <translation>Mois, %1</translation>
    </message>
    <message>
        <source>Chooses the month shown</source>
        <translation>Choisit le mois affiché</translation>
    </message>
    <message>
        <source>Year, %1</source>
        <translation>Année, %1</translation>
    </message>
    <message>
        <source>Changes the year shown: type the year and press Enter</source>
        <translation>Modifie l&apos;année affichée : saisissez l&apos;année et appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>The year to show; Enter shows it</source>
        <translation>L&apos;année à afficher ; Entrée l&apos;affiche</translation>
    </message>
</context>
<context>
    <name>ryx::qt::DateRangeWidget</name>
    <message>
        <source>Start date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>the first day the report covers, as %1; F4 or Alt+Down opens the calendar</source>
        <translation>le premier jour couvert par le rapport, au format %1 ; F4 ou Alt+Bas ouvre le calendrier</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>the last day the report covers, as %1; F4 or Alt+Down opens the calendar</source>
        <translation>le dernier jour couvert par le rapport, au format %1 ; F4 ou Alt+Bas ouvre le calendrier</translation>
    </message>
    <message>
        <source>Calendar for the start date</source>
        <translation>Calendrier de la date de début</translation>
    </message>
    <message>
        <source>Opens a calendar to pick the start date</source>
        <translation>Ouvre un calendrier pour choisir la date de début</translation>
    </message>
    <message>
        <source>Calendar for the end date</source>
        <translation>Calendrier de la date de fin</translation>
    </message>
    <message>
        <source>Opens a calendar to pick the end date</source>
        <translation>Ouvre un calendrier pour choisir la date de fin</translation>
    </message>
</context>
<context>
    <name>ryx::qt::DesignWords</name>
    <message>
        <source>&amp;Agency Selection</source>
        <translation>Sélection des &amp;agences</translation>
    </message>
    <message>
        <source>Your Agencies</source>
        <translation>Vos agences</translation>
    </message>
    <message>
        <source>All Agencies</source>
        <translation>Toutes agences</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>Filtre&amp;s :</translation>
    </message>
    <message>
        <source>Pick all shown</source>
        <translation>Cocher visibles</translation>
    </message>
    <message>
        <source>Unpick all shown</source>
        <translation>Décocher visibles</translation>
    </message>
    <message>
        <source>Show picked only</source>
        <translation>Afficher les choisies seules</translation>
    </message>
    <message>
        <source>Shows the agencies whose code or name holds what is typed (Ctrl+F)</source>
        <translation>Affiche les agences dont le code ou le nom contient ce qui est tapé (Ctrl+F)</translation>
    </message>
    <message>
        <source>Picks every agency shown (Ctrl+A)</source>
        <translation>Choisit chaque agence affichée (Ctrl+A)</translation>
    </message>
    <message>
        <source>Unpicks every agency shown (Ctrl+Shift+A)</source>
        <translation>Retire chaque agence affichée (Ctrl+Maj+A)</translation>
    </message>
    <message>
        <source>&amp;Date Range</source>
        <translation>Plage de &amp;dates</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Leave it Blank for Whole Month</source>
        <translation>Laisser vide pour le mois entier</translation>
    </message>
    <message>
        <source>&amp;Types Of Policies To Include</source>
        <translation>&amp;Types de polices à inclure</translation>
    </message>
    <message>
        <source>All Policies</source>
        <translation>Toutes les polices</translation>
    </message>
    <message>
        <source>&amp;Range of Items</source>
        <translation>Plage d&apos;éléments (&amp;R)</translation>
    </message>
    <message>
        <source>Leave it Blank for all Items</source>
        <translation>Laisser vide pour tous les éléments</translation>
    </message>
    <message>
        <source>PopUp List Button (Alt +P)</source>
        <translation>Bouton de la liste de choix (Alt+P)</translation>
    </message>
</context>
<context>
    <name>ryx::qt::MenuWords</name>
    <message>
        <source>This month</source>
        <translation>Mois en cours</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Trimestre en cours</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Trimestre précédent</translation>
    </message>
    <message>
        <source>This financial year</source>
        <translation>Exercice en cours</translation>
    </message>
    <message>
        <source>Last financial year</source>
        <translation>Exercice précédent</translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation>Depuis le début de l&apos;année</translation>
    </message>
    <message>
        <source>Financial year to date</source>
        <translation>Depuis le début de l&apos;exercice</translation>
    </message>
    <message>
        <source>Pick pasted codes</source>
        <translation>Sélectionner les codes collés</translation>
    </message>
</context>
<context>
    <name>ryx::qt::PolicyStatusWidget</name>
    <message>
        <source>Policy statuses</source>
        <translation>Statuts des polices</translation>
    </message>
    <message>
        <source>The statuses of the policies the report includes: a click or Space picks the current status</source>
        <translation>Les statuts des polices incluses dans le rapport : un clic ou Espace sélectionne le statut courant</translation>
    </message>
    <message>
        <source>Includes policies of every status</source>
        <translation>Inclut les polices de tous les statuts</translation>
    </message>
</context>
<context>
    <name>ryx::qt::QtListBox</name>
    <message>
        <source>%1 picked</source>
        <translation>%1 sélectionné</translation>
    </message>
    <message>
        <source>%1 not picked</source>
        <translation>%1 non sélectionné</translation>
    </message>
    <message>
        <source> (%1 of %2 picked)</source>
        <translation> (%1 sur %2 sélectionnés)</translation>
    </message>
</context>
<context>
    <name>ryx::qt::RangeSelectorWidget</name>
    <message>
        <source>range</source>
        <translation>plage</translation>
    </message>
    <message>
        <source>Start of %1</source>
        <translation>%1 : début</translation>
    </message>
    <message>
        <source>The first item the report covers; blank for no lower limit. F4, Alt+Down or Alt+P offers a list</source>
        <translation>Le premier élément couvert par le rapport ; laisser vide pour ne fixer aucune limite inférieure. F4, Alt+Bas ou Alt+P propose une liste</translation>
    </message>
    <message>
        <source>End of %1</source>
        <translation>%1 : fin</translation>
    </message>
    <message>
        <source>The last item the report covers; blank for no upper limit. F4, Alt+Down or Alt+P offers a list</source>
        <translation>Le dernier élément couvert par le rapport ; laisser vide pour ne fixer aucune limite supérieure. F4, Alt+Bas ou Alt+P propose une liste</translation>
    </message>
    <message>
        <source>List for the %1</source>
        <translation>%1 : liste</translation>
    </message>
    <message>
        <source>Offers a list of items for the box in use (Alt+P, F4 or Alt+Down in a box)</source>
        <translation>Propose une liste d&apos;éléments pour la zone active (Alt+P, F4 ou Alt+Bas dans une zone)</translation>
    </message>
</context>
<context>
    <name>ryx::qt::RowsModel</name>
    <message>
        <source>Picked</source>
        <translation>Sélectionné</translation>
    </message>
    <message>
        <source>Not picked</source>
        <translation>Non sélectionné</translation>
    </message>
</context>
<context>
    <name>ryx::qt::RuleWords</name>
    <message>
        <source>The start date</source>
        <translation>La date de début</translation>
    </message>
    <message>
        <source>The end date</source>
        <translation>La date de fin</translation>
    </message>
    <message>
        <source>{box} was blank: it is set to the default, {date}.</source>
        <translation>{box} était vide : elle prend la date par défaut, {date}.</translation>
    </message>
    <message>
        <source>{box} &quot;{typed}&quot; is not a date: it is set to the default, {date}.</source>
        <translation>{box} « {typed} » n&apos;est pas une date : elle prend la date par défaut, {date}.</translation>
    </message>
    <message>
        <source>{box} &quot;{typed}&quot; is not a date: it is cleared.</source>
        <translation>{box} « {typed} » n&apos;est pas une date : elle est effacée.</translation>
    </message>
    <message>
        <source>{box} {typed} is written in full: {date}.</source>
        <translation>{box} {typed} est écrite en entier : {date}.</translation>
    </message>
    <message>
        <source>The end date {end} lay before the start date {start}: it is set to {date}.</source>
        <translation>La date de fin {end} précédait la date de début {start} : elle devient {date}.</translation>
    </message>
    <message>
        <source>The end date {end} lay before the start date {start}: it is cleared.</source>
        <translation>La date de fin {end} précédait la date de début {start} : elle est effacée.</translation>
    </message>
    <message>
        <source>The end date {end} is cleared: this date style ties no end to the start.</source>
        <translation>La date de fin {end} est effacée : ce style de date ne lie aucune date de fin à la date de début.</translation>
    </message>
    <message>
        <source>The end date {end} is moved to {date} to lie in the start date&apos;s month.</source>
        <translation>La date de fin {end} est déplacée au {date} pour tomber dans le mois de la date de début.</translation>
    </message>
    <message>
        <source>The end date {end} is moved to {date} to lie in the start date&apos;s calendar year.</source>
        <translation>La date de fin {end} est déplacée au {date} pour tomber dans l&apos;année civile de la date de début.</translation>
    </message>
    <message>
        <source>The end date {end} is moved to {date} to lie in the start date&apos;s financial year.</source>
        <translation>La date de fin {end} est déplacée au {date} pour tomber dans l&apos;exercice de la date de début.</translation>
    </message>
    <message>
        <source>The end date {end} is changed to {date}.</source>
        <translation>La date de fin {end} devient {date}.</translation>
    </message>
    <message>
        <source>The start date {start} is cleared.</source>
        <translation>La date de début {start} est effacée.</translation>
    </message>
    <message>
        <source>The start date {start} is changed to {date}.</source>
        <translation>La date de début {start} devient {date}.</translation>
    </message>
</context>
<context>
    <name>ryx::qt::SummaryWords</name>
    <message>
        <source>Policy numbers</source>
        <translation>Numéros de police</translation>
    </message>
    <message>
        <source>policy numbers</source>
        <translation>numéros de police</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>clients</source>
        <translation>clients</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>persons</source>
        <translation>personnes</translation>
    </message>
    <message>
        <source>Family codes</source>
        <translation>Codes famille</translation>
    </message>
    <message>
        <source>family codes</source>
        <translation>codes famille</translation>
    </message>
    <message>
        <source>Branches</source>
        <translation>Succursales</translation>
    </message>
    <message>
        <source>branches</source>
        <translation>succursales</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Sites</translation>
    </message>
    <message>
        <source>locations</source>
        <translation>sites</translation>
    </message>
    <message>
        <source>Pin codes</source>
        <translation>Codes postaux</translation>
    </message>
    <message>
        <source>pin codes</source>
        <translation>codes postaux</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>plans</source>
        <translation>plans</translation>
    </message>
    <message>
        <source>Proposal numbers</source>
        <translation>Numéros de proposition</translation>
    </message>
    <message>
        <source>proposal numbers</source>
        <translation>numéros de proposition</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>departments</source>
        <translation>services</translation>
    </message>
    <message>
        <source>Bank branches</source>
        <translation>Agences bancaires</translation>
    </message>
    <message>
        <source>bank branches</source>
        <translation>agences bancaires</translation>
    </message>
    <message>
        <source>Account numbers</source>
        <translation>Numéros de compte</translation>
    </message>
    <message>
        <source>account numbers</source>
        <translation>numéros de compte</translation>
    </message>
    <message>
        <source>Company names</source>
        <translation>Noms de société</translation>
    </message>
    <message>
        <source>company names</source>
        <translation>noms de société</translation>
    </message>
    <message>
        <source>Application numbers</source>
        <translation>Numéros de demande</translation>
    </message>
    <message>
        <source>application numbers</source>
        <translation>numéros de demande</translation>
    </message>
    <message>
        <source>Certificate numbers</source>
        <translation>Numéros de certificat</translation>
    </message>
    <message>
        <source>certificate numbers</source>
        <translation>numéros de certificat</translation>
    </message>
    <message>
        <source>Receipt numbers</source>
        <translation>Numéros de quittance</translation>
    </message>
    <message>
        <source>receipt numbers</source>
        <translation>numéros de quittance</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>items</source>
        <translation>éléments</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>All policies</source>
        <translation>Toutes les polices</translation>
    </message>
    <message>
        <source>Policies: {list}</source>
        <translation>Polices : {list}</translation>
    </message>
    <message>
        <source>All agencies</source>
        <translation>Toutes les agences</translation>
    </message>
    <message>
        <source>Agencies in the table</source>
        <translation>Agences de la table</translation>
    </message>
    <message>
        <source>Agencies not in the table</source>
        <translation>Agences absentes de la table</translation>
    </message>
    <message>
        <source>Agencies: {list}</source>
        <translation>Agences : {list}</translation>
    </message>
    <message>
        <source>agencies not in the table</source>
        <translation>agences absentes de la table</translation>
    </message>
    <message>
        <source>{count} more</source>
        <translation>{count} autres</translation>
    </message>
    <message>
        <source>All agencies except {list}</source>
        <translation>Toutes les agences sauf {list}</translation>
    </message>
    <message>
        <source>Agencies in the table except {list}</source>
        <translation>Agences de la table sauf {list}</translation>
    </message>
    <message>
        <source>(no code)</source>
        <translation>(sans code)</translation>
    </message>
    <message>
        <source>Any date</source>
        <translation>Toutes dates</translation>
    </message>
    <message>
        <source>{start} to {end}</source>
        <translation>Du {start} au {end}</translation>
    </message>
    <message>
        <source>From {start}</source>
        <translation>À partir du {start}</translation>
    </message>
    <message>
        <source>Up to {end}</source>
        <translation>Jusqu&apos;au {end}</translation>
    </message>
    <message>
        <source>{day} {month} {year}</source>
        <translation>{day} {month} {year}</translation>
    </message>
    <message>
        <source>{Items} {start} to {end}</source>
        <translation>{Items} {start} à {end}</translation>
    </message>
    <message>
        <source>{Items} from {start}</source>
        <translation>{Items} à partir de {start}</translation>
    </message>
    <message>
        <source>{Items} up to {end}</source>
        <translation>{Items} jusqu&apos;à {end}</translation>
    </message>
    <message>
        <source>All {items}</source>
        <translation>Ensemble des {items}</translation>
    </message>
</context>
</TS>
