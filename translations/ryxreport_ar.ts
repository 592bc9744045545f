<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>ryx::qt::AgencySelectionWidget</name>
    <message>
        <source>Agencies</source>
        <translation>الوكالات</translation>
    </message>
    <message>
        <source>The agencies the report covers: a click or Space picks the current agency, typing a code finds it</source>
        <translation>الوكالات التي يشملها التقرير: النقر أو مفتاح المسافة يحدد الوكالة الحالية، وكتابة رمزها تعثر عليها</translation>
    </message>
    <message>
        <source>Covers every agency, those not in the agency table included</source>
        <translation>يشمل كل الوكالات، بما فيها الوكالات غير الموجودة في جدول الوكالات</translation>
    </message>
    <message>
        <source>Covers the agencies of the agency table</source>
        <translation>يشمل الوكالات الموجودة في جدول الوكالات</translation>
    </message>
    <message>
        <source>Clears the agencies picked and both choices (Alt with / on the keypad)</source>
        <translation>يلغي تحديد الوكالات المحددة والخيارين كليهما (Alt مع / في لوحة المفاتيح الرقمية)</translation>
    </message>
    <message>
        <source>Search agencies</source>
        <translation>البحث عن الوكالات</translation>
    </message>
    <message>
        <source>Shows the agencies whose code or name contains what is typed (Ctrl+F)</source>
        <translation>يعرض الوكالات التي يحتوي رمزها أو اسمها على النص المكتوب (Ctrl+F)</translation>
    </message>
    <message>
        <source>How many agencies are picked</source>
        <translation>عدد الوكالات المحددة</translation>
    </message>
    <message>
        <source>Picks every agency shown (Ctrl+A in the list)</source>
        <translation>يحدد كل الوكالات المعروضة (Ctrl+A في القائمة)</translation>
    </message>
    <message>
        <source>Unpicks every agency shown (Ctrl+Shift+A in the list)</source>
        <translation>يلغي تحديد كل الوكالات المعروضة (Ctrl+Shift+A في القائمة)</translation>
    </message>
    <message>
        <source>Shows only the agencies picked</source>
        <translation>يعرض الوكالات المحددة فقط</translation>
    </message>
</context>
<context>
    <name>ryx::qt::ControlHost</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;قص</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;لصق</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;تحديد الكل</translation>
    </message>
</context>
<context>
    <name>ryx::qt::CountWords</name>
    <message>
        <source>{picked} of {agencies} picked</source>
        <translation>المحدد: {picked} من {agencies}</translation>
    </message>
    <message>
        <source>{shown} shown</source>
        <translation>المعروض: {shown}</translation>
    </message>
    <message>
        <source>not found: {codes}</source>
        <translation>غير موجودة: {codes}</translation>
    </message>
    <message>
        <source>{codes} and {count} more</source>
        <translation>{codes} و{count} أخرى</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>Reading agencies… {read}</source>
        <translation>جارٍ قراءة الوكالات… {read}</translation>
    </message>
</context>
<context>
    <name>ryx::qt::DateCalendar</name>
    <message>
        <source>Calendar for the start date</source>
        <translation>تقويم تاريخ البدء</translation>
    </message>
    <message>
        <source>Calendar for the end date</source>
        <translation>تقويم تاريخ الانتهاء</translation>
    </message>
    <message>
        <source>Picks the first day the report covers</source>
        <translation>يختار أول يوم يشمله التقرير</translation>
    </message>
    <message>
        <source>Picks the last day the report covers</source>
        <translation>يختار آخر يوم يشمله التقرير</translation>
    </message>
    <message>
        <source>Days of %1 %2</source>
        <translation>أيام %1 %2</translation>
    </message>
    <message>
        <source>Arrows move by a day or a week, Page Up and Page Down by a month, Home and End to the month&apos;s first and last day; Enter takes the day, Escape closes</source>
        <translation>تنقل مفاتيح الأسهم بمقدار يوم أو أسبوع، و Page Up و Page Down بمقدار شهر، و Home و End إلى أول يوم وآخر يوم في الشهر؛ يختار Enter اليوم، ويغلق Esc التقويم</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>الشهر السابق</translation>
    </message>
    <message>
        <source>Shows the month before %1</source>
        <translation>يعرض الشهر الذي يسبق %1</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>الشهر التالي</translation>
    </message>
    <message>
        <source>Shows the month after %1</source>
        <translation>يعرض الشهر الذي يلي %1</translation>
    </message>
    <message>
        <source>Month, %1</source>
        <translation>الشهر، %1</translation>
    </message>
    <message>
        <source>Chooses the month shown</source>
        <translation>يختار الشهر المعروض</translation>
    </message>
    <message>
        <source>Year, %1</source>
        <translation>السنة، %1</translation>
    </message>
    <message>
        <source>Changes the year shown: type the year and press Enter</source>
        <translation>يغير السنة المعروضة: اكتب السنة واضغط Enter</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>السنة</translation>
    </message>
    <message>
        <source>The year to show; Enter shows it</source>
        <translation>السنة المراد عرضها؛ يعرضها Enter</translation>
    </message>
</context>
<context>
    <name>ryx::qt::DateRangeWidget</name>
    <message>
        <source>Start date</source>
        <translation>تاريخ البدء</translation>
    </message>
    <message>
        <source>the first day the report covers, as %1; F4 or Alt+Down opens the calendar</source>
        <translation>أول يوم يشمله التقرير، بالتنسيق %1؛ يفتح F4 أو Alt+السهم لأسفل التقويم</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>تاريخ الانتهاء</translation>
    </message>
    <message>
        <source>the last day the report covers, as %1; F4 or Alt+Down opens the calendar</source>
        <translation>آخر يوم يشمله التقرير، بالتنسيق %1؛ يفتح F4 أو Alt+السهم لأسفل التقويم</translation>
    </message>
    <message>
        <source>Calendar for the start date</source>
        <translation>تقويم تاريخ البدء</translation>
    </message>
    <message>
        <source>Opens a calendar to pick the start date</source>
        <translation>يفتح التقويم لاختيار تاريخ البدء</translation>
    </message>
    <message>
        <source>Calendar for the end date</source>
        <translation>تقويم تاريخ الانتهاء</translation>
    </message>
    <message>
        <source>Opens a calendar to pick the end date</source>
        <translation>يفتح التقويم لاختيار تاريخ الانتهاء</translation>
    </message>
</context>
<context>
    <name>ryx::qt::DesignWords</name>
    <message>
        <source>&amp;Agency Selection</source>
        <translation>اختيار الوكالات (&amp;A)</translation>
    </message>
    <message>
        <source>Your Agencies</source>
        <translation>وكالاتك</translation>
    </message>
    <message>
        <source>All Agencies</source>
        <translation>كل الوكالات</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>بحث (&amp;S):</translation>
    </message>
    <message>
        <source>Pick all shown</source>
        <translation>اختيار كل المعروض</translation>
    </message>
    <message>
        <source>Unpick all shown</source>
        <translation>إلغاء كل المعروض</translation>
    </message>
    <message>
        <source>Show picked only</source>
        <translation>إظهار المختار فقط</translation>
    </message>
    <message>
        <source>Shows the agencies whose code or name holds what is typed (Ctrl+F)</source>
        <translation>يعرض الوكالات التي يحتوي رمزها أو اسمها على ما كُتب (Ctrl+F)</translation>
    </message>
    <message>
        <source>Picks every agency shown (Ctrl+A)</source>
        <translation>يختار كل وكالة معروضة (Ctrl+A)</translation>
    </message>
    <message>
        <source>Unpicks every agency shown (Ctrl+Shift+A)</source>
        <translation>يلغي اختيار كل وكالة معروضة (Ctrl+Shift+A)</translation>
    </message>
    <message>
        <source>&amp;Date Range</source>
        <translation>نطاق التاريخ (&amp;D)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>البداية</translation>
    </message>
    <message>
        <source>End</source>
        <translation>النهاية</translation>
    </message>
    <message>
        <source>Leave it Blank for Whole Month</source>
        <translation>اتركه فارغًا للشهر كله</translation>
    </message>
    <message>
        <source>&amp;Types Of Policies To Include</source>
        <translation>أنواع الوثائق المشمولة (&amp;T)</translation>
    </message>
    <message>
        <source>All Policies</source>
        <translation>كل الوثائق</translation>
    </message>
    <message>
        <source>&amp;Range of Items</source>
        <translation>نطاق العناصر (&amp;R)</translation>
    </message>
    <message>
        <source>Leave it Blank for all Items</source>
        <translation>اتركه فارغًا لكل العناصر</translation>
    </message>
    <message>
        <source>PopUp List Button (Alt +P)</source>
        <translation>زر القائمة المنبثقة (Alt+P)</translation>
    </message>
</context>
<context>
    <name>ryx::qt::MenuWords</name>
    <message>
        <source>This month</source>
        <translation>الشهر الحالي</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>الشهر الماضي</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>الربع الحالي</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>الربع الماضي</translation>
    </message>
    <message>
        <source>This financial year</source>
        <translation>السنة المالية الحالية</translation>
    </message>
    <message>
        <source>Last financial year</source>
        <translation>السنة المالية الماضية</translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation>منذ بداية السنة</translation>
    </message>
    <message>
        <source>Financial year to date</source>
        <translation>منذ بداية السنة المالية</translation>
    </message>
    <message>
        <source>Pick pasted codes</source>
        <translation>تحديد الرموز الملصقة</translation>
    </message>
</context>
<context>
    <name>ryx::qt::PolicyStatusWidget</name>
    <message>
        <source>Policy statuses</source>
        <translation>حالات الوثائق</translation>
    </message>
    <message>
        <source>The statuses of the policies the report includes: a click or Space picks the current status</source>
        <translation>حالات الوثائق التي يتضمنها التقرير: النقر أو مفتاح المسافة يحدد الحالة الحالية</translation>
    </message>
    <message>
        <source>Includes policies of every status</source>
        <translation>يتضمن الوثائق بجميع حالاتها</translation>
    </message>
</context>
<context>
    <name>ryx::qt::QtListBox</name>
    <message>
        <source>%1 picked</source>
        <translation>%1: محدد</translation>
    </message>
    <message>
        <source>%1 not picked</source>
        <translation>%1: غير محدد</translation>
    </message>
    <message>
        <source> (%1 of %2 picked)</source>
        <translation> (المحدد: %1 من %2)</translation>
    </message>
</context>
<context>
    <name>ryx::qt::RangeSelectorWidget</name>
    <message>
        <source>range</source>
        <translation>النطاق</translation>
    </message>
    <message>
        <source>Start of %1</source>
        <translation>بداية %1</translation>
    </message>
    <message>
        <source>The first item the report covers; blank for no lower limit. F4, Alt+Down or Alt+P offers a list</source>
        <translation>أول عنصر يشمله التقرير؛ اتركه فارغًا لعدم وضع حد أدنى. يعرض F4 أو Alt+السهم لأسفل أو Alt+P قائمة</translation>
    </message>
    <message>
        <source>End of %1</source>
        <translation>نهاية %1</translation>
    </message>
    <message>
        <source>The last item the report covers; blank for no upper limit. F4, Alt+Down or Alt+P offers a list</source>
        <translation>آخر عنصر يشمله التقرير؛ اتركه فارغًا لعدم وضع حد أعلى. يعرض F4 أو Alt+السهم لأسفل أو Alt+P قائمة</translation>
    </message>
    <message>
        <source>List for the %1</source>
        <translation>قائمة %1</translation>
    </message>
    <message>
        <source>Offers a list of items for the box in use (Alt+P, F4 or Alt+Down in a box)</source>
        <translation>يعرض قائمة عناصر للمربع قيد الاستخدام (Alt+P أو F4 أو Alt+السهم لأسفل داخل المربع)</translation>
    </message>
</context>
<context>
    <name>ryx::qt::RowsModel</name>
    <message>
        <source>Picked</source>
        <translation>محدد</translation>
    </message>
    <message>
        <source>Not picked</source>
        <translation>غير محدد</translation>
    </message>
</context>
<context>
    <name>ryx::qt::RuleWords</name>
    <message>
        <source>The start date</source>
        <translation>تاريخ البدء</translation>
    </message>
    <message>
        <source>The end date</source>
        <translation>تاريخ الانتهاء</translation>
    </message>
    <message>
        <source>{box} was blank: it is set to the default, {date}.</source>
        <translation>{box} كان فارغًا: تم تعيينه على التاريخ الافتراضي، {date}.</translation>
    </message>
    <message>
        <source>{box} &quot;{typed}&quot; is not a date: it is set to the default, {date}.</source>
        <translation>{box} «{typed}» ليس تاريخًا: تم تعيينه على التاريخ الافتراضي، {date}.</translation>
    </message>
    <message>
        <source>{box} &quot;{typed}&quot; is not a date: it is cleared.</source>
        <translation>{box} «{typed}» ليس تاريخًا: تم مسحه.</translation>
    </message>
    <message>
        <source>{box} {typed} is written in full: {date}.</source>
        <translation>{box} {typed} تمت كتابته بالصيغة الكاملة: {date}.</translation>
    </message>
    <message>
        <source>The end date {end} lay before the start date {start}: it is set to {date}.</source>
        <translation>كان تاريخ الانتهاء {end} قبل تاريخ البدء {start}: تم تعيينه على {date}.</translation>
    </message>
    <message>
        <source>The end date {end} lay before the start date {start}: it is cleared.</source>
        <translation>كان تاريخ الانتهاء {end} قبل تاريخ البدء {start}: تم مسحه.</translation>
    </message>
    <message>
        <source>The end date {end} is cleared: this date style ties no end to the start.</source>
        <translation>تم مسح تاريخ الانتهاء {end}: نمط التاريخ هذا لا يربط تاريخ انتهاء بتاريخ البدء.</translation>
    </message>
    <message>
        <source>The end date {end} is moved to {date} to lie in the start date&apos;s month.</source>
        <translation>تم نقل تاريخ الانتهاء {end} إلى {date} ليقع في شهر تاريخ البدء.</translation>
    </message>
    <message>
        <source>The end date {end} is moved to {date} to lie in the start date&apos;s calendar year.</source>
        <translation>تم نقل تاريخ الانتهاء {end} إلى {date} ليقع في السنة التقويمية لتاريخ البدء.</translation>
    </message>
    <message>
        <source>The end date {end} is moved to {date} to lie in the start date&apos;s financial year.</source>
        <translation>تم نقل تاريخ الانتهاء {end} إلى {date} ليقع في السنة المالية لتاريخ البدء.</translation>
    </message>
    <message>
        <source>The end date {end} is changed to {date}.</source>
        <translation>تم تغيير تاريخ الانتهاء {end} إلى {date}.</translation>
    </message>
    <message>
        <source>The start date {start} is cleared.</source>
        <translation>تم مسح تاريخ البدء {start}.</translation>
    </message>
    <message>
        <source>The start date {start} is changed to {date}.</source>
        <translation>تم تغيير تاريخ البدء {start} إلى {date}.</translation>
    </message>
</context>
<context>
    <name>ryx::qt::SummaryWords</name>
    <message>
        <source>Policy numbers</source>
        <translation>أرقام الوثائق</translation>
    </message>
    <message>
        <source>policy numbers</source>
        <translation>أرقام الوثائق</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>العملاء</translation>
    </message>
    <message>
        <source>clients</source>
        <translation>العملاء</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>الأشخاص</translation>
    </message>
    <message>
        <source>persons</source>
        <translation>الأشخاص</translation>
    </message>
    <message>
        <source>Family codes</source>
        <translation>رموز العائلات</translation>
    </message>
    <message>
        <source>family codes</source>
        <translation>رموز العائلات</translation>
    </message>
    <message>
        <source>Branches</source>
        <translation>الفروع</translation>
    </message>
    <message>
        <source>branches</source>
        <translation>الفروع</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>المواقع</translation>
    </message>
    <message>
        <source>locations</source>
        <translation>المواقع</translation>
    </message>
    <message>
        <source>Pin codes</source>
        <translation>الرموز البريدية</translation>
    </message>
    <message>
        <source>pin codes</source>
        <translation>الرموز البريدية</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>الخطط</translation>
    </message>
    <message>
        <source>plans</source>
        <translation>الخطط</translation>
    </message>
    <message>
        <source>Proposal numbers</source>
        <translation>أرقام طلبات التأمين</translation>
    </message>
    <message>
        <source>proposal numbers</source>
        <translation>أرقام طلبات التأمين</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>الأقسام</translation>
    </message>
    <message>
        <source>departments</source>
        <translation>الأقسام</translation>
    </message>
    <message>
        <source>Bank branches</source>
        <translation>فروع البنوك</translation>
    </message>
    <message>
        <source>bank branches</source>
        <translation>فروع البنوك</translation>
    </message>
    <message>
        <source>Account numbers</source>
        <translation>أرقام الحسابات</translation>
    </message>
    <message>
        <source>account numbers</source>
        <translation>أرقام الحسابات</translation>
    </message>
    <message>
        <source>Company names</source>
        <translation>أسماء الشركات</translation>
    </message>
    <message>
        <source>company names</source>
        <translation>أسماء الشركات</translation>
    </message>
    <message>
        <source>Application numbers</source>
        <translation>أرقام الطلبات</translation>
    </message>
    <message>
        <source>application numbers</source>
        <translation>أرقام الطلبات</translation>
    </message>
    <message>
        <source>Certificate numbers</source>
        <translation>أرقام الشهادات</translation>
    </message>
    <message>
        <source>certificate numbers</source>
        <translation>أرقام الشهادات</translation>
    </message>
    <message>
        <source>Receipt numbers</source>
        <translation>أرقام الإيصالات</translation>
    </message>
    <message>
        <source>receipt numbers</source>
        <translation>أرقام الإيصالات</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>العناصر</translation>
    </message>
    <message>
        <source>items</source>
        <translation>العناصر</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source> and </source>
        <translation> و </translation>
    </message>
    <message>
        <source>All policies</source>
        <translation>كل الوثائق</translation>
    </message>
    <message>
        <source>Policies: {list}</source>
        <translation>الوثائق: {list}</translation>
    </message>
    <message>
        <source>All agencies</source>
        <translation>كل الوكالات</translation>
    </message>
    <message>
        <source>Agencies in the table</source>
        <translation>الوكالات الموجودة في الجدول</translation>
    </message>
    <message>
        <source>Agencies not in the table</source>
        <translation>الوكالات غير الموجودة في الجدول</translation>
    </message>
    <message>
        <source>Agencies: {list}</source>
        <translation>الوكالات: {list}</translation>
    </message>
    <message>
        <source>agencies not in the table</source>
        <translation>الوكالات غير الموجودة في الجدول</translation>
    </message>
    <message>
        <source>{count} more</source>
        <translation>{count} أخرى</translation>
    </message>
    <message>
        <source>All agencies except {list}</source>
        <translation>كل الوكالات باستثناء {list}</translation>
    </message>
    <message>
        <source>Agencies in the table except {list}</source>
        <translation>الوكالات الموجودة في الجدول باستثناء {list}</translation>
    </message>
    <message>
        <source>(no code)</source>
        <translation>(بدون رمز)</translation>
    </message>
    <message>
        <source>Any date</source>
        <translation>أي تاريخ</translation>
    </message>
    <message>
        <source>{start} to {end}</source>
        <translation>من {start} إلى {end}</translation>
    </message>
    <message>
        <source>From {start}</source>
        <translation>من {start}</translation>
    </message>
    <message>
        <source>Up to {end}</source>
        <translation>حتى {end}</translation>
    </message>
    <message>
        <source>{day} {month} {year}</source>
        <translation>{day} {month} {year}</translation>
    </message>
    <message>
        <source>{Items} {start} to {end}</source>
        <translation>{Items} من {start} إلى {end}</translation>
    </message>
    <message>
        <source>{Items} from {start}</source>
        <translation>{Items} من {start}</translation>
    </message>
    <message>
        <source>{Items} up to {end}</source>
        <translation>{Items} حتى {end}</translation>
    </message>
    <message>
        <source>All {items}</source>
        <translation>كل {items}</translation>
    </message>
</context>
</TS>
