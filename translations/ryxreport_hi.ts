<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>ryx::qt::AgencySelectionWidget</name>
    <message>
        <source>Agencies</source>
        <translation>एजेंसियाँ</translation>
    </message>
    <message>
        <source>The agencies the report covers: a click or Space picks the current agency, typing a code finds it</source>
        <translation>रिपोर्ट में शामिल एजेंसियाँ: क्लिक करने या Space दबाने से वर्तमान एजेंसी चयनित होती है, कोड टाइप करने से वह मिल जाती है</translation>
    </message>
    <message>
        <source>Covers every agency, those not in the agency table included</source>
        <translation>सभी एजेंसियों को शामिल करता है, एजेंसी तालिका में न होने वाली एजेंसियों सहित</translation>
    </message>
    <message>
        <source>Covers the agencies of the agency table</source>
        <translation>एजेंसी तालिका की एजेंसियों को शामिल करता है</translation>
    </message>
    <message>
        <source>Clears the agencies picked and both choices (Alt with / on the keypad)</source>
        <translation>चयनित एजेंसियों और दोनों विकल्पों का चयन हटाता है (न्यूमेरिक कीपैड पर Alt के साथ /)</translation>
    </message>
    <message>
        <source>Search agencies</source>
        <translation>एजेंसियाँ खोजें</translation>
    </message>
    <message>
        <source>Shows the agencies whose code or name contains what is typed (Ctrl+F)</source>
        <translation>वे एजेंसियाँ दिखाता है जिनके कोड या नाम में टाइप किया गया पाठ है (Ctrl+F)</translation>
    </message>
    <message>
        <source>How many agencies are picked</source>
        <translation>कितनी एजेंसियाँ चयनित हैं</translation>
    </message>
    <message>
        <source>Picks every agency shown (Ctrl+A in the list)</source>
        <translation>दिखाई गई सभी एजेंसियों का चयन करता है (सूची में Ctrl+A)</translation>
    </message>
    <message>
        <source>Unpicks every agency shown (Ctrl+Shift+A in the list)</source>
        <translation>दिखाई गई सभी एजेंसियों का चयन हटाता है (सूची में Ctrl+Shift+A)</translation>
    </message>
    <message>
        <source>Shows only the agencies picked</source>
        <translation>केवल चयनित एजेंसियाँ दिखाता है</translation>
    </message>
</context>
<context>
    <name>ryx::qt::ControlHost</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;काटें</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;प्रतिलिपि बनाएँ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;चिपकाएँ</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;हटाएँ</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;सभी का चयन करें</translation>
    </message>
</context>
<context>
    <name>ryx::qt::CountWords</name>
    <message>
        <source>{picked} of {agencies} picked</source>
        <translation>{agencies} में से {picked} चयनित</translation>
    </message>
    <message>
        <source>{shown} shown</source>
        <translation>{shown} दिखाए</translation>
    </message>
    <message>
        <source>not found: {codes}</source>
        <translation>नहीं मिले: {codes}</translation>
    </message>
    <message>
        <source>{codes} and {count} more</source>
        <translation>{codes} +{count}</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Reading agencies… {read}</source>
        <translation>एजेंसियाँ पढ़ी जा रही हैं… {read}</translation>
    </message>
</context>
<context>
    <name>ryx::qt::DateCalendar</name>
    <message>
        <source>Calendar for the start date</source>
        <translation>प्रारंभ तिथि के लिए कैलेंडर</translation>
    </message>
    <message>
        <source>Calendar for the end date</source>
        <translation>समाप्ति तिथि के लिए कैलेंडर</translation>
    </message>
    <message>
        <source>Picks the first day the report covers</source>
        <translation>रिपोर्ट में शामिल पहला दिन चुनता है</translation>
    </message>
    <message>
        <source>Picks the last day the report covers</source>
        <translation>रिपोर्ट में शामिल अंतिम दिन चुनता है</translation>
    </message>
    <message>
        <source>Days of %1 %2</source>
        <translation>%1 %2 के दिन</translation>
    </message>
    <message>
        <source>Arrows move by a day or a week, Page Up and Page Down by a month, Home and End to the month&apos;s first and last day; Enter takes the day, Escape closes</source>
        <translation>तीर कुंजियाँ एक दिन या एक सप्ताह आगे-पीछे ले जाती हैं, Page Up और Page Down एक महीना, Home और End महीने के पहले और अंतिम दिन पर; Enter दिन चुनता है, Esc बंद करता है</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>पिछला महीना</translation>
    </message>
    <message>
        <source>Shows the month before %1</source>
        <translation>%1 से पहले का महीना दिखाता है</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>अगला महीना</translation>
    </message>
    <message>
        <source>Shows the month after %1</source>
        <translation>%1 के बाद का महीना दिखाता है</translation>
    </message>
    <message>
        <source>Month, %1</source>
        <translation>महीना, %1</translation>
    </message>
    <message>
        <source>Chooses the month shown</source>
        <translation>दिखाया जाने वाला महीना चुनता है</translation>
    </message>
    <message>
        <source>Year, %1</source>
        <translation>वर्ष, %1</translation>
    </message>
    <message>
        <source>Changes the year shown: type the year and press Enter</source>
        <translation>दिखाया गया वर्ष बदलता है: वर्ष टाइप करें और Enter दबाएँ</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>वर्ष</translation>
    </message>
    <message>
        <source>The year to show; Enter shows it</source>
        <translation>दिखाया जाने वाला वर्ष; Enter दबाने पर वह दिखाया जाता है</translation>
    </message>
</context>
<context>
    <name>ryx::qt::DateRangeWidget</name>
    <message>
        <source>Start date</source>
        <translation>प्रारंभ तिथि</translation>
    </message>
    <message>
        <source>the first day the report covers, as %1; F4 or Alt+Down opens the calendar</source>
        <translation>रिपोर्ट में शामिल पहला दिन, %1 प्रारूप में; F4 या Alt+नीचे तीर कैलेंडर खोलता है</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>समाप्ति तिथि</translation>
    </message>
    <message>
        <source>the last day the report covers, as %1; F4 or Alt+Down opens the calendar</source>
        <translation>रिपोर्ट में शामिल अंतिम दिन, %1 प्रारूप में; F4 या Alt+नीचे तीर कैलेंडर खोलता है</translation>
    </message>
    <message>
        <source>Calendar for the start date</source>
        <translation>प्रारंभ तिथि के लिए कैलेंडर</translation>
    </message>
    <message>
        <source>Opens a calendar to pick the start date</source>
        <translation>प्रारंभ तिथि चुनने के लिए कैलेंडर खोलता है</translation>
    </message>
    <message>
        <source>Calendar for the end date</source>
        <translation>समाप्ति तिथि के लिए कैलेंडर</translation>
    </message>
    <message>
        <source>Opens a calendar to pick the end date</source>
        <translation>समाप्ति तिथि चुनने के लिए कैलेंडर खोलता है</translation>
    </message>
</context>
<context>
    <name>ryx::qt::DesignWords</name>
    <message>
        <source>&amp;Agency Selection</source>
        <translation>एजेंसी चयन (&amp;A)</translation>
    </message>
    <message>
        <source>Your Agencies</source>
        <translation>आपकी एजेंसियाँ</translation>
    </message>
    <message>
        <source>All Agencies</source>
        <translation>सभी एजेंसियाँ</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>सभी अचयनित करें</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>खोजें (&amp;S):</translation>
    </message>
    <message>
        <source>Pick all shown</source>
        <translation>दिखाई गई सब चुनें</translation>
    </message>
    <message>
        <source>Unpick all shown</source>
        <translation>दिखाई गई सब हटाएँ</translation>
    </message>
    <message>
        <source>Show picked only</source>
        <translation>केवल चुनी गई दिखाएँ</translation>
    </message>
    <message>
        <source>Shows the agencies whose code or name holds what is typed (Ctrl+F)</source>
        <translation>वे एजेंसियाँ दिखाता है जिनके कोड या नाम में टाइप किया गया पाठ है (Ctrl+F)</translation>
    </message>
    <message>
        <source>Picks every agency shown (Ctrl+A)</source>
        <translation>दिखाई गई हर एजेंसी चुनता है (Ctrl+A)</translation>
    </message>
    <message>
        <source>Unpicks every agency shown (Ctrl+Shift+A)</source>
        <translation>दिखाई गई हर एजेंसी हटाता है (Ctrl+Shift+A)</translation>
    </message>
    <message>
        <source>&amp;Date Range</source>
        <translation>तिथि सीमा (&amp;D)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>आरंभ</translation>
    </message>
    <message>
        <source>End</source>
        <translation>अंत</translation>
    </message>
    <message>
        <source>Leave it Blank for Whole Month</source>
        <translation>पूरे महीने के लिए खाली छोड़ें</translation>
    </message>
    <message>
        <source>&amp;Types Of Policies To Include</source>
        <translation>शामिल पॉलिसियों के प्रकार (&amp;T)</translation>
    </message>
    <message>
        <source>All Policies</source>
        <translation>सभी पॉलिसियाँ</translation>
    </message>
    <message>
        <source>&amp;Range of Items</source>
        <translation>मदों की सीमा (&amp;R)</translation>
    </message>
    <message>
        <source>Leave it Blank for all Items</source>
        <translation>सभी मदों के लिए खाली छोड़ें</translation>
    </message>
    <message>
        <source>PopUp List Button (Alt +P)</source>
        <translation>सूची खोलने का बटन (Alt+P)</translation>
    </message>
</context>
<context>
    <name>ryx::qt::MenuWords</name>
    <message>
        <source>This month</source>
        <translation>चालू महीना</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>पिछला महीना</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>चालू तिमाही</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>पिछली तिमाही</translation>
    </message>
    <message>
        <source>This financial year</source>
        <translation>चालू वित्तीय वर्ष</translation>
    </message>
    <message>
        <source>Last financial year</source>
        <translation>पिछला वित्तीय वर्ष</translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation>वर्ष में अब तक</translation>
    </message>
    <message>
        <source>Financial year to date</source>
        <translation>वित्तीय वर्ष में अब तक</translation>
    </message>
    <message>
        <source>Pick pasted codes</source>
        <translation>चिपकाए गए कोड चुनें</translation>
    </message>
</context>
<context>
    <name>ryx::qt::PolicyStatusWidget</name>
    <message>
        <source>Policy statuses</source>
        <translation>पॉलिसी स्थितियाँ</translation>
    </message>
    <message>
        <source>The statuses of the policies the report includes: a click or Space picks the current status</source>
        <translation>रिपोर्ट में शामिल पॉलिसियों की स्थितियाँ: क्लिक करने या Space दबाने से वर्तमान स्थिति चयनित होती है</translation>
    </message>
    <message>
        <source>Includes policies of every status</source>
        <translation>सभी स्थितियों की पॉलिसियाँ शामिल करता है</translation>
    </message>
</context>
<context>
    <name>ryx::qt::QtListBox</name>
    <message>
        <source>%1 picked</source>
        <translation>%1 चयनित</translation>
    </message>
    <message>
        <source>%1 not picked</source>
        <translation>%1 चयनित नहीं</translation>
    </message>
    <message>
        <source> (%1 of %2 picked)</source>
        <translation> (%2 में से %1 चयनित)</translation>
    </message>
</context>
<context>
    <name>ryx::qt::RangeSelectorWidget</name>
    <message>
        <source>range</source>
        <translation>श्रेणी</translation>
    </message>
    <message>
        <source>Start of %1</source>
        <translation>%1 का प्रारंभ</translation>
    </message>
    <message>
        <source>The first item the report covers; blank for no lower limit. F4, Alt+Down or Alt+P offers a list</source>
        <translation>रिपोर्ट में शामिल पहला आइटम; निचली सीमा न रखने के लिए खाली छोड़ें। F4, Alt+नीचे तीर या Alt+P सूची दिखाता है</translation>
    </message>
    <message>
        <source>End of %1</source>
        <translation>%1 का अंत</translation>
    </message>
    <message>
        <source>The last item the report covers; blank for no upper limit. F4, Alt+Down or Alt+P offers a list</source>
        <translation>रिपोर्ट में शामिल अंतिम आइटम; ऊपरी सीमा न रखने के लिए खाली छोड़ें। F4, Alt+नीचे तीर या Alt+P सूची दिखाता है</translation>
    </message>
    <message>
        <source>List for the %1</source>
        <translation>%1 के लिए सूची</translation>
    </message>
    <message>
        <source>Offers a list of items for the box in use (Alt+P, F4 or Alt+Down in a box)</source>
        <translation>उपयोग में आ रहे बॉक्स के लिए आइटमों की सूची दिखाता है (बॉक्स में Alt+P, F4 या Alt+नीचे तीर)</translation>
    </message>
</context>
<context>
    <name>ryx::qt::RowsModel</name>
    <message>
        <source>Picked</source>
        <translation>चयनित</translation>
    </message>
    <message>
        <source>Not picked</source>
        <translation>चयनित नहीं</translation>
    </message>
</context>
<context>
    <name>ryx::qt::RuleWords</name>
    <message>
        <source>The start date</source>
        <translation>प्रारंभ तिथि</translation>
    </message>
    <message>
        <source>The end date</source>
        <translation>समाप्ति तिथि</translation>
    </message>
    <message>
        <source>{box} was blank: it is set to the default, {date}.</source>
        <translation>{box} खाली थी: इसे डिफ़ॉल्ट तिथि {date} पर सेट किया गया है।</translation>
    </message>
    <message>
        <source>{box} &quot;{typed}&quot; is not a date: it is set to the default, {date}.</source>
        <translation>{box} “{typed}” तिथि नहीं है: इसे डिफ़ॉल्ट तिथि {date} पर सेट किया गया है।</translation>
    </message>
    <message>
        <source>{box} &quot;{typed}&quot; is not a date: it is cleared.</source>
        <translation>{box} “{typed}” तिथि नहीं है: इसे साफ़ कर दिया गया है।</translation>
    </message>
    <message>
        <source>{box} {typed} is written in full: {date}.</source>
        <translation>{box} {typed} को पूरा लिखा गया है: {date}।</translation>
    </message>
    <message>
        <source>The end date {end} lay before the start date {start}: it is set to {date}.</source>
        <translation>समाप्ति तिथि {end} प्रारंभ तिथि {start} से पहले थी: इसे {date} पर सेट किया गया है।</translation>
    </message>
    <message>
        <source>The end date {end} lay before the start date {start}: it is cleared.</source>
        <translation>समाप्ति तिथि {end} प्रारंभ तिथि {start} से पहले थी: इसे साफ़ कर दिया गया है।</translation>
    </message>
    <message>
        <source>The end date {end} is cleared: this date style ties no end to the start.</source>
        <translation>समाप्ति तिथि {end} साफ़ कर दी गई है: इस तिथि शैली में समाप्ति तिथि प्रारंभ तिथि से नहीं जुड़ती।</translation>
    </message>
    <message>
        <source>The end date {end} is moved to {date} to lie in the start date&apos;s month.</source>
        <translation>समाप्ति तिथि {end} को {date} पर ले जाया गया है, ताकि यह प्रारंभ तिथि के महीने में आए।</translation>
    </message>
    <message>
        <source>The end date {end} is moved to {date} to lie in the start date&apos;s calendar year.</source>
        <translation>समाप्ति तिथि {end} को {date} पर ले जाया गया है, ताकि यह प्रारंभ तिथि के कैलेंडर वर्ष में आए।</translation>
    </message>
    <message>
        <source>The end date {end} is moved to {date} to lie in the start date&apos;s financial year.</source>
        <translation>समाप्ति तिथि {end} को {date} पर ले जाया गया है, ताकि यह प्रारंभ तिथि के वित्तीय वर्ष में आए।</translation>
    </message>
    <message>
        <source>The end date {end} is changed to {date}.</source>
        <translation>समाप्ति तिथि {end} को {date} में बदल दिया गया है।</translation>
    </message>
    <message>
        <source>The start date {start} is cleared.</source>
        <translation>प्रारंभ तिथि {start} को साफ़ कर दिया गया है।</translation>
    </message>
    <message>
        <source>The start date {start} is changed to {date}.</source>
        <translation>प्रारंभ तिथि {start} को {date} में बदल दिया गया है।</translation>
    </message>
</context>
<context>
    <name>ryx::qt::SummaryWords</name>
    <message>
        <source>Policy numbers</source>
        <translation>पॉलिसी संख्याएँ</translation>
    </message>
    <message>
        <source>policy numbers</source>
        <translation>पॉलिसी संख्याएँ</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>ग्राहक</translation>
    </message>
    <message>
        <source>clients</source>
        <translation>ग्राहक</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>व्यक्ति</translation>
    </message>
    <message>
        <source>persons</source>
        <translation>व्यक्ति</translation>
    </message>
    <message>
        <source>Family codes</source>
        <translation>परिवार कोड</translation>
    </message>
    <message>
        <source>family codes</source>
        <translation>परिवार कोड</translation>
    </message>
    <message>
        <source>Branches</source>
        <translation>शाखाएँ</translation>
    </message>
    <message>
        <source>branches</source>
        <translation>शाखाएँ</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>स्थान</translation>
    </message>
    <message>
        <source>locations</source>
        <translation>स्थान</translation>
    </message>
    <message>
        <source>Pin codes</source>
        <translation>पिन कोड</translation>
    </message>
    <message>
        <source>pin codes</source>
        <translation>पिन कोड</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>योजनाएँ</translation>
    </message>
    <message>
        <source>plans</source>
        <translation>योजनाएँ</translation>
    </message>
    <message>
        <source>Proposal numbers</source>
        <translation>प्रस्ताव संख्याएँ</translation>
    </message>
    <message>
        <source>proposal numbers</source>
        <translation>प्रस्ताव संख्याएँ</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>विभाग</translation>
    </message>
    <message>
        <source>departments</source>
        <translation>विभाग</translation>
    </message>
    <message>
        <source>Bank branches</source>
        <translation>बैंक शाखाएँ</translation>
    </message>
    <message>
        <source>bank branches</source>
        <translation>बैंक शाखाएँ</translation>
    </message>
    <message>
        <source>Account numbers</source>
        <translation>खाता संख्याएँ</translation>
    </message>
    <message>
        <source>account numbers</source>
        <translation>खाता संख्याएँ</translation>
    </message>
    <message>
        <source>Company names</source>
        <translation>कंपनी के नाम</translation>
    </message>
    <message>
        <source>company names</source>
        <translation>कंपनी के नाम</translation>
    </message>
    <message>
        <source>Application numbers</source>
        <translation>आवेदन संख्याएँ</translation>
    </message>
    <message>
        <source>application numbers</source>
        <translation>आवेदन संख्याएँ</translation>
    </message>
    <message>
        <source>Certificate numbers</source>
        <translation>प्रमाणपत्र संख्याएँ</translation>
    </message>
    <message>
        <source>certificate numbers</source>
        <translation>प्रमाणपत्र संख्याएँ</translation>
    </message>
    <message>
        <source>Receipt numbers</source>
        <translation>रसीद संख्याएँ</translation>
    </message>
    <message>
        <source>receipt numbers</source>
        <translation>रसीद संख्याएँ</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>मद</translation>
    </message>
    <message>
        <source>items</source>
        <translation>मद</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <translation> और </translation>
    </message>
    <message>
        <source>All policies</source>
        <translation>सभी पॉलिसियाँ</translation>
    </message>
    <message>
        <source>Policies: {list}</source>
        <translation>पॉलिसियाँ: {list}</translation>
    </message>
    <message>
        <source>All agencies</source>
        <translation>सभी एजेंसियाँ</translation>
    </message>
    <message>
        <source>Agencies in the table</source>
        <translation>तालिका की एजेंसियाँ</translation>
    </message>
    <message>
        <source>Agencies not in the table</source>
        <translation>तालिका में न होने वाली एजेंसियाँ</translation>
    </message>
    <message>
        <source>Agencies: {list}</source>
        <translation>एजेंसियाँ: {list}</translation>
    </message>
    <message>
        <source>agencies not in the table</source>
        <translation>तालिका में न होने वाली एजेंसियाँ</translation>
    </message>
    <message>
        <source>{count} more</source>
        <translation>{count} अन्य</translation>
    </message>
    <message>
        <source>All agencies except {list}</source>
        <translation>{list} को छोड़कर सभी एजेंसियाँ</translation>
    </message>
    <message>
        <source>Agencies in the table except {list}</source>
        <translation>{list} को छोड़कर तालिका की एजेंसियाँ</translation>
    </message>
    <message>
        <source>(no code)</source>
        <translation>(बिना कोड)</translation>
    </message>
    <message>
        <source>Any date</source>
        <translation>कोई भी तिथि</translation>
    </message>
    <message>
        <source>{start} to {end}</source>
        <translation>{start} से {end} तक</translation>
    </message>
    <message>
        <source>From {start}</source>
        <translation>{start} से</translation>
    </message>
    <message>
        <source>Up to {end}</source>
        <translation>{end} तक</translation>
    </message>
    <message>
        <source>{day} {month} {year}</source>
        <translation>{day} {month} {year}</translation>
    </message>
    <message>
        <source>{Items} {start} to {end}</source>
        <translation>{Items} {start} से {end} तक</translation>
    </message>
    <message>
        <source>{Items} from {start}</source>
        <translation>{Items} {start} से</translation>
    </message>
    <message>
        <source>{Items} up to {end}</source>
        <translation>{Items} {end} तक</translation>
    </message>
    <message>
        <source>All {items}</source>
        <translation>सभी {items}</translation>
    </message>
</context>
</TS>
