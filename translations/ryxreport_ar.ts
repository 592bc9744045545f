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
</TS>
